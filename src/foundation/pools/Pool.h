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
    explicit Pool(PoolSetup<T> setup)
        : _constructor(std::move(setup.create)),
          _onGetEvent(std::move(setup.onGet)),
          _onReleaseEvent(std::move(setup.onRelease)),
          _maxCapacity(setup.maxCapacity) {
        for (; _objectCount < setup.startSize; ++_objectCount) Release(Create(_objectCount));
    }

    /// None when every object is in use and the pool is at its capacity.
    T* Get() {
        T* item = TakeIdle();
        if (!item && _objectCount < _maxCapacity) item = Create(++_objectCount);
        if (item && _onGetEvent) _onGetEvent(*item);
        return item;
    }

    void Release(Handle<T> item) {
        if (!item || item->Object().IsDoomed()) return;
        _stack.push_back(item);
        if (_onReleaseEvent) _onReleaseEvent(*item);
    }

    void Clear() override {
        while (T* item = TakeIdle()) item->Object().Destroy();
        _objectCount = 0;
    }

private:
    T* Create(int number) {
        T* item = _constructor();
        item->Object().SetName(item->Object().Name() + "_" + std::to_string(number));
        return item;
    }

    T* TakeIdle() {
        T* item = nullptr;
        for (; !item && !_stack.empty(); _stack.pop_back()) item = _stack.back();
        return item;
    }

    std::function<T*()> _constructor;
    std::function<void(T&)> _onGetEvent;
    std::function<void(T&)> _onReleaseEvent;
    int _maxCapacity;
    std::vector<Handle<T>> _stack;
    int _objectCount = 0;
};

}  // namespace brindlemar
