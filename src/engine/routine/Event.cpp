/*
 * Cancelling only marks the connection closed, which is harmless once the event is gone.
 */
#include "engine/routine/Event.h"

namespace brindlemar {

Subscription& Subscription::operator=(Subscription&& other) noexcept {
    if (this != &other) {
        // Otherwise the old handler would stay attached for good.
        Cancel();
        m_Connection = std::move(other.m_Connection);
    }
    return *this;
}

void Subscription::Cancel() {
    if (const auto connection = m_Connection.lock()) connection->isOpen = false;
    m_Connection.reset();
}

}  // namespace brindlemar
