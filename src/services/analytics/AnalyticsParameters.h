/*
 * Holds the plain values that callers fill in for the tracking calls, which copy them field by
 * field into a log record. Fields left alone are still recorded, with the defaults given here.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace brindlemar {

/// Keys and values in the order in which they are reported.
using EventProperties = std::vector<std::pair<std::string, std::string>>;

enum class TrackingGameMode { NORMAL };
// EnumName puts the names of these enumerators into the log, so renaming one changes what is
// recorded.
enum class TrackingGameEndReason { END_WAVE, WIN, LOSE, CANCEL };

struct GameStartedParameters {
    std::string level;
    TrackingGameMode gameMode = TrackingGameMode::NORMAL;
    EventProperties eventContextProperties;
};

struct GameFinishedParameters {
    std::string level;
    bool status = false;
    TrackingGameEndReason gameEndReason = TrackingGameEndReason::END_WAVE;
    EventProperties eventContextProperties;
};

enum class ItemType { soft_currency, hard_currency, other };
enum class TransactionType { In, Out };

struct ItemTransactionParameters {
    struct Item {
        std::string name;
        ItemType type = ItemType::other;
    };

    Item item;
    int nbUnits = 0;
    // The direction is recorded separately from nbUnits.
    TransactionType transactionType = TransactionType::In;
    std::string level;
    double balance = 0;
    int placement = 0;
    std::string placementId;
    std::string subPlacement;
};

}  // namespace brindlemar
