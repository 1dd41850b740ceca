/*
 * Pins down how SaveManager keeps its data in the platform preferences: the key of each listed
 * fact, the defaults, the limits on what is read, what the clearing calls remove and the wheel's
 * text forms. The fixture reaches the same data by two routes, the manager's accessors and the raw
 * store. The key tests write through an accessor, then check and delete by raw key, while later
 * tests plant raw values and read them through the manager. Saves are found by these strings, so a
 * renamed key would leave existing saves unread even if setter and getter still agreed.
 */
#include "foundation/save/SaveManager.h"
#include "platform/LocalTime.h"
#include "support/EngineTest.h"

namespace brindlemar {
namespace {

using testing::ElementsAre;
using testing::Optional;

// Holds one SaveManager and the preferences behind it. Tests need both, since a round trip through
// the manager alone can't show which key was used.
class SaveManagerTest : public EngineTest {
protected:
    // Runs anew for each test, as gtest builds a fresh fixture every time. The engine is booted
    // with the component type before Spawn names that type in its text.
    SaveManagerTest() {
        BootWith<SaveManager>();
        m_Save = Spawn("SaveManager: {}").Get<SaveManager>();
    }

    /// Writes a fact and expects to read it back, and to find it under that key and no other.
    template <class Setter, class Getter, class Value, class... Where>
    void ExpectFact(const char* key, Setter set, Getter get, Value value, Where... where) {
        // Many calls share the assertions below, so the key in the trace is what tells a failing
        // fact from its neighbours.
        SCOPED_TRACE(key);
        // The value must differ from what an unwritten fact reads as, or the read-back would pass
        // without any write. A failed ASSERT leaves only this helper, so the test goes on with its
        // next fact.
        ASSERT_NE((m_Save->*get)(where...), value);
        // A setter that can be called with the location alone gets no value: UnlockBlocker is
        // called with "A", while SetWeaponLevel gets "A" and then 7. Default arguments don't count
        // through a member pointer, so a setter with a defaulted value takes the other branch.
        if constexpr (std::is_invocable_v<Setter, SaveManager*, Where...>) {
            (m_Save->*set)(where...);
        } else {
            (m_Save->*set)(where..., value);
        }
        EXPECT_EQ((m_Save->*get)(where...), value);
        // Agreement between setter and getter isn't enough; the raw store must hold the literal
        // key too.
        EXPECT_TRUE(m_Store.Has(key));
        // With this one key gone the getter must stop returning the value. That fails if the fact
        // is also kept in a second key or remembered in the manager.
        m_Store.Delete(key);
        EXPECT_NE((m_Save->*get)(where...), value);
    }

