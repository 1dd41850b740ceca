#pragma once

#include <map>
#include <memory>

#include "engine/content/Template.h"
#include "foundation/SingletonMB.h"
#include "foundation/pools/Pool.h"

namespace brindlemar {

class FXScript;
class LifeBar;

/// Keeps the scene's pools, by component type and by name, and holds their idle objects under one parent.
class PoolingManager : public SingletonMB<PoolingManager> {
public:
    void Describe(Fields& fields) override;

    /// Replaces any pool of that type; the old pool's idle objects stay in the scene.
    template <class T>
    void CreateOrModifyPool(PoolSetup<T> setup) {
        Register(m_Pools, kTypeName<T>, std::move(setup));
    }

    template <class T>
    void CreateOrModifyPoolByName(std::string_view name, PoolSetup<T> setup) {
        Register(m_PoolsByName, name, std::move(setup));
    }

    /// An object from the pool of its type, at a local position and rotation. None, with an error, without a pool.
    template <class T>
    T* Instantiate(Vec3 position, Vec3 rotation = {}, SceneObject* parent = nullptr) {
        return Take(Find<T>(m_Pools, kTypeName<T>), position, rotation, parent);
    }

    template <class T>
    T* Instantiate(std::string_view name, Vec3 position, Vec3 rotation = {}, SceneObject* parent = nullptr) {
        return Take(Find<T>(m_PoolsByName, name), position, rotation, parent);
    }

    /// Does nothing without a pool.
    template <class T>
    void Release(T* item) {
        if (Pool<T>* pool = Find<T>(m_Pools, kTypeName<T>)) pool->Release(item);
    }

    template <class T>
    void Release(std::string_view name, T* item) {
        if (Pool<T>* pool = Find<T>(m_PoolsByName, name)) pool->Release(item);
    }

    bool HasPool(std::string_view name) const { return m_PoolsByName.contains(name); }

    /// A pool of that effect, named by its `ID`, whose objects play when they are taken.
    void CreateFXPool(Template<FXScript> effect, int startSize);
    /// The pools of the slow, freeze and poison effects.
    void CreateFXPools();
    void CreateLifeBarPool();
    void PrewarmInGamePools();

private:
    using Registry = std::map<std::string, std::unique_ptr<IPoolBase>, std::less<>>;

    void OnDestroySpecific() override;

    template <class T>
    void Register(Registry& registry, std::string_view key, PoolSetup<T> setup) {
        setup.onRelease = [this, putAway = std::move(setup.onRelease)](T& item) {
            if (putAway) putAway(item);
            item.Object().SetParent(m_PoolParent);
        };
        registry[std::string(key)] = std::make_unique<Pool<T>>(std::move(setup));
    }

    template <class T>
    static Pool<T>* Find(const Registry& registry, std::string_view key) {
        const auto found = registry.find(key);
        return found == registry.end() ? nullptr : dynamic_cast<Pool<T>*>(found->second.get());
    }

    template <class T>
    static T* Take(Pool<T>* pool, Vec3 position, Vec3 rotation, SceneObject* parent) {
        if (!pool) ReportMissingPool(kTypeName<T>);
        T* item = pool ? pool->Get() : nullptr;
        if (item) Place(item->Object(), position, rotation, parent);
        return item;
    }

    static void ReportMissingPool(std::string_view typeName);
    static void Place(SceneObject& object, Vec3 position, Vec3 rotation, SceneObject* parent);

    Handle<SceneObject> m_PoolParent;
    Template<LifeBar> m_LifeBarPrefab;
    Template<FXScript> m_SlowEffectPrefab;
    Template<FXScript> m_FreezeEffectPrefab;
    Template<FXScript> m_PoisonEffectPrefab;
    Registry m_Pools;
    Registry m_PoolsByName;
};

}  // namespace brindlemar
