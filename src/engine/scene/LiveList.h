#pragma once

#include <vector>

#include "engine/Engine.h"

namespace brindlemar {

/// The live components of one class, in the order they came alive. The class enters and leaves by itself.
template <class T>
class LiveList {
public:
    static const std::vector<T*>& All() { return Members(); }
    static void Enter(T& component) { Members().push_back(&component); }
    static void Leave(T& component) { std::erase(Members(), &component); }

private:
    static std::vector<T*>& Members() { return Engine::Current().Shared<LiveList>().m_Members; }

    std::vector<T*> m_Members;
};

}  // namespace brindlemar
