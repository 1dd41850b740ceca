#pragma once

#include "engine/Engine.h"
#include "services/ZephraTavik.h"
#include "services/analytics/AnalyticsLog.h"
#include "services/remote/RemoteConfig.h"

namespace brindlemar {

/// What the services remember while the game runs. The game itself goes through `ZephraTavik`.
struct GameServices {
    static GameServices& Current() { return Engine::Current().Shared<GameServices>(); }

    RemoteConfig remoteConfig;
    AnalyticsLog analytics;
    bool isInitialized = false;
    bool isDebugEnabled = false;
    Event<const ZephraTavikInitCallbackResult&> onInitFinished;
};

}  // namespace brindlemar
