#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/Component.h"

namespace brindlemar {

class Label;

/// One line of the language list.
class LanguageSelectionButton : public Component {
public:
    void Describe(Fields& fields) override;

    void Initialize(std::string_view label, std::function<void()> onClick);

private:
    void OnClick() { _onClick(); }

    Handle<Label> _languageText;
    std::function<void()> _onClick;
};

}  // namespace brindlemar
