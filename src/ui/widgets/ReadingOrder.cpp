/*
 * Turns a row's children round once, as it wakes.
 */
#include "ui/widgets/ReadingOrder.h"

#include "engine/math/Numbers.h"
#include "engine/scene/SceneObject.h"
#include "foundation/localization/Localization.h"

namespace brindlemar {

void ReadingOrder::OnWake() {
    if (!Localization::IsReadFromTheRight()) return;
    std::vector<SceneObject*> children;
    // Copied first, as moving a child reorders the list being walked. From A, B, C, C goes to 0, B
    // to 1, A to 2.
    for (const auto& child : Object().Children()) children.push_back(child.get());
    for (int i = 0; i < Count(children); ++i) children[Count(children) - 1 - i]->SetSiblingIndex(i);
}

}  // namespace brindlemar
