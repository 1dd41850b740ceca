/*
 * Starts the game on a database whose values have unexpected SQLite types, then checks which are
 * read, which are reported and what is left in the file. The rows are put in during a restart, and
 * a separate connection reads them back with their storage class.
 */
#include "foundation/save/SaveManager.h"
#include "foundation/wallet/CurrencyManager.h"
#include "platform/store/Database.h"
#include "run/GameManager.h"
#include "support/GameTest.h"

namespace brindlemar {
namespace {

using testing::HasSubstr;
using testing::UnorderedElementsAre;

/// A save that another version, or a player with a database tool, left with values of other types than the game's.
class SavedValuesTest : public GameTest {
protected:
    Database OpenSave() const { return Database(m_Game->DataFolder() / "prefs.db", Database::Access::ReadWrite); }

    /// As SQLite shows it: "5000.0 real".
    std::string Stored(std::string_view key) const {
        // SQLite's quote() writes the value as an SQL literal and typeof() names its storage
        // class, so a blob can be compared as text. A key without a row leaves the string empty.
        std::string stored;
        OpenSave().Run("SELECT quote(value) || ' ' || typeof(value) FROM prefs WHERE key = ?", {std::string(key)},
                       [&](Database::Row row) { stored = std::get<std::string>(*row[0]); });
        return stored;
    }
};

TEST_F(SavedValuesTest, AValueThatSaysWhatItsKeyHoldsIsReadAndAnyOtherIsReportedAndKeptUntilWritten) {
    Boot();
    m_Game->Restart([this] {
        // The real 5000.0 and the text '3' still say a whole number, so they are read; the blob
        // and 'NaN' do not.
        OpenSave().Run(
            "INSERT OR REPLACE INTO prefs VALUES ('SoftCurrency', 5000.0), ('Level', '3'), "
            "('TimedBonus_DamageUp_RemTime', 900), ('HardCurrency', X'00ff'), ('HeroToken', 'NaN')");
    });
    m_Game->Wait(0.5f);

    EXPECT_EQ(Balance(GameCurrencyType::Soft), 5000);
    EXPECT_EQ(GameManager::Instance()->GetLevelIndex(), 3);
    EXPECT_EQ(SaveManager::Instance()->GetTimedBonusRemTime("DamageUp"), 900);
    EXPECT_EQ(Balance(GameCurrencyType::Hard), 0);
    EXPECT_THAT(m_Game->TakeErrors(),
                UnorderedElementsAre(
                    "The saved HardCurrency, a blob of 2 bytes, is no whole number; using 0 until it is saved again",
                    HasSubstr("The saved HeroToken, the text \"NaN\", is no whole number")));

    // Earning 50 on top of 5000 rewrites that one key, now as an integer. HardCurrency is not
    // written, so its blob has to stay as it was.
    CurrencyManager::Instance()->EarnCurrency(GameCurrencyType::Soft, 50, TrackingCurrencyPlacement::Tuto);
    m_Game->Step();
    EXPECT_EQ(Stored("SoftCurrency"), "5050 integer");
    EXPECT_EQ(Stored("HardCurrency"), "X'00FF' blob");

    // Still there after a clean exit, for the next start to report again.
    Restart();
    EXPECT_EQ(Stored("HardCurrency"), "X'00FF' blob");
    EXPECT_THAT(m_Game->TakeErrors(), UnorderedElementsAre(HasSubstr("HardCurrency"), HasSubstr("HeroToken")));
}

}  // namespace
}  // namespace brindlemar
