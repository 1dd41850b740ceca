/*
 * Turns each saved fact into a string key and a call on the device's store. The helpers at the end
 * wrap that store; the methods above them clear groups of keys, or pack the wheel of fortune's
 * date and prizes into text and check that text when it is read back. The class declares no
 * fields, so the store is the state that every caller shares.
 */
#include "foundation/save/SaveManager.h"

#include <limits>

#include "engine/Device.h"
#include "engine/math/Numbers.h"
#include "engine/text/Strings.h"
#include "platform/LocalTime.h"
#include "platform/store/Preferences.h"

namespace brindlemar {
namespace {

// ClearResume empties slots 0, 1 and 2; a slot past these would keep its old block.
constexpr int kDropSlotCount = 3;
constexpr int kHighestLevel = 9999;
constexpr std::string_view kWheelDateKey = "WheelOfFortune_Date";
constexpr std::string_view kWheelPrizePoolKey = "WheelOfFortune_PrizePool";

}  // namespace

void SaveManager::ForceSave() {
    Device::Store().Hurry();
}

// The cards and grid blocks need only their counts set to 0, as their old texts then lie past the
// end. The drop slots have no count, so each is overwritten.
void SaveManager::ClearResume() {
    SetResume(0);
    SetResumeCardCount(0);
    for (int slot = 0; slot < kDropSlotCount; ++slot) SetResumeDropSlotBlock(slot, "");
    SetResumeGridBlockCount(0);
}

void SaveManager::ClearWeaponSave(Text key) {
    Delete({"Weapon_", key, "_Unlock"});
    Delete({"Weapon_", key, "_Level"});
}

// The unlock flag has a prefix and the rest has none: for "Fire" this deletes
// PermaCard_Fire_Unlock, then Fire_Unlock, Fire_Level and Fire_ShardCount. A slot that names the
// card still does.
void SaveManager::ClearPermaCard(Text key) {
    Delete({"PermaCard_", key, "_Unlock"});
    ClearShardable(key);
}

void SaveManager::ClearShardable(Text key) {
    for (const Text suffix : {"_Unlock", "_Level", "_ShardCount"}) Delete({key, suffix});
}

// Texts stored with SetDailyOfferString lie under other keys and stay.
void SaveManager::ClearDailyOffer(int index) {
    Delete({"DailyOffer_", index});
    Delete({"DailyOffer_", index, "_Validated"});
}

void SaveManager::SetWheelOfFortuneLastOpenedTime(LocalTime time) {
    WriteText(kWheelDateKey, time.DateText());
}

LocalTime SaveManager::GetWheelOfFortuneLastOpenedTime() const {
    const std::string text = ReadText(kWheelDateKey).value_or("");
    const std::optional<LocalTime> date = LocalTime::Parse(text);
    // The date must give back the very text it was parsed from, so one in another form counts as
    // not stored.
    return date && date->DateText() == text ? *date : LocalTime();
}

// A stored -5 is read as 0 and becomes 1; at the highest int the count stays put instead of
// wrapping below zero.
void SaveManager::IncrementDailyWheelOfFortuneUsageCount() {
    SetDailyWheelOfFortuneUsageCount(SaturatingAdd(GetDailyWheelOfFortuneUsageCount(), 1));
}

void SaveManager::SaveWheelOfFortunePrizePool(const std::vector<int>& prizes) {
    std::string text;
    for (const int prize : prizes) text += std::to_string(prize) + ",";
    WriteText(kWheelPrizePoolKey, text);
}

std::optional<std::vector<int>> SaveManager::GetWheelOfFortunePrizePool() const {
    const SavedText text = ReadText(kWheelPrizePoolKey);
    if (!text) return std::nullopt;

    std::vector<std::string> pieces = Split(*text, ',');
    // Every number ends in a comma, so what follows the last one is empty in a text that was written whole.
    if (!pieces.back().empty()) return std::nullopt;
    pieces.pop_back();
    std::vector<int> prizes;
    for (const std::string& piece : pieces) {
        const std::optional<int> prize = ParseInt(piece);
        // One bad number rejects the whole pool, since skipping it would move the later prizes up
        // a place.
        if (!prize) return std::nullopt;
        prizes.push_back(*prize);
    }
    return prizes;
}

bool SaveManager::Has(const SaveKey& key) {
    return Device::Store().Has(key.Text());
}

void SaveManager::Delete(const SaveKey& key) {
    Device::Store().Delete(key.Text());
}

int SaveManager::ReadInt(const SaveKey& key, int missing) {
    return Device::Store().GetInt(key.Text(), missing);
}

int SaveManager::ReadLevel(const SaveKey& key) {
    return Device::Store().GetInt(key.Text(), 0, 0, kHighestLevel);
}

int SaveManager::ReadCount(const SaveKey& key) {
    return Device::Store().GetInt(key.Text(), 0, 0, std::numeric_limits<int>::max());
}

void SaveManager::WriteInt(const SaveKey& key, int value) {
    Device::Store().SetInt(key.Text(), value);
}

float SaveManager::ReadFloat(const SaveKey& key) {
    return Device::Store().GetFloat(key.Text());
}

void SaveManager::WriteFloat(const SaveKey& key, float value) {
    Device::Store().SetFloat(key.Text(), value);
}

SaveManager::SavedText SaveManager::ReadText(const SaveKey& key) {
    return Device::Store().FindString(key.Text());
}

void SaveManager::WriteText(const SaveKey& key, Text text) {
    Device::Store().SetString(key.Text(), text);
}

}  // namespace brindlemar
