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
        Register(_pools, kTypeName<T>, std::move(setup));
    }

    template <class T>
    void CreateOrModifyPoolByName(std::string_view name, PoolSetup<T> setup) {
        Register(_poolsByName, name, std::move(setup));
    }

    /// An object from the pool of its type, at a local position and rotation. None, with an error, without a pool.
    template <class T>
    T* Instantiate(Vec3 position, Vec3 rotation = {}, SceneObject* parent = nullptr) {
        return Take(Find<T>(_pools, kTypeName<T>), position, rotation, parent);
    }

    template <class T>
    T* Instantiate(std::string_view name, Vec3 position, Vec3 rotation = {}, SceneObject* parent = nullptr) {
        return Take(Find<T>(_poolsByName, name), position, rotation, parent);
    }

    /// Does nothing without a pool.
    template <class T>
    void Release(T* item) {
        if (Pool<T>* pool = Find<T>(_pools, kTypeName<T>)) pool->Release(item);
    }

    template <class T>
    void Release(std::string_view name, T* item) {
        if (Pool<T>* pool = Find<T>(_poolsByName, name)) pool->Release(item);
    }

    bool HasPool(std::string_view name) const { return _poolsByName.contains(name); }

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
            item.Object().SetParent(_poolParent);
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

    Handle<SceneObject> _poolParent;
    Template<LifeBar> _lifeBarPrefab;
    Template<FXScript> _slowEffectPrefab;
    Template<FXScript> _freezeEffectPrefab;
    Template<FXScript> _poisonEffectPrefab;
    Registry _pools;
    Registry _poolsByName;
};

}  // namespace brindlemar
