#pragma once

#include <vector>

#include "engine/scene/SceneObject.h"

namespace brindlemar {

/// Destroys a widget made from a template, if there is one. It leaves its layout at once, making room for the next.
template <class T>
void ClearEntry(Handle<T>& entry) {
    if (!entry) return;
    entry->Object().SetActive(false);
    entry->Object().Destroy();
    entry = nullptr;
}

template <class T>
void ClearEntries(std::vector<Handle<T>>& entries) {
    for (Handle<T>& entry : entries) ClearEntry(entry);
    entries.clear();
}

}  // namespace brindlemar
