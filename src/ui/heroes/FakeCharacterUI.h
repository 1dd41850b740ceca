#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace brindlemar {

class Image;

/// The silhouette, at the end of the roster, of a hero who is still to come.
class FakeCharacterUI : public Component {
public:
    void Describe(Fields& fields) override;
    void SetIcon(const Sprite& icon);

private:
    Handle<Image> m_Icon;
};

}  // namespace brindlemar
