#pragma once

#include <string>

#include "engine/content/Template.h"

namespace brindlemar {

enum class Status { Slow, Freeze, Poison };

/// The effects a unit wears while it is slowed, frozen or poisoned. Each comes from a pool or from a template of its
/// own, whichever the unit describes; a unit that describes neither shows nothing.
class StatusVisuals {
public:
    /// Reads `slowEffectPool`, `freezeEffectPool` and `poisonEffectPool`.
    void DescribePools(Fields& fields);
    /// Reads `slowFXPrefab`, `freezeFXPrefab` and `poisonFXPrefab`.
    void DescribeTemplates(Fields& fields);

    /// Effects are authored for a unit of height 1 and scaled to fit. One that already shows is left alone.
    void Show(Status status, SceneObject& unit, float height);
    void Hide(Status status);
    void HideAll();

private:
    struct Visual {
        std::string pool;
        Template<SceneObject> prefab;
        Handle<SceneObject> shown;
    };

    Visual& Of(Status status);

    Visual m_SlowEffect;
    Visual m_FreezeEffect;
    Visual m_PoisonEffect;
};

}  // namespace brindlemar
