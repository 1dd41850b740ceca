#pragma once

#include <functional>
#include <string_view>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace brindlemar {

class Image;
class Label;

/// One line of the language list. The language in use wears its own face and a tick.
class LanguageSelectionButton : public Component {
public:
    void Describe(Fields& fields) override;

    void Initialize(std::string_view label, bool isInUse, std::function<void()> onClick);

private:
    void OnClick() { _onClick(); }

    Handle<Label> _languageText;
    Handle<Image> _face;
    Sprite _inUseFace;
    Handle<SceneObject> _inUseTick;
    std::function<void()> _onClick;
};

}  // namespace brindlemar