    // Bound before the constructor body runs. Tests use it to plant values that the setters would
    // not write, and to see the raw result.
    Preferences& m_Store = m_Platform.GetPreferences();
    // Not owned here; the component belongs to the spawned object.
    SaveManager* m_Save;
};

using S = SaveManager;

// Each value is chosen to differ from the fact's default, which is why most flags are set to true
// and the numbers to 7.
TEST_F(SaveManagerTest, SettingsAndProgressKeepTheirKeys) {
    ExpectFact("VibrationEnabled", &S::SetVibrationEnabled, &S::IsVibrationEnabled, true);
    // Both sound switches read as true when nothing is stored, so only false can show that a write
    // took place.
    ExpectFact("SoundSFXEnabled", &S::SetSoundSFXEnabled, &S::IsSoundSFXEnabled, false);
    ExpectFact("SoundMusicEnabled", &S::SetSoundMusicEnabled, &S::IsSoundMusicEnabled, false);
    ExpectFact("Timeline", &S::SetTimeline, &S::GetTimeline, 7);
    ExpectFact("World", &S::SetWorld, &S::GetWorld, 7);
    // Key and accessor order their words differently, so the key can't be derived from the method
    // name.
    ExpectFact("MaxWorldReached", &S::SetMaxReachedWorld, &S::GetMaxReachedWorld, 7);
    ExpectFact("Level", &S::SetLevel, &S::GetLevel, 7);
    // The trailing 1 is the location. ExpectFact passes it ahead of the value, so the setter
    // receives 1 and then 7, and the 1 ends up in the key.
    ExpectFact("LastEvolveLevel_1", &S::SetLastEvolveLevel, &S::GetLastEvolveLevel, 7, 1);
    ExpectFact("StartILC", &S::SetStartILC, &S::GetStartILC, 7);
    ExpectFact("LastLevelWon", &S::SetLastLevelWon, &S::IsLastLevelWon, true);
    ExpectFact("AttemptCount", &S::SetAttemptCount, &S::GetAttemptCount, 7);
    ExpectFact("AppRatingDone", &S::SetAppRatingDone, &S::IsAppRatingDone, true);
    ExpectFact("SpeedMode", &S::SetSpeedMode, &S::GetSpeedMode, 7);
    ExpectFact("TutoTrigger", &S::SetTutoTriggered, &S::IsTutoTrigger, true);
    ExpectFact("TutoDone", &S::SetTutoDone, &S::IsTutoDone, true);
    // The step's name follows "Tuto" directly, whereas the two keys below set their name off with
    // an underscore.
    ExpectFact("TutoA", &S::SetTutoStepDone, &S::IsTutoStepDone, true, "A");
    ExpectFact("Feature_A_Unlock", &S::UnlockFeature, &S::IsFeatureUnlocked, true, "A");
    ExpectFact("FunnelSent_A", &S::SetFunnelSent, &S::IsFunnelSent, true, "A");
}

TEST_F(SaveManagerTest, RunsAndWeaponsKeepTheirKeys) {
    ExpectFact("Resume", &S::SetResume, &S::HasResume, true);
    ExpectFact("Resume_Level", &S::SetResumeLevel, &S::GetResumeLevel, 7);
    ExpectFact("Resume_Wave", &S::SetResumeWave, &S::GetResumeWave, 7);
    ExpectFact("Resume_Card_Count", &S::SetResumeCardCount, &S::GetResumeCardCount, 7);
    ExpectFact("Resume_Card_1", &S::SetResumeCard, &S::GetResumeCard, "text", 1);
    ExpectFact("Resume_DropSlotBlock_1", &S::SetResumeDropSlotBlock, &S::GetResumeDropSlotBlock, "text", 1);
    ExpectFact("Resume_GridBlock_Count", &S::SetResumeGridBlockCount, &S::GetResumeGridBlockCount, 7);
    ExpectFact("Resume_GridBlock_1", &S::SetResumeGridBlock, &S::GetResumeGridBlock, "text", 1);
    ExpectFact("Resume_ILCAmount", &S::SetResumeILCAmount, &S::GetResumeILCAmount, 7);
    ExpectFact("Resume_CardChoiceTokenAmount", &S::SetResumeCardChoiceTokenAmount, &S::GetResumeCardChoiceTokenAmount,
               7);
    ExpectFact("Resume_ILCPriceIndex", &S::SetResumeILCPriceIndex, &S::GetResumeILCPriceIndex, 7);
    // 0.5 has an exact binary form, so comparing with plain equality holds after a round trip
    // through a float.
    ExpectFact("Resume_CharacterLife", &S::SetResumeCharacterLife, &S::GetResumeCharacterLife, 0.5f);
    ExpectFact("Weapon_A_Unlock", &S::UnlockWeapon, &S::IsWeaponUnlocked, true, "A");
    ExpectFact("Weapon_A_Level", &S::SetWeaponLevel, &S::GetWeaponLevel, 7, "A");
    ExpectFact("WeaponShardable_A_Unlock", &S::UnlockWeaponShardable, &S::IsWeaponShardableUnlocked, true, "A");
    // The two indexes differ on purpose: with 1 and 1, a key built in the wrong order would go
    // unnoticed.
    ExpectFact("WeaponShardableSlot_1_2", &S::SetWeaponShardableSlot, &S::GetWeaponShardableSlot, "text", 1, 2);
    ExpectFact("WeaponShardablePriceLevel_1", &S::SetWeaponShardablePriceLevel, &S::GetWeaponShardablePriceLevel, 7, 1);
    ExpectFact("WeaponShardableOfferProbaLevel_1_2", &S::SetWeaponShardableOfferProbaLevel,
               &S::GetWeaponShardableOfferProbaLevel, 7, 1, 2);
    ExpectFact("WeaponVariantSlot_1_2_Unlock", &S::UnlockWeaponVariantSlot, &S::IsWeaponVariantSlotUnlocked, true, 1,
               2);
    ExpectFact("WeaponVariantSlot_1_2_Level", &S::SetWeaponVariantSlotLevel, &S::GetWeaponVariantSlotLevel, 7, 1, 2);
}

TEST_F(SaveManagerTest, CollectionsAndBonusesKeepTheirKeys) {
    ExpectFact("Character_A_Unlock", &S::UnlockCharacter, &S::IsCharacterUnlocked, true, "A");
    ExpectFact("Character_Selection", &S::SetCharacterSelection, &S::GetCharacterSelection, "text");
    // The stored level's key ends in "Life" alone, without the accessor's "Level".
    ExpectFact("Character_A_Life", &S::SetCharacterLifeLevel, &S::GetCharacterLifeLevel, 7, "A");
    // Three different texts make a swap of any two show up in the key.
    ExpectFact("Character_H_C_S_Unlock", &S::UnlockCharacterSkill, &S::IsCharacterSkillUnlocked, true, "H", "C", "S");
    // The selected text is the value and not part of the key, so each pair of H and C holds one
    // selection and a new one replaces it.
    ExpectFact("Character_H_C_Selected", &S::SetSelectedCharacterSkill, &S::GetSelectedCharacterSkill, "text", "H",
               "C");
    ExpectFact("PermaCardSlotCount", &S::SetPermaCardSlotCount, &S::GetPermaCardSlotCount, 7);
    ExpectFact("PermaCardSlot_1", &S::SetPermaCardOnSlot, &S::GetPermaCardOnSlot, "text", 1);
    ExpectFact("PermaCard_A_Unlock", &S::UnlockPermaCard, &S::IsPermaCardUnlocked, true, "A");
    // Here the caller's name leads the key with no prefix before it, as in the shard count below.
    ExpectFact("A_Level", &S::SetShardableLevel, &S::GetShardableLevel, 7, "A");
    ExpectFact("A_ShardCount", &S::SetShardableShardCount, &S::GetShardableShardCount, 7, "A");
    // UnlockBlocker and IsBlockerUnlocked are overloaded, and a template parameter can't be
    // deduced from an overload set. The casts pick the form that takes a name alone.
    ExpectFact("Blocker_A_Unlock", static_cast<void (S::*)(S::Text)>(&S::UnlockBlocker),
               static_cast<bool (S::*)(S::Text) const>(&S::IsBlockerUnlocked), true, "A");
    // The call passes the name and then the number, but the key has the number first: "A", 1
    // becomes Blocker_1_A_Unlock.
    ExpectFact("Blocker_1_A_Unlock", static_cast<void (S::*)(S::Text, int)>(&S::UnlockBlocker),
               static_cast<bool (S::*)(S::Text, int) const>(&S::IsBlockerUnlocked), true, "A", 1);
    ExpectFact("TimedBonus_A_Unlock", &S::SetTimedBonusUnlocked, &S::IsTimedBonusUnlocked, true, "A");
    ExpectFact("TimedBonus_A_Active", &S::SetTimedBonusActive, &S::IsTimedBonusActive, true, "A");
    ExpectFact("TimedBonus_A_RemTime", &S::SetTimedBonusRemTime, &S::GetTimedBonusRemTime, 0.5f, "A");
    ExpectFact("TimedBonus_A_Level", &S::SetTimedBonusLevel, &S::GetTimedBonusLevel, 7, "A");
}

TEST_F(SaveManagerTest, DailyFeaturesKeepTheirKeys) {
    ExpectFact("DailyQuestDateTime", &S::SetDailyQuestDateTime, &S::GetDailyQuestDateTime, "text");
    ExpectFact("DailyQuest_1", &S::SetDailyQuest, &S::GetDailyQuest, "text", 1);
    ExpectFact("DailyQuest_A_N", &S::SetDailyQuestInt, &S::GetDailyQuestInt, 7, "A", "N");
    ExpectFact("DailyQuestCount", &S::SetDailyQuestCount, &S::GetDailyQuestCount, 7);
    ExpectFact("DailyQuestRerollDone", &S::SetDailyQuestRerollDone, &S::IsDailyQuestRerollDone, true);
    ExpectFact("WeeklyRewardDateTime", &S::SetWeeklyRewardDateTime, &S::GetWeeklyRewardDateTime, "text");
    ExpectFact("WeeklyRewardClaimed_1", &S::SetWeeklyRewardClaimed, &S::IsWeeklyRewardClaimed, true, 1);
    ExpectFact("DailyShopDateTime", &S::SetDailyShopDateTime, &S::GetDailyShopDateTime, "text");
    ExpectFact("EvolutiveHCIndex", &S::SetEvolutiveHCIndex, &S::GetEvolutiveHCIndex, 7);
    ExpectFact("DailyOffer_Unlocked", &S::UnlockDailyOfferSystem, &S::IsDailyOfferSystemUnlocked, true);
    ExpectFact("DailyOffer_1", &S::SetDailyOffer, &S::GetDailyOffer, "text", 1);
    ExpectFact("DailyOffer_1_Validated", &S::SetDailyOfferValidated, &S::IsDailyOfferValidated, true, 1);
    ExpectFact("DailyOffer_A_N", &S::SetDailyOfferString, &S::GetDailyOfferString, "text", "A", "N");
    // The accessors speak of a daily usage count, yet the key is a spin count under the wheel's
    // own prefix.
    ExpectFact("WheelOfFortune_SpinCount", &S::SetDailyWheelOfFortuneUsageCount, &S::GetDailyWheelOfFortuneUsageCount,
               7);
}

// Covers two rules for reading: what an absent key gives, and that a stored flag is true only when
// it is exactly 1.
TEST_F(SaveManagerTest, AFreshInstallHasItsDefaultsAndOnlyOneIsTrue) {
    EXPECT_FALSE(m_Save->IsVibrationEnabled());
    EXPECT_TRUE(m_Save->IsSoundSFXEnabled());
    EXPECT_TRUE(m_Save->IsSoundMusicEnabled());
    EXPECT_EQ(m_Save->GetTimeline(), 0);
    EXPECT_EQ(m_Save->GetWorld(), 0);
    EXPECT_EQ(m_Save->GetLevel(), 0);
    // One slot is there from the start, unlike the other counts here, which begin at 0.
    EXPECT_EQ(m_Save->GetPermaCardSlotCount(), 1);
    EXPECT_FALSE(m_Save->HasResume());
    // An unset selection is nullopt, so callers can tell it from a stored text.
    EXPECT_EQ(m_Save->GetCharacterSelection(), std::nullopt);
    EXPECT_EQ(m_Save->GetWheelOfFortunePrizePool(), std::nullopt);
    // A wheel that was never opened reads as a time before 1971, so a comparison with a
    // present-day date treats the last opening as long past.
    EXPECT_LT(m_Save->GetWheelOfFortuneLastOpenedTime(), *LocalTime::Parse("1971-01-01"));

    // 2 is neither of the values a flag is saved with. SoundMusicEnabled shows the most: its
    // default is true, so reading false proves that 2 is not handled as an absent key.
    for (const char* key : {"TutoDone", "SoundMusicEnabled", "Resume"}) m_Store.SetInt(key, 2);
    EXPECT_FALSE(m_Save->IsTutoDone());
    EXPECT_FALSE(m_Save->IsSoundMusicEnabled());
    EXPECT_FALSE(m_Save->HasResume());
}

// Levels are held within 0 to 9999 on reading, so code that loops up to a level ends after a
// bounded number of steps.
TEST_F(SaveManagerTest, AnAbsurdLevelReadsAsOneThatCanBeCountedThrough) {
    m_Store.SetInt("A_Level", std::numeric_limits<int>::max());
    m_Store.SetInt("Weapon_A_Level", -5);
    // A balance can be found as text or as a float as well as an integer, and the lower limit of 0
    // must hold for each form.
    m_Store.SetString("SoftCurrency", "-5");
    // This lies far outside the range of int. Converting such a float to int is undefined in C++,
    // so the limit has to be applied before any conversion.
    m_Store.SetFloat("HardCurrency", -1e30f);
    EXPECT_EQ(m_Save->GetShardableLevel("A"), 9999);
    EXPECT_EQ(m_Save->GetWeaponLevel("A"), 0);
    EXPECT_EQ(m_Save->GetCurrency("SoftCurrency"), 0);
    EXPECT_EQ(m_Save->GetCurrency("HardCurrency"), 0);
    // The messages come in the order of the reads above, one for each value replaced. For the two
    // currencies only part of the wording is fixed.
    EXPECT_THAT(TakeComplaints(),
                testing::ElementsAre("The saved A_Level, 2147483647, is above 9999; using 9999 until it is saved again",
                                     "The saved Weapon_A_Level, -5, is below 0; using 0 until it is saved again",
                                     testing::HasSubstr("The saved SoftCurrency, the text \"-5\", is below 0"),
                                     testing::HasSubstr("The saved HardCurrency,")));
}

TEST_F(SaveManagerTest, ClearingTakesOnlyItsOwnKeys) {
    // Every key here must be gone at the end. Some normally hold text, but a plain 1 will do,
    // since only their presence is checked.
    const std::vector<const char*> cleared{"Weapon_A_Unlock",        "Weapon_A_Level",   "Character_A_Life",
                                           "PermaCard_A_Unlock",     "A_Unlock",         "A_Level",
                                           "A_ShardCount",           "Blocker_A_Unlock", "DailyOffer_1",
                                           "DailyOffer_1_Validated", "DailyOffer_A_N",   "WeaponShardableSlot_1_2",
                                           "DailyQuest_A_N"};
    for (const char* key : cleared) m_Store.SetInt(key, 1);
    // A near neighbour of Blocker_A_Unlock that must outlive ClearBlockerSave("A").
    m_Save->UnlockBlocker("A", 1);
    m_Save->SetResume(1);
    m_Save->SetResumeWave(4);
    m_Save->SetResumeDropSlotBlock(2, "piece");

    // The store is inspected only after all nine calls, so the test shows what they remove
    // together and not which call took which key.
    m_Save->ClearWeaponSave("A");
    m_Save->ClearCharacterSave("A");
    m_Save->ClearPermaCard("A");
    m_Save->ClearBlockerSave("A");
    m_Save->ClearDailyOffer(1);
    m_Save->ClearDailyOfferString("A", "N");
    m_Save->ClearWeaponShardableSlot(1, 2);
    m_Save->RemoveDailyQuestValue("A", "N");
    m_Save->ClearResume();

    for (const char* key : cleared) EXPECT_FALSE(m_Store.Has(key)) << key;
    EXPECT_TRUE(m_Store.Has("Blocker_1_A_Unlock"));
    EXPECT_FALSE(m_Save->HasResume());
    // ClearResume drops the flag but leaves the wave at 4. A reader must therefore ask HasResume
    // first and not take a stored wave as a sign of a run to resume.
    EXPECT_EQ(m_Save->GetResumeWave(), 4);
    // The blocks in the drop slots do go, so a later run can't pick up the old piece.
    EXPECT_EQ(m_Save->GetResumeDropSlotBlock(2), "");
}

TEST_F(SaveManagerTest, TheWheelsTextsReadBackOrCountAsMissing) {
    m_Save->SaveWheelOfFortunePrizePool({3, 0, 5});
    // Every number is followed by a comma, the last one too. That closing comma is what marks the
    // text as complete.
    EXPECT_EQ(m_Store.GetString("WheelOfFortune_PrizePool"), "3,0,5,");
    EXPECT_THAT(m_Save->GetWheelOfFortunePrizePool(), Optional(ElementsAre(3, 0, 5)));
    m_Save->SaveWheelOfFortunePrizePool({});
    // A saved empty pool comes back as an empty list, distinct from the nullopt of a pool that was
    // never saved or can't be read.
    EXPECT_THAT(m_Save->GetWheelOfFortunePrizePool(), Optional(ElementsAre()));
    m_Save->SetWheelOfFortuneLastOpenedTime(*LocalTime::Parse("2026-03-01 12:30:00"));
    // Only the day is kept, so the half past twelve saved above reads back as the start of that
    // day.
    EXPECT_EQ(m_Store.GetString("WheelOfFortune_Date"), "2026-03-01");
    EXPECT_EQ(m_Save->GetWheelOfFortuneLastOpenedTime(), LocalTime::Parse("2026-03-01"));

    // Each text is tried under both keys. "3,x," has a bad number, "3,0,5" lacks its closing
    // comma, and the last is a day with a time, which LocalTime::Parse accepts but the wheel's
    // date does not.
    for (const char* broken : {"3,x,", "soon", "3,0,5", "2026-03-01 12:30:00"}) {
        m_Store.SetString("WheelOfFortune_PrizePool", broken);
        m_Store.SetString("WheelOfFortune_Date", broken);
        EXPECT_EQ(m_Save->GetWheelOfFortunePrizePool(), std::nullopt) << broken;
        // A default LocalTime is the reading for an unusable date.
        EXPECT_EQ(m_Save->GetWheelOfFortuneLastOpenedTime(), LocalTime()) << broken;
    }
}

}  // namespace
}  // namespace brindlemar
