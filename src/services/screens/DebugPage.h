#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/content/Template.h"

namespace brindlemar {

/// A list of rows that a page of the debug screen fills from the top.
class DebugPage : public Component {
public:
    void Describe(Fields& fields) override;

    void Label(std::string_view text);
    /// `onChanged` hears every edit; `value` gives what to show at first, and again when the typing is over.
    void InputField(std::string_view title, std::string_view placeholder,
                    std::function<void(const std::string&)> onChanged, std::function<std::string()> value);
    void Button(std::string_view text, std::function<void()> onTap);

    void Clear();

private:
    SceneObject& AddRow(const Template<SceneObject>& row, std::string_view text);

    Template<SceneObject> m_LabelRow;
    Template<SceneObject> m_InputRow;
    Template<SceneObject> m_ButtonRow;
};

}  // namespace brindlemar
