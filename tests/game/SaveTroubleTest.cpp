/*
 * Checks what the player is told when the save database is damaged or stops taking writes. One
 * test overwrites the database files with junk during a restart and follows the popup until it is
 * closed. The other two watch a banner, and make writes fail through a second connection to the
 * live prefs.db, where a trigger is created and later dropped. Each cause is followed by a short
 * wait, and the errors are then taken, so that a later check meets only new ones. The geometry
 * helpers compare boxes in world space while the banner is up.
 */
#include <fstream>

#include "battle/hero/CombatUnit_Character.h"
#include "engine/Viewport.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Box.h"
#include "foundation/localization/Localization.h"
#include "platform/store/Database.h"
#include "run/GameManager.h"
#include "support/GameTest.h"
#include "ui/currency/CurrencyCounter.h"
#include "ui/currency/CurrencyView.h"
#include "ui/menu/PreparationView.h"
#include "ui/save/SaveTroubleView.h"

namespace brindlemar {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

/// What the game tells of its save: a damaged one found at start-up, and a disk that will not take writes.
class SaveTroubleTest : public GameTest {
protected:
    std::filesystem::path File(std::string_view name) const { return m_Game->DataFolder() / name; }

    // Truncation drops the whole database, and the 14 bytes written in its place do not start with
    // SQLite's header. The stream is a temporary, so the file is flushed and closed before the
    // method returns.
    void Damage(std::string_view name) const { std::ofstream(File(name), std::ios::trunc) << "not a database"; }

    // This is a second connection to the file that the game itself uses. Triggers are stored in
    // the database, so one created here also acts on the game's own writes.
    Database OpenSave() const { return Database(File("prefs.db"), Database::Access::ReadWrite); }

    /// The buttons on show that something covers.
    static std::vector<std::string> Covered() {
        std::vector<std::string> covered;
        for (const Sight::SeenButton& button : Sight::Buttons()) {
            if (button.isCovered) covered.push_back(button.handler);
        }
        return covered;
    }

    /// The currency counters on show that the banner lies over.
    static int CountersUnderTheBanner() {
        // The instance is dereferenced at once, so the banner has to exist; the tests check that
        // it shows before they count.
        const Bounds banner = SaveTroubleView::Instance()->Object().Get<Box>()->WorldBounds();
        int under = 0;
        for (CurrencyCounter* counter : CurrencyView::Instance()->Object().GetAllBelow<CurrencyCounter>()) {
            const Bounds place = counter->Object().Get<Box>()->WorldBounds();
            if (counter->Object().IsActiveInHierarchy() && !banner.Intersection(place).IsEmpty()) ++under;
        }
        return under;
    }

    /// The objects of that name on show that the banner lies over.
    static int UnderTheBanner(std::string_view name) {
        const Bounds banner = SaveTroubleView::Instance()->Object().Get<Box>()->WorldBounds();
        int under = 0;
        // The search starts at the scene root, since the name may belong to any popup. A name that
        // no active box bears also gives 0, so the popup has to be open for the count to mean
        // anything.
        for (Box* box : Scenes::Root().GetAllBelow<Box>()) {
            const bool isNamed = box->Object().Name() == name && box->Object().IsActiveInHierarchy();
            if (isNamed && !banner.Intersection(box->WorldBounds()).IsEmpty()) ++under;
        }
        return under;
    }

