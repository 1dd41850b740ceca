#pragma once

#include "ui/heroes/SkillTile.h"

namespace brindlemar {

class ParticleEmitter;

/// A skill of the open category. A starting card has a star for each time that its card can be picked.
class CharacterSkillUI : public SkillTile {
public:
    void Describe(Fields& fields) override;

    void Init(int index, const Sprite& icon, Color color);
    void EnableStars(bool enabled, int count);
    void SetLocked(bool locked, bool highlight);
    void SetSelected(bool selected) override;
    void Celebrate();

private:
    void OnButtonTap() override;

    Handle<SceneObject> m_StarContainer;
    std::vector<Handle<SceneObject>> m_EmptyStars;
    Handle<SceneObject> m_ActiveStar;
    Handle<ParticleEmitter> m_CelebrationFX;
    bool m_StarsEnabled = false;
};

}  // namespace brindlemar
