/*
 * Turns the progress of a run into analytics: design and progression events go through
 * AnalyticsClient, session parameters and started or finished games through ZephraTavik.
 * StartLevel stores the position and profile name that the later texts are built from, so it has
 * to come before SetRunContext, the waves and FinishLevel. SetHero has to come before the
 * FinishWave whose event describes that hero. Positions are held from 0 and sent from 1.
 */
#include "run/controller/RunAnalytics.h"

#include <nlohmann/json.hpp>

#include "engine/math/Numbers.h"
#include "platform/Log.h"
#include "services/AppVersion.h"
#include "services/ZephraTavik.h"

namespace brindlemar {
namespace {

// Compared with the level counted from 0, so levels 0 to 3 pass, which are sent as 1 to 4.
constexpr int kLastLevelTrackedByWave = 3;

std::string VersionText() {
    return fmt::format("v{}", AppVersion());
}

// The dump adds the surrounding quotes and escapes the text, so callers put the result into their
// format without quotes of their own. Invalid UTF-8 is replaced, where the library's default
// handler would throw.
std::string Quoted(const std::string& text) {
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// Doubled braces are literal ones to fmt. Count and level are sent as JSON strings: 3 heroes at
// level 5 give "3" and "5".
std::string HeroJson(const TrackedHero& hero) {
    return fmt::format(
        R"({{"nb_heroes_unlocked":"{}","key_a":{{"key":"hero","dim":{},"metric":"{}","rarity":"NULL"}}}})",
        hero.m_TrackingCharaCount, Quoted(hero.m_TrackingCharaKey), hero.m_TrackingCharaLevel);
}

// The ".00" is plain text behind a whole number, so a power of 15 goes out as the JSON number
// 15.00.
std::string CardJson(const TrackedCard& card) {
    return fmt::format(R"({{"card":{},"card_power":{}.00,"card_tankiness":{}.00}})", Quoted(card.key), card.power,
                       card.tankiness);
}

// Property names count from 1 in the order of the list, while the log line counts from 0: pick 0
// in the log is card_1 in the event. An empty list adds nothing.
void AppendCards(EventProperties& properties, const std::vector<TrackedCard>& cards) {
    for (int pick = 0; pick < Count(cards); ++pick) {
        properties.emplace_back(fmt::format("card_{}", pick + 1), CardJson(cards[pick]));
        Log::Info("*** Card Power {} / {} ***", pick, properties.back().second);
    }
}

// Anything but LOSE and CANCEL counts as Complete, so a reason added to the enum is reported as a
// success until it gets a case here.
ProgressionStatus StatusOf(TrackingGameEndReason reason) {
    if (reason == TrackingGameEndReason::LOSE) return ProgressionStatus::Fail;
    return reason == TrackingGameEndReason::CANCEL ? ProgressionStatus::Undefined : ProgressionStatus::Complete;
}

void SetAttemptContext(int level, int attemptCount) {
    ZephraTavik::AddZANSessionContextParameter("macro_level", level + 1);
    ZephraTavik::AddZANSessionContextParameter("run_index", attemptCount);
}

void SetWaveContext(int waveIndex, bool isLast) {
    ZephraTavik::AddZANSessionContextParameter("wave_index", waveIndex + 1);
    ZephraTavik::AddZANSessionContextParameter("is_last_wave", isLast);
}

}  // namespace

// Reports the furthest level, where SetRunContext reports the level being played, and puts the
// wave back to number 1, not the last.
void RunAnalytics::SetMenuContext(const TrackedPosition& position, int attemptCount) {
    ZephraTavik::AddZANSessionContextParameter("timeline", position.timeline + 1);
    ZephraTavik::AddZANSessionContextParameter("age", position.world + 1);
    SetAttemptContext(position.furthestLevel, attemptCount);
    SetWaveContext(0, false);
}

void RunAnalytics::StartLevel(const TrackedPosition& position, std::string profileName) {
    // Both members are stored first because PositionText and SendLevelEvent read them.
    m_Position = position;
    m_ProfileName = std::move(profileName);
    AnalyticsClient::SendDesignEvent(VersionText() + ":" + PositionText());
    SendLevelEvent(ProgressionStatus::Start);
}

void RunAnalytics::SetRunContext(int attemptCount) const {
    SetAttemptContext(m_Position.level, attemptCount);
}

void RunAnalytics::StartWave(int waveIndex, int waveCount) const {
    // With 5 waves, index 4 is the last. The context is set before the game is reported as
    // started, so the session parameters already describe this wave.
    SetWaveContext(waveIndex, waveIndex + 1 == waveCount);
    ZephraTavik::OnGameStarted({LevelNumber(), TrackingGameMode::NORMAL, {{"mode", Mode()}}});
    SendWaveEvent(ProgressionStatus::Start, waveIndex);
}

void RunAnalytics::FinishWave(int waveIndex, TrackingGameEndReason reason,
                              const std::vector<TrackedCard>& cards) const {
    const ProgressionStatus status = StatusOf(reason);
    EventProperties properties{{"hero_used", HeroJson(m_Hero)}, {"mode", Mode()}};
    AppendCards(properties, cards);
    // A cancelled wave is not a success here, and its progression event below carries Undefined
    // rather than Fail.
    ZephraTavik::OnGameFinished({LevelNumber(), status == ProgressionStatus::Complete, reason, std::move(properties)});
    SendWaveEvent(status, waveIndex);
}

void RunAnalytics::FinishLevel(bool isWon) const {
    SendLevelEvent(isWon ? ProgressionStatus::Complete : ProgressionStatus::Fail);
}

// Timeline 0, world 1 and level 2 give "1-2-3", or "1-2-3_Replay" when the furthest level is not
// 2.
std::string RunAnalytics::PositionText() const {
    return fmt::format("{}-{}-{}{}", m_Position.timeline + 1, m_Position.world + 1, LevelNumber(),
                       IsReplay() ? "_Replay" : "");
}

void RunAnalytics::SendLevelEvent(ProgressionStatus status) const {
    AnalyticsClient::SendProgressionEvent(status, VersionText(), m_ProfileName, PositionText());
}

// Lets waves through only in the first world of the first timeline, up to the tracked level, and
// not in a replay. Wave index 2 of level index 1 is sent as "Waves_2" and "3".
void RunAnalytics::SendWaveEvent(ProgressionStatus status, int waveIndex) const {
    const bool isFirstAge = m_Position.timeline == 0 && m_Position.world == 0;
    if (!isFirstAge || m_Position.level > kLastLevelTrackedByWave || IsReplay()) return;
    AnalyticsClient::SendProgressionEvent(status, VersionText(), "Waves_" + LevelNumber(),
                                          std::to_string(waveIndex + 1));
}

}  // namespace brindlemar
