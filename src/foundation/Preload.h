#pragma once

#include "engine/scene/Component.h"

namespace brindlemar {

struct ZephraTavikInitCallbackResult;

/// The start-up scene's one job: it waits for the game services and then hands over to the scene "Game", whose
/// managers can therefore read the remote configuration from their first moment.
class Preload : public Component {
public:
    static constexpr const char* kStartUpScene = "Boot";
    static constexpr const char* kGameScene = "Game";

    void OnWake() override;

private:
    void OnZephraTavikInitFinished(const ZephraTavikInitCallbackResult& result);

    Subscription m_InitFinished;
};

}  // namespace brindlemar
