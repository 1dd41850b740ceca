#pragma once

#include <filesystem>
#include <functional>
#include <optional>

#include "engine/Engine.h"
#include "engine/content/Names.h"
#include "services/analytics/AnalyticsParameters.h"
#include "services/remote/RemoteFields.h"

namespace brindlemar {

struct ZephraTavikInitCallbackResult {
    bool hasAnalyticsConsent;
    std::string countryCode;
};

/// The game services: remote configuration, analytics, and the privacy and debug screens. All of it is local.
class ZephraTavik {
public:
    struct Settings {
        /// Without one, analytics are dropped.
        std::filesystem::path analyticsFile;
        /// Without one, every record keeps its defaults.
        std::filesystem::path remoteConfigFile;
        /// The records that the game has: one by another name in the file is reported.
        std::vector<std::string_view> records;
        bool isDebugEnabled = false;
    };

    using InitHandler = std::function<void(const ZephraTavikInitCallbackResult&)>;

    static void Initialize(const Settings& settings);
    /// When initialisation has already finished, the handler runs inside this call.
    static Subscription SubscribeOnInitFinishedEvent(InitHandler handler);
    static void UnSubscribeOnInitFinishedEvent(Subscription& subscription) { subscription.Cancel(); }

    /// The record of that class: its defaults, with whatever the remote configuration has under the class's name read
    /// over them through its `void Describe(RemoteFields&)`. It is read once, so asking is cheap.
    template <class Record>
    static const Record& GetItemOrDefault() {
        auto& [record, isRead] = Engine::Current().Shared<HeldItem<Record>>();
        if (isRead) return record;
        if (std::optional<RemoteFields> fields = FindFields(kTypeName<Record>)) {
            record.Describe(*fields);
            if (!fields->Finish()) record = Record();
            isRead = true;
        }
        return record;
    }

    /// The latest value of each key goes with the events sent afterwards.
    static void AddZANSessionContextParameter(std::string_view key, int value);
    static void AddZANSessionContextParameter(std::string_view key, bool value);
    static void OnGameStarted(const GameStartedParameters& parameters);
    static void OnGameFinished(const GameFinishedParameters& parameters);
    static void OnItemTransaction(const ItemTransactionParameters& parameters);
    static void TrackFunnel(std::string_view funnel, std::string_view step);

    /// There is no store to rate the game in, so the moment passes with nothing shown.
    static void TryToShowAppRater() {}

    /// Puts the privacy screen over the game.
    static void ShowGDPRSettings();

    /// Whether the game was started with its aids for testers.
    static bool IsDebugEnabled();

private:
    template <class Record>
    struct HeldItem {
        Record record;
        bool isRead = false;
    };

    /// Nothing until initialisation has finished.
    static std::optional<RemoteFields> FindFields(std::string_view record);
};

}  // namespace brindlemar
