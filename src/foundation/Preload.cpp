/*
 * Loads the game scene once the services report that they have started.
 */
#include "foundation/Preload.h"

#include "engine/scene/Scene.h"
#include "services/ZephraTavik.h"

namespace brindlemar {

void Preload::OnWake() {
    m_InitFinished =
        ZephraTavik::SubscribeOnInitFinishedEvent(std::bind_front(&Preload::OnZephraTavikInitFinished, this));
}

void Preload::OnZephraTavikInitFinished(const ZephraTavikInitCallbackResult&) {
    // Dropped before the load, so a later event cannot load the scene again.
    ZephraTavik::UnSubscribeOnInitFinishedEvent(m_InitFinished);
    Scenes::Load(kGameScene);
}

}  // namespace brindlemar
