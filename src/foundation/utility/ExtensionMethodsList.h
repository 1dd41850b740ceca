#pragma once

#include <algorithm>
#include <vector>

#include "engine/Random.h"
#include "platform/Log.h"

/// Rearrangements of a list. One that reaches outside the list is reported and changes nothing.
namespace brindlemar::ExtensionMethodsList {

template <class T>
void Swap(std::vector<T>& list, int i, int j) {
    if (HasIndex(list, i) && HasIndex(list, j)) {
        std::swap(list[i], list[j]);
    } else {
        Log::Error("Can't swap indexes, the list is out of range : {} > {}", std::max(i, j), Count(list));
    }
}

/// Every place trades with one drawn from the whole list.
template <class T>
void Shuffle(std::vector<T>& list) {
    for (int i = 0; i < Count(list); ++i) Swap(list, i, Random::Range(0, Count(list)));
}

/// Towards the end for positive `places`; what falls off comes back in at the other side.
template <class T>
void Shift(std::vector<T>& list, int places) {
    if (places == 0) return;
    if (places >= Count(list) || places <= -Count(list)) {
        Log::Error("Can't shift, the list does not have enough elements");
        return;
    }
    std::ranges::rotate(list, (places > 0 ? list.end() : list.begin()) - places);
}

/// The indices from `first` to `last`, both included.
struct IndexRange {
    int first = 0;
    int last = 0;
};

/// The ranges may differ in length but must not overlap.
template <class T>
void SwapRange(std::vector<T>& list, IndexRange a, IndexRange b) {
    if (b.first < a.first) std::swap(a, b);
    if (a.last < a.first || b.last < b.first) {
        Log::Error("Can't swap index range, baseFirstIndex < baseSecondIndex OR destFirstIndex < destSecondIndex");
    } else if (a.first < 0 || a.last >= b.first || b.last >= Count(list)) {
        Log::Error("Can't swap index range, the ranges overlap or the list is out of range");
    } else {
        const auto at = [&list](int index) { return list.begin() + index; };
        const auto afterB = std::rotate(at(a.first), at(b.first), at(b.last + 1));
        std::rotate(afterB, afterB + (a.last + 1 - a.first), at(b.last + 1));
    }
}

}  // namespace brindlemar::ExtensionMethodsList
