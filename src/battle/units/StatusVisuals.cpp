#include "battle/units/StatusVisuals.h"

#include "engine/content/Fields.h"
#include "foundation/pools/FXScript.h"
#include "foundation/pools/PoolingManager.h"

namespace brindlemar {

void StatusVisuals::DescribePools(Fields& fields) {
    fields("slowEffectPool", Of(Status::Slow).pool);
    fields("freezeEffectPool", Of(Status::Freeze).pool);
    fields("poisonEffectPool", Of(Status::Poison).pool);
}

void StatusVisuals::DescribeTemplates(Fields& fields) {
    fields.Optional("slowFXPrefab", Of(Status::Slow).prefab);
    fields.Optional("freezeFXPrefab", Of(Status::Freeze).prefab);
    fields.Optional("poisonFXPrefab", Of(Status::Poison).prefab);
}

void StatusVisuals::Show(Status status, SceneObject& unit, float height) {
    Visual& visual = Of(status);
    if (visual.shown) return;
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
    SceneObject* shown = std::exchange(visual.shown, nullptr);
    if (!shown) return;
    if (visual.prefab) {
        shown->Destroy();
    } else {
        PoolingManager::Instance()->Release<FXScript>(visual.pool, shown->Get<FXScript>());
    }
}

void StatusVisuals::HideAll() {
    for (const Status status : {Status::Slow, Status::Freeze, Status::Poison}) Hide(status);
}

}  // namespace brindlemar
