/*
 * Edits a string while it has focus and shows it through a separate Label. OnFrame polls the
 * frame's input, lets WithTyping build the new text and passes changes to SetText, which keeps
 * m_Text, label and placeholder in step. SetFocused ties focus to the platform's text entry.
 */
#include "engine/widgets/InputField.h"

#include "engine/Engine.h"
#include "engine/content/Fields.h"
#include "engine/render/Painter.h"
#include "engine/text/Strings.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Pointer.h"
#include "platform/Platform.h"

namespace brindlemar {
namespace {

constexpr float kCaretWidth = 4;
constexpr float kBlinkSeconds = 1;

}  // namespace

void InputField::Describe(Fields& fields) {
    Control::Describe(fields);
    fields("text", m_Text);
    fields("label", m_Label);
    fields.Optional("placeholder", m_Placeholder);
    fields("onSubmit", m_OnSubmit);
    fields("numeric", m_IsNumeric);
    fields("maxLength", m_MaxLength);
}

void InputField::OnActivate() {
    SetText(m_Text);
}

void InputField::OnFrame() {
    if (!m_IsFocused) return;
    // Typing comes before the submit check, so characters that arrive in the same frame as Return
    // are part of what is submitted.
    if (std::string typed = WithTyping(m_Text); typed != m_Text) {
        SetText(std::move(typed));
        onChanged.Raise(m_Text);
    }
    const bool pressedElsewhere = Input::WasPointerPressed() && Pointer::ControlAt(Input::PointerPosition()) != this;
    if (pressedElsewhere || Input::WasKeyPressed("Return")) {
        SetFocused(false);
        m_OnSubmit();
        onSubmitted.Raise(m_Text);
    }
}

std::string InputField::WithTyping(std::string text) const {
    for (const std::string& key : Input::Frame().keys) {
        if (key == "Backspace") text.resize(FirstCharacters(text, CountCharacters(text) - 1).size());
    }
    for (const char byte : Input::Frame().typed) {
        // In a numeric field a minus counts only as the first character: "-5" is accepted, while
        // "5-" stays "5".
        if (!m_IsNumeric || (byte >= '0' && byte <= '9') || (byte == '-' && text.empty())) text += byte;
    }
    // The limit counts characters, not bytes; a longer text given to SetText is cut here on the
    // next focused frame.
    return std::string(FirstCharacters(text, m_MaxLength));
}

void InputField::Draw(Painter& painter) {
    if (!m_IsFocused || std::fmod(Time::RealNow(), kBlinkSeconds) > kBlinkSeconds / 2) return;
    const Bounds text = m_Label->TextArea();
    painter.SetTransform(m_Label->Object().ToWorld());
    painter.DrawRectangle({{text.max.x + kCaretWidth, text.min.y}, text.max + Vec2(2 * kCaretWidth, 0)},
                          m_Label->GetColor());
}

void InputField::SetText(std::string text) {
    m_Text = std::move(text);
    m_Label->SetText(m_Text);
    if (m_Placeholder) m_Placeholder->SetActive(m_Text.empty());
}

void InputField::SetFocused(bool focused) {
    // The platform hears of real changes only, so deactivating an unfocused field does not switch
    // text entry off for another one.
    if (std::exchange(m_IsFocused, focused) != focused) Engine::Current().GetPlatform().SetTextEntry(focused);
}

}  // namespace brindlemar
