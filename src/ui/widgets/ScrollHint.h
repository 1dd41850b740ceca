#pragma once

#include "engine/scene/Component.h"

namespace brindlemar {

class ScrollView;

/// Shows its mark for as long as a list goes on below what it shows, so that a list cut between two rows or under a
/// heading does not pass for one that ends there.
class ScrollHint : public Component {
public:
    void Describe(Fields& fields) override;
    void OnFrame() override;

private:
    Handle<ScrollView> m_List;
    Handle<SceneObject> m_Mark;
};

}  // namespace brindlemar
