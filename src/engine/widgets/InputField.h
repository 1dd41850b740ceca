#pragma once

#include "engine/content/Action.h"
#include "engine/widgets/Control.h"

namespace brindlemar {

class Label;

/// One line of typed text. A tap gives it the keyboard; Return or a press elsewhere submits.
class InputField : public Control {
public:
    void Describe(Fields& fields) override;
    void OnActivate() override;
    void OnDeactivate() override { SetFocused(false); }
    void OnFrame() override;
    void OnTap() override { SetFocused(true); }
    void Draw(Painter& painter) override;

    const std::string& Text() const { return m_Text; }
    /// Tells nobody: only typing raises the events.
    void SetText(std::string text);

    Event<const std::string&> onChanged;
    Event<const std::string&> onSubmitted;

private:
    void SetFocused(bool focused);
    std::string WithTyping(std::string text) const;

    std::string m_Text;
    Handle<Label> m_Label;
    Handle<SceneObject> m_Placeholder;
    Action m_OnSubmit;
    bool m_IsNumeric = false;
    int m_MaxLength = 32;
    bool m_IsFocused = false;
};

}  // namespace brindlemar
