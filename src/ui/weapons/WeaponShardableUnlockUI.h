#pragma once

#include "engine/scene/Component.h"

namespace brindlemar {

class Animator;
class Image;
class Label;
class WeaponShardableData;

/// A card of the summon reveal. It lies face down until its turn.
class WeaponShardableUnlockUI : public Component {
public:
    void Describe(Fields& fields) override;

    void Init(const WeaponShardableData& weapon, bool isNew);
    /// Starts the build-up and the burst, which are timed to the pop that the view gives the face.
    void PlayEffects();
    void SetFaceScale(float scale);

private:
    Handle<Image> m_Icon;
    Handle<Image> m_Background;
    /// These take the tier's colour too.
    std::vector<Handle<Image>> m_TintedImages;
    Handle<Label> m_NameText;
    std::vector<Handle<SceneObject>> m_UnlockGos;
    Handle<SceneObject> m_ShardGo;
    Handle<SceneObject> m_Effects;
    Handle<Animator> m_Animator;
};

}  // namespace brindlemar
