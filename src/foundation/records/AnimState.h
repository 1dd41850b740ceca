#pragma once

#include <string>

namespace brindlemar {

class Fields;

/// An attack animation and the moment in it at which the blow lands.
struct AnimState {
    std::string m_StateName;
    float m_AnimDuration = 0;
    float m_AnimHitPercent = 0;

    void Describe(Fields& fields);

    float GetAnimBeginDuration() const { return m_AnimDuration * m_AnimHitPercent; }
    float GetAnimEndDuration() const { return m_AnimDuration - GetAnimBeginDuration(); }
};

}  // namespace brindlemar