    /// The parts of the menu that run from one side of the screen to the other, or fill it, and fall short of that.
    static std::vector<std::string> PartsShortOfTheScreen() {
        const Vec2 screen = Viewport::Size();
        std::vector<std::string> shortfalls;
        for (const char* part : {"Backdrop", "TopBar", "TabBar"}) {
            const Bounds place = PreparationView::Instance()->Object().Find(part)->Get<Box>()->WorldBounds();
            // Only the backdrop must reach the top and bottom too; for the two bars this is true
            // at once. Across the screen half a unit of slack is left, so an edge at 0.4 passes
            // and one at 0.6 is a shortfall.
            const bool fills = std::string_view(part) != "Backdrop" || (place.min.y <= 0 && place.max.y >= screen.y);
            if (place.min.x > 0.5f || place.max.x < screen.x - 0.5f || !fills) shortfalls.emplace_back(part);
        }
        return shortfalls;
    }
};

TEST_F(SaveTroubleTest, ADamagedSaveIsToldOfOnceWhetherOrNotItsGoodCopyServed) {
    struct Case {
        bool isGoodCopyDamaged;
        const char* header;
        const char* caption;
        int coins;
    };
    // With the good copy intact the 500 coins come back; with both files spoiled the game starts
    // from nothing and the balance is 0.
    for (const Case& damage : {Case{false, "save_restored_title", "save_restored_caption", 500},
                               Case{true, "save_lost_title", "save_lost_caption", 0}}) {
        SCOPED_TRACE(damage.header);
        Boot({{"SoftCurrency", 500}});
        m_Game->Restart([&] {
            Damage("prefs.db");
            if (damage.isGoodCopyDamaged) Damage("prefs.db.good");
        });
        m_Game->Wait(0.5f);
        EXPECT_THAT(m_Game->TakeErrors(), ElementsAre(HasSubstr("damaged")));
        EXPECT_TRUE(Shows("InfoPopup"));
        EXPECT_THAT(Texts(), Contains(GetTranslation(damage.header)));
        EXPECT_THAT(Texts(), Contains(GetTranslation(damage.caption)));
        EXPECT_EQ(Balance(GameCurrencyType::Soft), damage.coins);

        // Ended before the player has closed it.
        Restart();
        m_Game->Wait(0.5f);
        // Being shown is not enough to retire the message: until OK is tapped, a restart has to
        // bring it back.
        EXPECT_THAT(Texts(), Contains(GetTranslation(damage.header)));

        Tap("InfoPopup.OnOkButton");
        EXPECT_FALSE(Shows("InfoPopup"));
        // As at the end of every run.
        Scenes::Load("Game");
        m_Game->Wait(1);
        EXPECT_THAT(Texts(), Not(Contains(GetTranslation(damage.header))));
        Restart();
        EXPECT_THAT(Texts(), Not(Contains(GetTranslation(damage.header))));
    }
}

TEST_F(SaveTroubleTest, TheBannerStaysWhileWritesFailAndCoversNoButton) {
    Boot();
    // A clean start gives the baseline, so a button found covered later is the banner's doing.
    ASSERT_THAT(Covered(), ElementsAre());
    // Each insert into prefs now ends in an error while reads still work, which imitates a full
    // disk without filling one.
    OpenSave().Run("CREATE TRIGGER full BEFORE INSERT ON prefs BEGIN SELECT RAISE(FAIL, 'disk full'); END");
    // The value itself is of no interest; it gives the game something to write, so that the
    // failure comes to light.
    Store().SetInt("Probe", 1);
    m_Game->Wait(0.5f);
    EXPECT_THAT(m_Game->TakeErrors(), ElementsAre(HasSubstr("cannot be saved")));
    EXPECT_TRUE(Shows("SaveTroubleView"));
    EXPECT_THAT(Texts(), Contains(GetTranslation("save_failing")));
    for (const char* tab : {"PreparationView.OnUpgradeButton", "PreparationView.OnCombatButton"}) {
        Tap(tab);
        EXPECT_THAT(Covered(), ElementsAre()) << tab;
        EXPECT_EQ(CountersUnderTheBanner(), 0) << tab;
        EXPECT_THAT(PartsShortOfTheScreen(), ElementsAre()) << tab;
    }

    // It follows the game into a run, and out of the scene that a run's end loads.
    Tap("PanelUI_Combat.OnPlayButton");
    m_Game->Wait(3);
    EXPECT_TRUE(Shows("SaveTroubleView"));
    EXPECT_THAT(Covered(), ElementsAre());
    EXPECT_EQ(CountersUnderTheBanner(), 0);
    // Nor does it hide the top of a popup that a run opens.
    Tap("ProgressionView.OnPauseButton");
    Tap("PauseView.OnQuitButton");
    EXPECT_EQ(UnderTheBanner("Ribbon"), 0) << "pause";
    Tap("PauseView.OnReturnNoButton");
    Tap("PauseView.OnResumeButton");
    GameManager::Instance()->GetCharacter()->Die();
    m_Game->Wait(1.5f);
    // Asserted rather than expected, because a view that never opened would also give 0 overlaps
    // below.
    ASSERT_TRUE(Shows("ReviveView"));
    EXPECT_EQ(UnderTheBanner("Ribbon"), 0) << "revive";
    Tap("ReviveView.OnNoThanksButton");
    m_Game->Wait(2.5f);
    ASSERT_TRUE(Shows("EndLevelView"));
    EXPECT_EQ(UnderTheBanner("Emblem"), 0);
    EXPECT_EQ(CountersUnderTheBanner(), 0) << "end";
    Scenes::Load("Game");
    m_Game->Wait(1);
    EXPECT_TRUE(Shows("SaveTroubleView"));

    // The test writes nothing after this, so the game has to find out by itself, within the wait,
    // that saving works again.
    OpenSave().Run("DROP TRIGGER full");
    m_Game->Wait(1.5f);
    EXPECT_FALSE(Shows("SaveTroubleView"));
    EXPECT_THAT(Texts(), Not(Contains(GetTranslation("save_failing"))));
    // The earlier error has been taken already, so an empty list means that the long spell of
    // failing writes was reported just once.
    EXPECT_THAT(m_Game->TakeErrors(), ElementsAre());
}

TEST_F(SaveTroubleTest, WhereOnlyTheGoodCopyIsBehindTheBannerSaysThatProgressIsSaved) {
    Boot();
    m_Game->RestartWithoutRoomForACopy();
    m_Game->Wait(0.5f);
    EXPECT_THAT(m_Game->TakeErrors(), ElementsAre(HasSubstr("Progress is saved all the same")));
    EXPECT_TRUE(Shows("SaveTroubleView"));
    // The two captions exclude each other: here the save itself is still written, and a player
    // told that saving fails would be misled.
    EXPECT_THAT(Texts(), Contains(GetTranslation("save_copy_behind")));
    EXPECT_THAT(Texts(), Not(Contains(GetTranslation("save_failing"))));

    // Once the save itself fails, that is what it says.
    OpenSave().Run("CREATE TRIGGER full BEFORE INSERT ON prefs BEGIN SELECT RAISE(FAIL, 'disk full'); END");
    Store().SetInt("Probe", 1);
    m_Game->Wait(0.5f);
    EXPECT_THAT(m_Game->TakeErrors(), ElementsAre(HasSubstr("cannot be saved")));
    // The graver trouble replaces the milder caption in the banner that is already up.
    EXPECT_THAT(Texts(), Contains(GetTranslation("save_failing")));
    EXPECT_THAT(Texts(), Not(Contains(GetTranslation("save_copy_behind"))));
    OpenSave().Run("DROP TRIGGER full");
    m_Game->Wait(1.5f);
    EXPECT_THAT(m_Game->TakeErrors(), ElementsAre());
}

}  // namespace
}  // namespace brindlemar
