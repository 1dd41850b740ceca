/*
 * Gives the rest of the game a typed setter and getter for each saved fact, and keeps the spelling
 * of the keys in one place. A call joins its pieces into a SaveKey and hands it to a private
 * static helper, which reads or writes the device's store; the choice of helper decides which
 * range a number is held to. Nothing is cached here, so a getter asks the store each time. Facts
 * that belong together, such as a count and its entries, are separate keys, and it is the caller
 * who keeps them in step.
 */
#pragma once

#include <algorithm>
#include <optional>
#include <vector>

#include "foundation/SingletonMB.h"
#include "foundation/save/SaveKey.h"

namespace brindlemar {

// Only named in the declarations below, so this is enough here; code that calls the wheel's date
// methods needs the full type.
class LocalTime;

/// Everything the game remembers, as one pair of typed operations a fact. A missing key reads as the fact's default.
/// Players' saves depend on the keys: they never change.
class SaveManager : public SingletonMB<SaveManager> {
public:
    using Text = std::string_view;
    /// None when the key is missing.
    using SavedText = std::optional<std::string>;

    /// Writes to the disk as this frame ends, and no sooner: a kill must not part a win from its reward, or a price
    /// from what it bought.
    void ForceSave();

    void SetVibrationEnabled(bool value) { WriteBool("VibrationEnabled", value); }
    // Off while nothing is stored, unlike sound and music, which pass true for a missing key.
    bool IsVibrationEnabled() const { return ReadBool("VibrationEnabled"); }
    void SetSoundSFXEnabled(bool value) { WriteBool("SoundSFXEnabled", value); }
    bool IsSoundSFXEnabled() const { return ReadBool("SoundSFXEnabled", true); }
    void SetSoundMusicEnabled(bool value) { WriteBool("SoundMusicEnabled", value); }
    bool IsSoundMusicEnabled() const { return ReadBool("SoundMusicEnabled", true); }

    void SetTimeline(int value) { WriteInt("Timeline", value); }
    // Read without a range, like the other plain integers here: a missing key gives 0, but a
    // stored negative comes back as it is, so check it before using it as an index.
    int GetTimeline() const { return ReadInt("Timeline"); }
    void SetWorld(int value) { WriteInt("World", value); }
    int GetWorld() const { return ReadInt("World"); }
    // Writes what it is given without comparing it with the stored value, so the caller must see
    // that it does not fall. The words of the key stand in another order than those of the method.
    void SetMaxReachedWorld(int value) { WriteInt("MaxWorldReached", value); }
    int GetMaxReachedWorld() const { return ReadInt("MaxWorldReached"); }
    void SetLevel(int value) { WriteInt("Level", value); }
    int GetLevel() const { return ReadInt("Level"); }
    void SetLastEvolveLevel(int index, int value) { WriteInt({"LastEvolveLevel_", index}, value); }
    int GetLastEvolveLevel(int index) const { return ReadLevel({"LastEvolveLevel_", index}); }
    void SetStartILC(int value) { WriteInt("StartILC", value); }
    int GetStartILC() const { return ReadInt("StartILC"); }
    void SetLastLevelWon(bool value) { WriteBool("LastLevelWon", value); }
    bool IsLastLevelWon() const { return ReadBool("LastLevelWon"); }
    void SetAttemptCount(int value) { WriteInt("AttemptCount", value); }
    int GetAttemptCount() const { return ReadInt("AttemptCount"); }
    // Takes no value: once set, the flag cannot be set back through this pair. The tutorial,
    // feature and funnel flags below work the same way.
    void SetAppRatingDone() { WriteBool("AppRatingDone", true); }
    bool IsAppRatingDone() const { return ReadBool("AppRatingDone"); }
    void SetSpeedMode(int value) { WriteInt("SpeedMode", value); }
    int GetSpeedMode() const { return ReadInt("SpeedMode"); }

    void SetTutoTriggered() { WriteBool("TutoTrigger", true); }
    bool IsTutoTrigger() const { return ReadBool("TutoTrigger"); }
    void SetTutoDone() { WriteBool("TutoDone", true); }
    bool IsTutoDone() const { return ReadBool("TutoDone"); }
    // Nothing separates the prefix from the step, so a step must not be called "Done" or
    // "Trigger": its key would be TutoDone or TutoTrigger, which belong to the flags above.
    void SetTutoStepDone(Text step) { WriteBool({"Tuto", step}, true); }
    bool IsTutoStepDone(Text step) const { return ReadBool({"Tuto", step}); }
    void UnlockFeature(Text key) { WriteBool({"Feature_", key, "_Unlock"}, true); }
    bool IsFeatureUnlocked(Text key) const { return ReadBool({"Feature_", key, "_Unlock"}); }
    void SetFunnelSent(Text step) { WriteBool({"FunnelSent_", step}, true); }
    bool IsFunnelSent(Text step) const { return ReadBool({"FunnelSent_", step}); }

