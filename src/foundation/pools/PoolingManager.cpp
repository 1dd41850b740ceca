/*
 * Sets up the pools for effects and life bars, and clears them when the manager is destroyed. Each
 * pool gets one callback that readies an object and one that puts it away; the registering code
 * adds a step that moves released objects under the pool parent.
 */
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
    fields("poolParent", _poolParent);
    fields("lifeBarPrefab", _lifeBarPrefab);
    fields("slowEffectPrefab", _slowEffectPrefab);
    fields("freezeEffectPrefab", _freezeEffectPrefab);
    fields("poisonEffectPrefab", _poisonEffectPrefab);
}

void PoolingManager::CreateFXPool(Template<FXScript> effect, int startSize) {
    // Runs inside the pool's Get, before the object receives its parent and position.
    const auto play = [](FXScript& copy) {
        copy.Object().SetActive(true);
        copy.Play();
    };
    const auto putAway = [](FXScript& copy) {
        copy.Object().SetActive(false);
        copy.ResetSize();
    };
    // The effect is captured by value, because the pool spawns copies long after this call has
    // returned.
    CreateOrModifyPoolByName<FXScript>(effect->ID(), {[effect] { return effect.Spawn(); }, play, putAway, startSize});
}

void PoolingManager::CreateFXPools() {
    // With a start size of 0, the first copy is spawned when an effect is first taken.
    for (const auto& effect : {_slowEffectPrefab, _freezeEffectPrefab, _poisonEffectPrefab}) CreateFXPool(effect, 0);
}

void PoolingManager::CreateLifeBarPool() {
    const auto show = [](LifeBar& bar) { bar.Object().SetActive(true); };
    const auto putAway = [](LifeBar& bar) {
        bar.Object().SetActive(false);
        bar.Object().SetLocalScale(kLifeBarScale);
    };
    // The pool releases each of its starting bars at once, so all ten begin hidden and at the
    // small scale.
    CreateOrModifyPool<LifeBar>({[this] { return _lifeBarPrefab.Spawn(); }, show, putAway, kLifeBarsAtStart});
}

void PoolingManager::PrewarmInGamePools() {
    CreateFXPools();
    CreateLifeBarPool();
}

void PoolingManager::OnDestroySpecific() {
    for (const Registry* registry : {&_pools, &_poolsByName}) {
        // Reaches idle objects only; the emptied pools stay registered.
        for (const auto& [key, pool] : *registry) pool->Clear();
    }
}

void PoolingManager::ReportMissingPool(std::string_view typeName) {
    Log::Error("Pool for {} not found", typeName);
}

void PoolingManager::Place(SceneObject& object, Vec3 position, Vec3 rotation, SceneObject* parent) {
    // The parent comes first, since the position and rotation are relative to it.
    object.SetParent(parent);
    object.SetLocalPosition(position);
    object.SetLocalRotation(rotation);
}

}  // namespace brindlemar
