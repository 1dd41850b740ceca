#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace brindlemar {

/// Base of everything a `Handle` can refer to. Each holds a slot in one table; the slot's generation moves on when
/// its holder dies, which is how old handles find out.
class Trackable {
public:
    struct Ticket {
        std::uint32_t slot = 0;
        std::uint32_t generation = 0;
    };

    Trackable(const Trackable&) = delete;
    Trackable& operator=(const Trackable&) = delete;

    Ticket GetTicket() const { return m_Ticket; }
    static bool IsCurrent(Ticket ticket) { return s_Generations[ticket.slot] == ticket.generation; }
    [[noreturn]] static void StopOverDeadHandle(const char* where);

protected:
    Trackable();
    ~Trackable();

private:
    static std::vector<std::uint32_t> s_Generations;
    static std::vector<std::uint32_t> s_FreeSlots;

    Ticket m_Ticket;
};

/// A weak reference to a scene object or a component. It reads as a plain pointer, null once its target is gone;
/// following it then stops the program with a message. A raw pointer is good for one frame: keep handles.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) : m_Target(target), m_Ticket(target ? target->GetTicket() : Trackable::Ticket{}) {}

    template <class Derived>
    requires std::convertible_to<Derived*, T*> Handle(const Handle<Derived>& other) : Handle(other.Get()) {}

    T* Get() const { return m_Target && Trackable::IsCurrent(m_Ticket) ? m_Target : nullptr; }
    operator T*() const { return Get(); }
    T& operator*() const { return *operator->(); }

    T* operator->() const {
        if (!Get()) Trackable::StopOverDeadHandle(__PRETTY_FUNCTION__);
        return m_Target;
    }

private:
    T* m_Target = nullptr;
    Trackable::Ticket m_Ticket;
};

}  // namespace brindlemar
