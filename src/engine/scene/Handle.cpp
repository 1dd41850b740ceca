/*
 * Hands each trackable object a table slot and advances the slot's generation on its death, so
 * that older tickets stop matching.
 */
#include "engine/scene/Handle.h"

#include "platform/Log.h"

namespace brindlemar {

std::vector<std::uint32_t> Trackable::s_Generations;
std::vector<std::uint32_t> Trackable::s_FreeSlots;

Trackable::Trackable() {
    if (s_FreeSlots.empty()) {
        s_FreeSlots.push_back(static_cast<std::uint32_t>(s_Generations.size()));
        s_Generations.push_back(0);
    }
    // The first object gets slot 0, generation 0; if it dies, the next one gets slot 0, generation
    // 1.
    m_Ticket = {s_FreeSlots.back(), s_Generations[s_FreeSlots.back()]};
    s_FreeSlots.pop_back();
}

Trackable::~Trackable() {
    ++s_Generations[m_Ticket.slot];
    s_FreeSlots.push_back(m_Ticket.slot);
}

void Trackable::StopOverDeadHandle(const char* where) {
    Log::Fatal(fmt::format("A handle was followed although it is empty or its target is gone: {}", where));
}

}  // namespace brindlemar
