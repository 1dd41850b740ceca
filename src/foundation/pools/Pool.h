#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/math/Numbers.h"
#include "engine/scene/SceneObject.h"

namespace brindlemar {

/// What pools of every type have in common.
class IPoolBase {
public:
    virtual ~IPoolBase() = default;

    /// Destroys the idle objects. Those handed out are not tracked, and live on.
    virtual void Clear() = 0;
};

/// How a pool makes its objects, readies them for use and puts them away. Either callback may be left out.
template <class T>
struct PoolSetup {
    std::function<T*()> create;
    std::function<void(T&)> onGet = {};
    std::function<void(T&)> onRelease = {};
    int startSize = 0;
    int maxCapacity = kIntMax;
};

/// A stack of reusable components: the one released last is the first to be taken again.
template <class T>
class Pool : public IPoolBase {
public:
    explicit Pool(PoolSetup<T> setup) : m_Setup(std::move(setup)) {
        for (; m_ObjectCount < m_Setup.startSize; ++m_ObjectCount) Release(Create(m_ObjectCount));
    }

    /// None when every object is in use and the pool is at its capacity.
    T* Get() {
        T* item = TakeIdle();
        if (!item && m_ObjectCount < m_Setup.maxCapacity) item = Create(++m_ObjectCount);
        if (item && m_Setup.onGet) m_Setup.onGet(*item);
        return item;
    }

    void Release(Handle<T> item) {
        if (!item || item->Object().IsDoomed()) return;
        m_Idle.push_back(item);
        if (m_Setup.onRelease) m_Setup.onRelease(*item);
    }

    void Clear() override {
        while (T* item = TakeIdle()) item->Object().Destroy();
        m_ObjectCount = 0;
    }

private:
    T* Create(int number) {
        T* item = m_Setup.create();
        item->Object().SetName(item->Object().Name() + "_" + std::to_string(number));
        return item;
    }

    T* TakeIdle() {
        T* item = nullptr;
        for (; !item && !m_Idle.empty(); m_Idle.pop_back()) item = m_Idle.back();
        return item;
    }

    PoolSetup<T> m_Setup;
    std::vector<Handle<T>> m_Idle;
    int m_ObjectCount = 0;
};

}  // namespace brindlemar
