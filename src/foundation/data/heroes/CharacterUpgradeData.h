#pragma once

#include <string>

#include "engine/content/DataAsset.h"
#include "engine/content/Fields.h"
#include "engine/render/Sprite.h"

namespace brindlemar {

/// The picture and the description of a hero's upgrade.
class CharacterUpgradeData : public DataAsset {
public:
    void Describe(Fields& fields) override {
        fields("icon", m_Icon);
        fields("desc", m_Desc);
    }

    Sprite m_Icon;
    std::string m_Desc;
};

}  // namespace brindlemar
