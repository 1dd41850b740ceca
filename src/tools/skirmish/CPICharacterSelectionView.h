#pragma once

#include <vector>

#include "foundation/View.h"

namespace brindlemar {

/// A row of heroes to pick from, for screen recordings. It opens by itself, along with the finger cursor.
class CPICharacterSelectionView : public View<CPICharacterSelectionView> {
public:
    void Describe(Fields& fields) override;
    /// Stays active, unlike other views, so that it gets to show itself.
    void Init() override {}
    void OnActivate() override;

private:
    void OnButtonTap(int index);

    std::vector<Handle<SceneObject>> m_ChoiceObjects;
};

}  // namespace brindlemar
