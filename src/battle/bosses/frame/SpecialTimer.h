#pragma once

#include "engine/Time.h"

namespace brindlemar {

/// Counts the game time towards a special move, from the moment its boss appears.
class SpecialTimer {
public:
    /// True once more than `period` seconds have passed, whereupon the count starts again.
    bool Lap(float period) {
        if (Time::Exact() - m_LastTime <= period) return false;
        Restart();
        return true;
    }

    void Restart() { m_LastTime = Time::Exact(); }

private:
    double m_LastTime = 0;
};

}  // namespace brindlemar
