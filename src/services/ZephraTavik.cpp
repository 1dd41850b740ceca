/*
 * Fronts the state held in GameServices, so callers deal with static functions alone. Initialize
 * loads the remote configuration and opens the analytics log before it marks the services ready
 * and tells the subscribers. Record lookups find nothing until then, while the analytics calls go
 * straight to the log, which drops events as long as it has no file. Each tracking call flattens
 * its parameters into named values for one log record.
 */
#include "services/ZephraTavik.h"

#include "engine/Device.h"
#include "engine/scene/Scene.h"
#include "services/GameServices.h"
#include "services/screens/DebugScreen.h"
#include "services/screens/PrivacyScreen.h"
#include "services/screens/ServiceScreens.h"

namespace brindlemar {
namespace {

AnalyticsLog& Analytics() {
    return GameServices::Current().analytics;
}

// Built anew for each use, so a late subscriber gets the consent as it stands at that moment.
ZephraTavikInitCallbackResult InitResult() {
    return {AnalyticsLog::IsAllowed(), Device::Locale().country};
}

}  // namespace

void ZephraTavik::Initialize(const Settings& settings) {
    GameServices& services = GameServices::Current();
    if (!settings.remoteConfigFile.empty())
        services.remoteConfig = RemoteConfig(settings.remoteConfigFile, settings.records);
    services.analytics.Open(settings.analyticsFile);
    services.isDebugEnabled = settings.isDebugEnabled;
    if (settings.isDebugEnabled) ServiceScreens::Get().debug.Spawn();
    // Set before the event is raised, so a handler that looks up a record or subscribes during the
    // raise already finds the services ready.
    services.isInitialized = true;
    services.onInitFinished.Raise(InitResult());
}

Subscription ZephraTavik::SubscribeOnInitFinishedEvent(InitHandler handler) {
    GameServices& services = GameServices::Current();
    if (!services.isInitialized) return services.onInitFinished.Subscribe(std::move(handler));
    handler(InitResult());
    // The handler has run and there is nothing left to cancel, so the subscription is empty.
    return {};
}

std::optional<RemoteFields> ZephraTavik::FindFields(std::string_view record) {
    const GameServices& services = GameServices::Current();
    // GetItemOrDefault takes this as "not yet": it returns the defaults without marking the record
    // as read, so a later call still picks up the configuration.
    if (!services.isInitialized) return std::nullopt;
    return services.remoteConfig.FieldsOf(record);
}

void ZephraTavik::AddZANSessionContextParameter(std::string_view key, int value) {
    // The int and bool overloads keep their types down to the log, so a flag is written as true or
    // false and not as 1 or 0.
    Analytics().SetContext(key, value);
}

void ZephraTavik::AddZANSessionContextParameter(std::string_view key, bool value) {
    Analytics().SetContext(key, value);
}

void ZephraTavik::OnGameStarted(const GameStartedParameters& parameters) {
    Analytics().Record("gameStarted", {{"level", parameters.level},
                                       {"gameMode", EnumName(parameters.gameMode)},
                                       {"eventContextProperties", parameters.eventContextProperties}});
}

void ZephraTavik::OnGameFinished(const GameFinishedParameters& parameters) {
    Analytics().Record("gameFinished", {{"level", parameters.level},
                                        {"status", parameters.status},
                                        {"gameEndReason", EnumName(parameters.gameEndReason)},
                                        {"eventContextProperties", parameters.eventContextProperties}});
}

void ZephraTavik::OnItemTransaction(const ItemTransactionParameters& parameters) {
    // Becomes a nested JSON object in the record. EventProperties holds strings, hence the
    // conversion of the type's name.
    const EventProperties item{{"name", parameters.item.name}, {"type", std::string(EnumName(parameters.item.type))}};
    Analytics().Record("itemTransaction", {{"item", item},
                                           {"nbUnits", parameters.nbUnits},
                                           {"transactionType", EnumName(parameters.transactionType)},
                                           {"level", parameters.level},
                                           {"balance", parameters.balance},
                                           {"placement", parameters.placement},
                                           {"placementId", parameters.placementId},
                                           {"subPlacement", parameters.subPlacement}});
}

void ZephraTavik::TrackFunnel(std::string_view funnel, std::string_view step) {
    Analytics().Record("funnel", {{"funnel", funnel}, {"step", step}});
}

void ZephraTavik::ShowGDPRSettings() {
    // Spawned only when no privacy screen is found in the scenes, so repeated calls don't stack
    // them.
    if (Scenes::FindByType(kTypeName<PrivacyScreen>).empty()) ServiceScreens::Get().privacy.Spawn();
}

bool ZephraTavik::IsDebugEnabled() {
    return GameServices::Current().isDebugEnabled;
}

}  // namespace brindlemar
