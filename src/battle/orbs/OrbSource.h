#pragma once

#include "engine/content/Fields.h"
#include "run/board/BottomGP.h"

namespace brindlemar {

/// A kind of orb, and the spot on a boss from which it leaves.
template <class Orb>
class OrbSource {
public:
    void Describe(Fields& fields) {
        fields("spot", m_Spot);
        fields("prefab", m_Prefab);
    }

    /// Takes what that kind's `Init` takes.
    template <class... Arguments>
    void Send(Arguments&&... arguments) const {
        m_Prefab.SpawnAt(m_Spot->Position(), &BottomGP::Instance()->Object())->Init(arguments...);
    }

private:
    Handle<SceneObject> m_Spot;
    Template<Orb> m_Prefab;
};

}  // namespace brindlemar