    // Takes an int but is read back as a flag, and only 1 counts as true: after 0 or 2, HasResume
    // answers false.
    void SetResume(int value) { WriteInt("Resume", value); }
    bool HasResume() const { return ReadBool("Resume"); }
    void SetResumeLevel(int value) { WriteInt("Resume_Level", value); }
    int GetResumeLevel() const { return ReadInt("Resume_Level"); }
    void SetResumeWave(int value) { WriteInt("Resume_Wave", value); }
    int GetResumeWave() const { return ReadInt("Resume_Wave"); }
    void SetResumeCardCount(int value) { WriteInt("Resume_Card_Count", value); }
    int GetResumeCardCount() const { return ReadInt("Resume_Card_Count"); }
    // An entry outlives a drop in the count. After a record of five cards and then one of three,
    // entries 3 and 4 still hold the older texts, so a reader must stop at GetResumeCardCount. The
    // grid blocks work alike.
    void SetResumeCard(int index, Text text) { WriteText({"Resume_Card_", index}, text); }
    SavedText GetResumeCard(int index) const { return ReadText({"Resume_Card_", index}); }
    // No count goes with these, so a slot that has become empty must be written too, or its former
    // block would come back on resuming.
    void SetResumeDropSlotBlock(int index, Text text) { WriteText({"Resume_DropSlotBlock_", index}, text); }
    SavedText GetResumeDropSlotBlock(int index) const { return ReadText({"Resume_DropSlotBlock_", index}); }
    void SetResumeGridBlockCount(int value) { WriteInt("Resume_GridBlock_Count", value); }
    int GetResumeGridBlockCount() const { return ReadInt("Resume_GridBlock_Count"); }
    void SetResumeGridBlock(int index, Text text) { WriteText({"Resume_GridBlock_", index}, text); }
    SavedText GetResumeGridBlock(int index) const { return ReadText({"Resume_GridBlock_", index}); }
    void SetResumeILCAmount(int value) { WriteInt("Resume_ILCAmount", value); }
    int GetResumeILCAmount() const { return ReadInt("Resume_ILCAmount"); }
    void SetResumeCardChoiceTokenAmount(int value) { WriteInt("Resume_CardChoiceTokenAmount", value); }
    int GetResumeCardChoiceTokenAmount() const { return ReadInt("Resume_CardChoiceTokenAmount"); }
    void SetResumeILCPriceIndex(int value) { WriteInt("Resume_ILCPriceIndex", value); }
    // Goes through ReadCount and so is never below zero, whereas the two amounts above come back
    // as stored.
    int GetResumeILCPriceIndex() const { return ReadCount("Resume_ILCPriceIndex"); }
    void SetResumeCharacterLife(float value) { WriteFloat("Resume_CharacterLife", value); }
    float GetResumeCharacterLife() const { return ReadFloat("Resume_CharacterLife"); }
    /// Empties the lists and leaves the other values for the next record to overwrite.
    void ClearResume();

    // The key is used bare, with no prefix, so a currency must not share its name with another
    // fact: one called "Level" would overwrite what SetLevel stored.
    void SetCurrency(Text key, int value) { WriteInt(key, value); }
    /// No purchase spends past a balance, so one below zero was never the game's own.
    int GetCurrency(Text key) const { return ReadCount(key); }

