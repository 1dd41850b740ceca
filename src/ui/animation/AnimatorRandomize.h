#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace brindlemar {

class Animator;

/// Starts an animation at a random point, so that copies of one effect do not move in step.
class AnimatorRandomize : public Component {
public:
    void Describe(Fields& fields) override;
    void OnActivate() override;

private:
    Handle<Animator> m_Animator;
    std::string m_StateName;
};

}  // namespace brindlemar
