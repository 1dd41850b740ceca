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
    void OnClick() { m_OnClick(); }

    Handle<Label> m_LanguageText;
    std::function<void()> m_OnClick;
};

}  // namespace brindlemar