    // Fixed weapons, shardable weapons and variant slots each have their own prefix, so the same
    // weapon key can be used in more than one mode without the saves mixing.
    void UnlockWeapon(Text key) { WriteBool({"Weapon_", key, "_Unlock"}, true); }
    bool IsWeaponUnlocked(Text key) const { return ReadBool({"Weapon_", key, "_Unlock"}); }
    void SetWeaponLevel(Text key, int value) { WriteInt({"Weapon_", key, "_Level"}, value); }
    int GetWeaponLevel(Text key) const { return ReadLevel({"Weapon_", key, "_Level"}); }
    void ClearWeaponSave(Text key);
    void UnlockWeaponShardable(Text key) { WriteBool({"WeaponShardable_", key, "_Unlock"}, true); }
    bool IsWeaponShardableUnlocked(Text key) const { return ReadBool({"WeaponShardable_", key, "_Unlock"}); }
    // The "_" between the two numbers keeps the keys apart: without it, world 1 with slot 12 and
    // world 11 with slot 2 would both end in 112.
    void SetWeaponShardableSlot(int world, int slot, Text key) {
        WriteText({"WeaponShardableSlot_", world, "_", slot}, key);
    }
    SavedText GetWeaponShardableSlot(int world, int slot) const {
        return ReadText({"WeaponShardableSlot_", world, "_", slot});
    }
    // Deletes the key instead of writing a text, so that GetWeaponShardableSlot then answers none.
    void ClearWeaponShardableSlot(int world, int slot) { Delete({"WeaponShardableSlot_", world, "_", slot}); }
    // Kept for each world, so a world never played starts at price level 0. Nothing here raises
    // the level after a summon; the caller writes the new one.
    void SetWeaponShardablePriceLevel(int world, int value) { WriteInt({"WeaponShardablePriceLevel_", world}, value); }
    int GetWeaponShardablePriceLevel(int world) const { return ReadLevel({"WeaponShardablePriceLevel_", world}); }
    void SetWeaponShardableOfferProbaLevel(int world, int offer, int value) {
        WriteInt({"WeaponShardableOfferProbaLevel_", world, "_", offer}, value);
    }
    int GetWeaponShardableOfferProbaLevel(int world, int offer) const {
        return ReadLevel({"WeaponShardableOfferProbaLevel_", world, "_", offer});
    }
    void UnlockWeaponVariantSlot(int world, int slot) {
        WriteBool({"WeaponVariantSlot_", world, "_", slot, "_Unlock"}, true);
    }
    bool IsWeaponVariantSlotUnlocked(int world, int slot) const {
        return ReadBool({"WeaponVariantSlot_", world, "_", slot, "_Unlock"});
    }
    // The key names the world and the slot but no variant, so the level stays with the slot
    // whichever variant it holds.
    void SetWeaponVariantSlotLevel(int world, int slot, int value) {
        WriteInt({"WeaponVariantSlot_", world, "_", slot, "_Level"}, value);
    }
    int GetWeaponVariantSlotLevel(int world, int slot) const {
        return ReadLevel({"WeaponVariantSlot_", world, "_", slot, "_Level"});
    }

    void UnlockCharacter(Text hero) { WriteBool({"Character_", hero, "_Unlock"}, true); }
    bool IsCharacterUnlocked(Text hero) const { return ReadBool({"Character_", hero, "_Unlock"}); }
    // Stores the hero's key without checking that the hero is unlocked; none is read back until a
    // first choice is stored.
    void SetCharacterSelection(Text hero) { WriteText("Character_Selection", hero); }
    SavedText GetCharacterSelection() const { return ReadText("Character_Selection"); }
    // The life level belongs to a world's key and not to a hero, so changing hero within a world
    // leaves it as it is.
    void SetCharacterLifeLevel(Text worldKey, int value) { WriteInt({"Character_", worldKey, "_Life"}, value); }
    int GetCharacterLifeLevel(Text worldKey) const { return ReadLevel({"Character_", worldKey, "_Life"}); }
    // Removes only the life level: unlocked heroes, their skills and the selection are kept.
    void ClearCharacterSave(Text worldKey) { Delete({"Character_", worldKey, "_Life"}); }
    void UnlockCharacterSkill(Text hero, Text category, Text skill) {
        WriteBool({"Character_", hero, "_", category, "_", skill, "_Unlock"}, true);
    }
    bool IsCharacterSkillUnlocked(Text hero, Text category, Text skill) const {
        return ReadBool({"Character_", hero, "_", category, "_", skill, "_Unlock"});
    }
    // One choice for each hero and category: a new skill replaces the former one. The skill's
    // unlock flag is a separate key and is not consulted, so the caller checks it first.
    void SetSelectedCharacterSkill(Text hero, Text category, Text skill) {
        WriteText({"Character_", hero, "_", category, "_Selected"}, skill);
    }
    SavedText GetSelectedCharacterSkill(Text hero, Text category) const {
        return ReadText({"Character_", hero, "_", category, "_Selected"});
    }

