/*
 * Finds objects by closeness in the tree, level by level downwards, and for NearestAround also
 * outwards through the ancestors.
 */
#include "engine/scene/Search.h"

#include "engine/scene/SceneObject.h"

namespace brindlemar {
namespace {

SceneObject* SearchBreadthFirst(const SceneObject& top, const SceneObject* skipped, const ObjectFilter& matches) {
    // Serves as a queue that is never popped: children go to the end, so nearer levels are
    // examined first.
    std::vector<const SceneObject*> open{&top};
    for (std::size_t next = 0; next < open.size(); ++next) {
        for (const auto& child : open[next]->Children()) {
            // This subtree was already searched from the previous scope.
            if (child.get() == skipped) continue;
            if (matches(*child)) return child.get();
            if (!child->Children().empty()) open.push_back(child.get());
        }
    }
    return nullptr;
}

}  // namespace

SceneObject* NearestBelow(const SceneObject& top, const ObjectFilter& matches) {
    return SearchBreadthFirst(top, nullptr, matches);
}

SceneObject* NearestAround(SceneObject& start, const ObjectFilter& matches) {
    const SceneObject* searched = nullptr;
    // From C in A/B/C, this tries C and below, then B and below without C, then A and below
    // without B.
    for (SceneObject* scope = &start; scope; searched = std::exchange(scope, scope->Parent())) {
        if (matches(*scope)) return scope;
        if (SceneObject* found = SearchBreadthFirst(*scope, searched, matches)) return found;
    }
    return nullptr;
}

}  // namespace brindlemar
