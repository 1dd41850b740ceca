/*
 * Puts status effects on a unit and takes them off again, with one record for each status. `Show`
 * notes the object it created and `Hide` clears that note. Both choose between template and pool
 * by the same test, so each effect ends the way it began: a template's copy is destroyed and a
 * pooled one is released.
 */
#include "battle/units/StatusVisuals.h"

#include "engine/content/Fields.h"
#include "foundation/pools/FXScript.h"
#include "foundation/pools/PoolingManager.h"

namespace brindlemar {

void StatusVisuals::DescribePools(Fields& fields) {
    fields("slowEffectPool", m_SlowEffect.pool);
    fields("freezeEffectPool", m_FreezeEffect.pool);
    fields("poisonEffectPool", m_PoisonEffect.pool);
}

void StatusVisuals::DescribeTemplates(Fields& fields) {
    fields.Optional("slowFXPrefab", m_SlowEffect.prefab);
    fields.Optional("freezeFXPrefab", m_FreezeEffect.prefab);
    fields.Optional("poisonFXPrefab", m_PoisonEffect.prefab);
}

void StatusVisuals::Show(Status status, SceneObject& unit, float height) {
    Visual& visual = Of(status);
    // A second effect would overwrite the handle to the first, which could then no longer be
    // hidden.
    if (visual.shown) return;
    // The template wins when a unit describes both sources.
    if (visual.prefab) {
        visual.shown = visual.prefab.Spawn(&unit);
    } else if (!visual.pool.empty()) {
        const FXScript* effect = PoolingManager::Instance()->Instantiate<FXScript>(visual.pool, {}, {}, &unit);
        if (effect) visual.shown = &effect->Object();
    }
    if (visual.shown) visual.shown->SetLocalScale(visual.shown->LocalScale() * height);
}

void StatusVisuals::Hide(Status status) {
    Visual& visual = Of(status);
    // Emptied first, so that hiding twice cannot release the same effect twice.
    SceneObject* shown = std::exchange(visual.shown, nullptr);
    if (!shown) return;
    if (visual.prefab) {
        shown->Destroy();
    } else {
        PoolingManager::Instance()->Release<FXScript>(visual.pool, shown->Get<FXScript>());
    }
}

void StatusVisuals::HideAll() {
    // A new status has to be added to this list and to `Of`, which takes whatever is neither slow
    // nor freeze for poison.
    for (const Status status : {Status::Slow, Status::Freeze, Status::Poison}) Hide(status);
}

StatusVisuals::Visual& StatusVisuals::Of(Status status) {
    if (status == Status::Slow) return m_SlowEffect;
    return status == Status::Freeze ? m_FreezeEffect : m_PoisonEffect;
}

}  // namespace brindlemar
