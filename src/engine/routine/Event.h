#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace brindlemar {

/// Keeps a handler attached to an event for as long as it lives. Either of the two may die first.
class [[nodiscard]] Subscription {
public:
    struct Connection {
        bool isOpen = true;
    };

    Subscription() = default;
    explicit Subscription(std::weak_ptr<Connection> connection) : m_Connection(std::move(connection)) {}
    Subscription(Subscription&&) noexcept = default;
    Subscription& operator=(Subscription&& other) noexcept;
    ~Subscription() { Cancel(); }

    void Cancel();

private:
    std::weak_ptr<Connection> m_Connection;
};

/// Calls, in order, the handlers that were subscribed when it was raised and have not been cancelled since.
/// A handler may subscribe or cancel anything meanwhile, or destroy the event itself.
template <class... Args>
class Event {
public:
    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    Subscription Subscribe(std::function<void(Args...)> handler) {
        std::erase_if(m_Listeners, [](const auto& listener) { return !listener->isOpen; });
        return Subscription(m_Listeners.emplace_back(new Listener{{}, std::move(handler)}));
    }

    template <class Owner, class Method>
    Subscription Subscribe(Owner* owner, Method method) {
        return Subscribe([owner, method](Args... args) { (owner->*method)(args...); });
    }

    void Raise(Args... args) const {
        const auto listeners = m_Listeners;
        for (const auto& listener : listeners) {
            if (listener->isOpen) listener->handler(args...);
        }
    }

private:
    struct Listener : Subscription::Connection {
        std::function<void(Args...)> handler;
    };

    std::vector<std::shared_ptr<Listener>> m_Listeners;
};

}  // namespace brindlemar
