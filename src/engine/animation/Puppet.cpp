/*
 * Looks up the animator's pose for one part and moves and fades the drawing by it; without an
 * animator nothing is changed.
 */
#include "engine/animation/Puppet.h"

#include "engine/animation/Animator.h"
#include "engine/render/Painter.h"

namespace brindlemar {

void Puppet::Follow(const Animator& animator, std::string_view part) {
    m_Animator = &animator;
    // Only a view is kept, so the name must outlive its use here.
    m_Part = part;
}

void Puppet::Wrap(Painter& painter) {
    if (!m_Animator) return;
    const Pose pose = m_Animator->PoseOf(m_Part);
    painter.Displace(pose.About({}, painter.GetState().artPixel));
    painter.Fade(pose.opacity);
}

Affine Puppet::WidgetDisplacement() const {
    return m_Animator ? m_Animator->PoseOf(m_Part).About({}, 1) : Affine{};
}

}  // namespace brindlemar
