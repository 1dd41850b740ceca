/*
 * Times an effect from its activation and then hands it back to the pool named by its ID.
 */
#include "foundation/pools/SelfReleaseFX.h"

#include "engine/Time.h"
#include "engine/content/Fields.h"
#include "foundation/pools/FXScript.h"
#include "foundation/pools/PoolingManager.h"

namespace brindlemar {

void SelfReleaseFX::Describe(Fields& fields) {
    fields("toRelease", m_ToRelease);
    fields("delay", m_Delay);
}

void SelfReleaseFX::OnActivate() {
    // Taking an effect from its pool activates it, so each use starts the delay afresh.
    m_Time = Time::Now();
}

void SelfReleaseFX::OnFrame() {
    if (Time::Now() - m_Time <= m_Delay) return;

    PoolingManager* pools = PoolingManager::Instance();
    // Asked first, because Release does nothing without a pool and the effect would stay in the
    // scene.
    if (pools && pools->HasPool(m_ToRelease->ID())) {
        pools->Release<FXScript>(m_ToRelease->ID(), m_ToRelease);
    } else {
        m_ToRelease->Object().Destroy();
    }
}

}  // namespace brindlemar