    void SetPermaCardSlotCount(int value) { WriteInt("PermaCardSlotCount", value); }
    // A save without this key has one slot. The 1 is only for a missing key; a stored 0 is still
    // read as 0.
    int GetPermaCardSlotCount() const { return ReadInt("PermaCardSlotCount", 1); }
    // Neither the slot count nor the card's unlock flag is checked here, and the same card can be
    // written to two slots.
    void SetPermaCardOnSlot(int slot, Text key) { WriteText({"PermaCardSlot_", slot}, key); }
    SavedText GetPermaCardOnSlot(int slot) const { return ReadText({"PermaCardSlot_", slot}); }
    void UnlockPermaCard(Text key) { WriteBool({"PermaCard_", key, "_Unlock"}, true); }
    bool IsPermaCardUnlocked(Text key) const { return ReadBool({"PermaCard_", key, "_Unlock"}); }
    void ClearPermaCard(Text key);
    // The key comes first, with no prefix added, so "Bow" gives Bow_Level. The caller must use the
    // same key for the level, the shard count and ClearShardable, and one that no other kind of
    // shardable item uses.
    void SetShardableLevel(Text key, int value) { WriteInt({key, "_Level"}, value); }
    int GetShardableLevel(Text key) const { return ReadLevel({key, "_Level"}); }
    void SetShardableShardCount(Text key, int value) { WriteInt({key, "_ShardCount"}, value); }
    // Not held to zero or more, unlike a currency: a negative stored count comes back as it is.
    int GetShardableShardCount(Text key) const { return ReadInt({key, "_ShardCount"}); }
    void ClearShardable(Text key);

    void UnlockBlocker(Text key) { WriteBool({"Blocker_", key, "_Unlock"}, true); }
    bool IsBlockerUnlocked(Text key) const { return ReadBool({"Blocker_", key, "_Unlock"}); }
    void ClearBlockerSave(Text key) { Delete({"Blocker_", key, "_Unlock"}); }
    // Independent of the overload without a world: "Gate" in world 2 is Blocker_2_Gate_Unlock, the
    // other Blocker_Gate_Unlock. Unlocking one leaves the other locked, and ClearBlockerSave
    // deletes only the one without a world.
    void UnlockBlocker(Text key, int world) { WriteBool({"Blocker_", world, "_", key, "_Unlock"}, true); }
    bool IsBlockerUnlocked(Text key, int world) const { return ReadBool({"Blocker_", world, "_", key, "_Unlock"}); }

    // The text is stored as given and not parsed here, so the caller settles its format and must
    // cope with none or with a text it cannot read. The weekly reward and daily shop dates are the
    // same.
    void SetDailyQuestDateTime(Text text) { WriteText("DailyQuestDateTime", text); }
    SavedText GetDailyQuestDateTime() const { return ReadText("DailyQuestDateTime"); }
    void SetDailyQuest(int index, Text key) { WriteText({"DailyQuest_", index}, key); }
    SavedText GetDailyQuest(int index) const { return ReadText({"DailyQuest_", index}); }
    // Values are filed under the quest's key and not its index, so they stay when SetDailyQuest
    // puts another quest at that index; RemoveDailyQuestValue takes them away one name at a time.
    void SetDailyQuestInt(Text key, Text name, int value) { WriteInt({"DailyQuest_", key, "_", name}, value); }
    int GetDailyQuestInt(Text key, Text name) const { return ReadInt({"DailyQuest_", key, "_", name}); }
    // Tells a stored 0 from a value that was never stored, which GetDailyQuestInt gives as 0 too.
    bool HasDailyQuestValue(Text key, Text name) const { return Has({"DailyQuest_", key, "_", name}); }
    void RemoveDailyQuestValue(Text key, Text name) { Delete({"DailyQuest_", key, "_", name}); }
    void SetDailyQuestCount(int value) { WriteInt("DailyQuestCount", value); }
    int GetDailyQuestCount() const { return ReadInt("DailyQuestCount"); }
    void SetDailyQuestRerollDone(bool value) { WriteBool("DailyQuestRerollDone", value); }
    bool IsDailyQuestRerollDone() const { return ReadBool("DailyQuestRerollDone"); }
    void SetWeeklyRewardDateTime(Text text) { WriteText("WeeklyRewardDateTime", text); }
    SavedText GetWeeklyRewardDateTime() const { return ReadText("WeeklyRewardDateTime"); }
    void SetWeeklyRewardClaimed(int index, bool value) { WriteBool({"WeeklyRewardClaimed_", index}, value); }
    bool IsWeeklyRewardClaimed(int index) const { return ReadBool({"WeeklyRewardClaimed_", index}); }

