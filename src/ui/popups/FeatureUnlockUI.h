#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace brindlemar {

class Image;

/// The info popup's content for something newly unlocked: its icon.
class FeatureUnlockUI : public Component {
public:
    void Describe(Fields& fields) override;
    void Init(Sprite icon);

private:
    Handle<Image> m_Icon;
};

}  // namespace brindlemar
