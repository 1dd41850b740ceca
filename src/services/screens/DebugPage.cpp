/*
 * Builds the rows of a debug page by spawning a template for each and filling in its named parts.
 * The row methods share AddRow, which sets the title, and then connect the caller's functions to
 * the widget's events.
 */
#include "services/screens/DebugPage.h"

#include "engine/content/Fields.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Label.h"

namespace brindlemar {
namespace {

template <class T>
T& Part(const SceneObject& row, std::string_view name) {
    // Nothing is checked here, so the row's template must have an object of this name that carries
    // a T.
    const Handle<SceneObject> object = row.Find(name);
    return *Handle<T>(object->Get<T>());
}

}  // namespace

void DebugPage::Describe(Fields& fields) {
    fields("labelRow", m_LabelRow);
    fields("inputRow", m_InputRow);
    fields("buttonRow", m_ButtonRow);
}

SceneObject& DebugPage::AddRow(const Template<SceneObject>& row, std::string_view text) {
    SceneObject& added = *row.Spawn(&Object());
    // The widget types are written with their namespace because the methods Label, InputField and
    // Button hide them inside this class.
    Part<brindlemar::Label>(added, "Title").SetText(text);
    return added;
}

void DebugPage::Label(std::string_view text) {
    AddRow(m_LabelRow, text);
}

void DebugPage::InputField(std::string_view title, std::string_view placeholder,
                           std::function<void(const std::string&)> onChanged, std::function<std::string()> value) {
    const SceneObject& row = AddRow(m_InputRow, title);
    Part<brindlemar::Label>(row, "Placeholder").SetText(placeholder);
    auto& field = Part<brindlemar::InputField>(row, "Field");
    // Filled in before anything listens, so the first text does not reach onChanged.
    field.SetText(value());
    field.Listen(field.onChanged, std::move(onChanged));
    // Shows the value in force again, which replaces any text that the caller did not accept.
    field.Listen(field.onSubmitted, [&field, value](const std::string&) { field.SetText(value()); });
}

void DebugPage::Button(std::string_view text, std::function<void()> onTap) {
    auto& button = Part<brindlemar::Button>(AddRow(m_ButtonRow, text), "Button");
    button.Listen(button.onTap, std::move(onTap));
}

void DebugPage::Clear() {
    // Removes every child, so nothing lasting should be placed directly below this object.
    for (const auto& row : Object().Children()) row->Destroy();
}

}  // namespace brindlemar