    void SetDailyShopDateTime(Text text) { WriteText("DailyShopDateTime", text); }
    SavedText GetDailyShopDateTime() const { return ReadText("DailyShopDateTime"); }
    void SetEvolutiveHCIndex(int value) { WriteInt("EvolutiveHCIndex", value); }
    int GetEvolutiveHCIndex() const { return ReadInt("EvolutiveHCIndex"); }
    void UnlockDailyOfferSystem() { WriteBool("DailyOffer_Unlocked", true); }
    bool IsDailyOfferSystemUnlocked() const { return ReadBool("DailyOffer_Unlocked"); }
    void SetDailyOffer(int index, Text key) { WriteText({"DailyOffer_", index}, key); }
    SavedText GetDailyOffer(int index) const { return ReadText({"DailyOffer_", index}); }
    // Separate from the offer's own key: putting a new offer at an index leaves the old flag in
    // force until it is written as false or ClearDailyOffer removes both.
    void SetDailyOfferValidated(int index, bool value) { WriteBool({"DailyOffer_", index, "_Validated"}, value); }
    bool IsDailyOfferValidated(int index) const { return ReadBool({"DailyOffer_", index, "_Validated"}); }
    void ClearDailyOffer(int index);
    void SetDailyOfferString(Text key, Text name, Text text) { WriteText({"DailyOffer_", key, "_", name}, text); }
    SavedText GetDailyOfferString(Text key, Text name) const { return ReadText({"DailyOffer_", key, "_", name}); }
    // Deletes a single text, so an offer with several must be cleared once for each name.
    void ClearDailyOfferString(Text key, Text name) { Delete({"DailyOffer_", key, "_", name}); }

    void SetWheelOfFortuneLastOpenedTime(LocalTime time);
    /// The midnight that began that day; a day long past when none is stored.
    LocalTime GetWheelOfFortuneLastOpenedTime() const;
    // Not tied to the stored date: a new day does not bring the count back to 0 unless the caller
    // writes it.
    void SetDailyWheelOfFortuneUsageCount(int value) { WriteInt("WheelOfFortune_SpinCount", value); }
    int GetDailyWheelOfFortuneUsageCount() const { return std::max(0, ReadInt("WheelOfFortune_SpinCount")); }
    void IncrementDailyWheelOfFortuneUsageCount();
    void SaveWheelOfFortunePrizePool(const std::vector<int>& prizes);
    // None when no pool is stored and also when the stored text is damaged; the caller cannot tell
    // which, and needs a new pool either way.
    std::optional<std::vector<int>> GetWheelOfFortunePrizePool() const;

    void SetTimedBonusUnlocked(Text key, bool value) { WriteBool({"TimedBonus_", key, "_Unlock"}, value); }
    bool IsTimedBonusUnlocked(Text key) const { return ReadBool({"TimedBonus_", key, "_Unlock"}); }
    void SetTimedBonusActive(Text key, bool value) { WriteBool({"TimedBonus_", key, "_Active"}, value); }
    bool IsTimedBonusActive(Text key) const { return ReadBool({"TimedBonus_", key, "_Active"}); }
    // The time left as last written. Nothing here makes it run down or clears the active flag when
    // it reaches zero; the caller does both.
    void SetTimedBonusRemTime(Text key, float value) { WriteFloat({"TimedBonus_", key, "_RemTime"}, value); }
    float GetTimedBonusRemTime(Text key) const { return ReadFloat({"TimedBonus_", key, "_RemTime"}); }
    void SetTimedBonusLevel(Text key, int value) { WriteInt({"TimedBonus_", key, "_Level"}, value); }
    int GetTimedBonusLevel(Text key) const { return ReadLevel({"TimedBonus_", key, "_Level"}); }

private:
    // SaveKey's constructor is not explicit, so a plain text or a braced list of pieces turns into
    // a key at the call. That is why the methods above can pass {"Weapon_", key, "_Level"}
    // directly.
    static bool Has(const SaveKey& key);
    static void Delete(const SaveKey& key);
    // The default travels as 0 or 1 and the result is compared with 1, so any other stored number,
    // such as 2 or -1, reads as false even where a missing key would read as true.
    static bool ReadBool(const SaveKey& key, bool missing = false) { return ReadInt(key, missing) == 1; }
    static void WriteBool(const SaveKey& key, bool value) { WriteInt(key, value); }
    static int ReadInt(const SaveKey& key, int missing = 0);
    /// Brought into a range that can be counted through and added to, whatever the file holds; a level outside it
    /// is reported.
    static int ReadLevel(const SaveKey& key);
    /// How many of something there have been: none or more.
    static int ReadCount(const SaveKey& key);
    // Applies no range: a level above the highest is handed to the store unchanged, and ReadLevel
    // deals with it when it is next read.
    static void WriteInt(const SaveKey& key, int value);
    // Takes no default, unlike ReadInt: what a missing key gives is left to the store.
    static float ReadFloat(const SaveKey& key);
    static void WriteFloat(const SaveKey& key, float value);
    static SavedText ReadText(const SaveKey& key);
    static void WriteText(const SaveKey& key, Text text);
};

}  // namespace brindlemar
