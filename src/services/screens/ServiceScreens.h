#pragma once

#include "engine/content/DataAsset.h"
#include "engine/content/Template.h"

namespace brindlemar {

class DebugScreen;
class PrivacyScreen;

/// The screens that the services put over whatever scene is playing, from content/data/ServiceScreens.yaml.
struct ServiceScreens : DataAsset {
    static const ServiceScreens& Get();

    Template<PrivacyScreen> privacy;
    Template<DebugScreen> debug;

    void Describe(Fields& fields) override;
};

}  // namespace brindlemar
