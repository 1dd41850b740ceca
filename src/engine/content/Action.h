#pragma once

#include <functional>
#include <string>

#include "engine/scene/Handle.h"

namespace brindlemar {

class Component;
struct FieldSource;

/// An authored call, "Class.Handler" or "Class.Handler(2)", bound to the nearest component of that class.
class Action {
public:
    /// "Class.Handler"; empty when nothing is bound.
    const std::string& Name() const { return m_Name; }

    void operator()() const { (*this)(m_Argument); }
    void operator()(int argument) const;

    friend void ReadField(const FieldSource& source, Action& action);

private:
    std::string m_Name;
    Handle<Component> m_Target;
    std::function<void(int)> m_Handler;
    int m_Argument = 0;
};

}  // namespace brindlemar
