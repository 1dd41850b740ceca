/*
 * Parses an authored call and binds it while the field is read, so a wrong name fails at load and
 * not at the first call. The class part selects a component near the owner, the rest selects one
 * of its handlers, and the call operator then runs the stored function.
 */
#include "engine/content/Action.h"

#include <charconv>

#include <fmt/core.h>

#include "engine/content/Fields.h"
#include "engine/scene/Search.h"

namespace brindlemar {
namespace {

Component* ComponentNamed(const SceneObject& object, std::string_view typeName) {
    for (const auto& component : object.Components()) {
        if (component->Type().name == typeName) return component.get();
    }
    return nullptr;
}

/// Ancestors come first: a button nearly always calls the screen or the entry that it is part of.
Component* NearestComponentNamed(SceneObject& start, std::string_view typeName) {
    for (const SceneObject* object = &start; object; object = object->Parent()) {
        if (Component* found = ComponentNamed(*object, typeName)) return found;
    }
    // Reached only when neither the start nor an ancestor has the component. The search gives the
    // object, so the component is looked up on it once more.
    const SceneObject* holder =
        NearestAround(start, [typeName](SceneObject& object) { return ComponentNamed(object, typeName) != nullptr; });
    return holder ? ComponentNamed(*holder, typeName) : nullptr;
}

}  // namespace

void Action::operator()(int argument) const {
    // The target is held by a handle, and the call does nothing when that is empty.
    if (m_Target) m_Handler(argument);
}

void ReadField(const FieldSource& source, Action& action) {
    const std::string& text = source.Text();
    const std::size_t bracket = text.find('(');
    // Without a bracket the position is npos, and substr takes the whole text.
    action.m_Name = text.substr(0, bracket);
    const std::size_t dot = action.m_Name.find('.');
    if (dot == std::string::npos || !source.owner) source.Fail("must be Class.Handler");
    if (bracket != std::string::npos) {
        const char* end = std::from_chars(&text[bracket + 1], text.data() + text.size(), action.m_Argument).ptr;
        // Parsing stops at the first character that is not part of the number, and exactly ")"
        // must remain. "Panel.Show(2)" passes, while "Panel.Show(2" and "Panel.Show(2)x" fail.
        if (std::string_view(end) != ")") source.Fail("the argument must be a whole number");
    }

    const std::string typeName = action.m_Name.substr(0, dot);
    action.m_Target = NearestComponentNamed(*source.owner, typeName);
    if (!action.m_Target) source.Fail(fmt::format("there is no {} to call", typeName));
    action.m_Handler = Fields::FindHandler(*action.m_Target, std::string_view(action.m_Name).substr(dot + 1));
    if (!action.m_Handler) source.Fail(fmt::format("there is no handler {}", action.m_Name));
}

}  // namespace brindlemar
