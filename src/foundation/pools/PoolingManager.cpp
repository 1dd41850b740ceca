#include "foundation/pools/PoolingManager.h"

#include "battle/units/LifeBar.h"
#include "engine/content/Fields.h"
#include "foundation/pools/FXScript.h"
#include "platform/Log.h"

namespace brindlemar {
namespace {

constexpr int kLifeBarsAtStart = 10;
constexpr float kLifeBarScale = 0.01f;

}  // namespace

void PoolingManager::Describe(Fields& fields) {
    fields("poolParent", m_PoolParent);
    fields("lifeBarPrefab", m_LifeBarPrefab);
    fields("slowEffectPrefab", m_SlowEffectPrefab);
    fields("freezeEffectPrefab", m_FreezeEffectPrefab);
    fields("poisonEffectPrefab", m_PoisonEffectPrefab);
}

void PoolingManager::CreateFXPool(Template<FXScript> effect, int startSize) {
    const auto play = [](FXScript& copy) {
        copy.Object().SetActive(true);
        copy.Play();
    };
    const auto putAway = [](FXScript& copy) {
        copy.Object().SetActive(false);
        copy.ResetSize();
    };
    CreateOrModifyPoolByName<FXScript>(effect->ID(), {[effect] { return effect.Spawn(); }, play, putAway, startSize});
}

void PoolingManager::CreateFXPools() {
    for (const auto& effect : {m_SlowEffectPrefab, m_FreezeEffectPrefab, m_PoisonEffectPrefab}) CreateFXPool(effect, 0);
}

void PoolingManager::CreateLifeBarPool() {
    const auto show = [](LifeBar& bar) { bar.Object().SetActive(true); };
    const auto putAway = [](LifeBar& bar) {
        bar.Object().SetActive(false);
        bar.Object().SetLocalScale(kLifeBarScale);
    };
    CreateOrModifyPool<LifeBar>({[this] { return m_LifeBarPrefab.Spawn(); }, show, putAway, kLifeBarsAtStart});
}

void PoolingManager::PrewarmInGamePools() {
    CreateFXPools();
    CreateLifeBarPool();
}

void PoolingManager::OnDestroySpecific() {
    for (const Registry* registry : {&m_Pools, &m_PoolsByName}) {
        for (const auto& [key, pool] : *registry) pool->Clear();
    }
}

void PoolingManager::ReportMissingPool(std::string_view typeName) {
    Log::Error("Pool for {} not found", typeName);
}

void PoolingManager::Place(SceneObject& object, Vec3 position, Vec3 rotation, SceneObject* parent) {
    object.SetParent(parent);
    object.SetLocalPosition(position);
    object.SetLocalRotation(rotation);
}

}  // namespace brindlemar
