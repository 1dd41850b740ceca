/*
 * Works the debug page as a user would, finding rows by title, tapping and typing, and then checks
 * the campaign position, the currencies and the store. Edits to the position are checked after
 * Reload and one step of the game.
 */
#include "engine/scene/Scene.h"
#include "engine/widgets/Label.h"
#include "foundation/data/heroes/CharacterData.h"
#include "foundation/wallet/CurrencyManager.h"
#include "meta/heroes/CharacterManager.h"
#include "run/GameManager.h"
#include "support/GameTest.h"

namespace brindlemar {
namespace {

class DebugPageTest : public GameTest {
protected:
    // Builds the game itself because the debug option has to be set at its creation. F1 must come
    // before any TapRow, which looks the page up and takes the first one found.
    void SetUp() override {
        m_Game.emplace(Playtest::Settings{.options = {.isDebugEnabled = true}});
        m_Game->Key("F1");
        m_Game->Wait(0.5f);
    }
    /// Taps the field or the button of the row with that title.
    void TapRow(std::string_view title) {
        SceneObject& page = Scenes::FindByType("DebugPage").at(0)->Object();
        const std::vector<Label*> labels = page.GetAllBelow<Label>();
        const auto label = std::ranges::find(labels, title, &Label::Text);
        ASSERT_NE(label, labels.end()) << title;
        // The label only gives the height of its row; the field or button is hit at x 800. FlipY
        // converts between the vertical directions of scene and pointer.
        m_Game->Tap(Playtest::FlipY({800, (*label)->Object().Position().y}));
    }

    void Enter(std::string_view title, std::string text) {
        TapRow(title);
        // Clears at most four characters, so a longer entry is not emptied by this.
        for (int i = 0; i < 4; ++i) m_Game->Key("Backspace");
        m_Game->Type(std::move(text));
        m_Game->Key("Return");
    }
};

TEST_F(DebugPageTest, EditsThePositionAndReloadsIntoIt) {
    Enter("Timeline index", "1");
    Enter("Age index", "2");
    Enter("Level index", "7");
    TapRow("Reload");
    m_Game->Step();
    const GameManager& game = *GameManager::Instance();
    EXPECT_EQ(std::tuple(game.GetTimelineIndex(), game.GetWorldIndex(), game.GetLevelIndex()), std::tuple(1, 2, 7));
}

TEST_F(DebugPageTest, APositionOutsideTheCampaignIsBroughtIntoRangeOnReload) {
    Enter("Timeline index", "-3");
    Enter("Age index", "999");
    TapRow("Reload");
    m_Game->Step();
    // One error for each bad index: -3 becomes 0 and 999 becomes the last age, and the corrected
    // age is also what gets saved.
    EXPECT_EQ(m_Game->TakeErrors().size(), 2u);
    const GameManager& game = *GameManager::Instance();
    EXPECT_EQ(game.GetTimelineIndex(), 0);
    EXPECT_EQ(game.GetWorldIndex(), game.GetMaxWorldCount() - 1);
    EXPECT_EQ(Store().GetInt("World"), game.GetWorldIndex());
}

TEST_F(DebugPageTest, GrantsEachCurrencyAndIgnoresWhatIsNoInteger) {
    Enter("Currency amount", "250");
    // Too large for a 32-bit integer, so like the letters after it, it must not become the amount.
    Enter("Currency amount", "99999999999");
    Enter("Currency amount", "abc");
    using enum GameCurrencyType;
    const std::pair<const char*, GameCurrencyType> grants[] = {{"Give ILC", InLevel},
                                                               {"Give SC", Soft},
                                                               {"Give HC", Hard},
                                                               {"Hero Token", HeroToken},
                                                               {"Hero Unlock Card", HeroUnlockCard}};
    for (const auto& [button, type] : grants) {
        const int before = CurrencyManager::Instance()->GetCurrency(type);
        TapRow(button);
        // Deleting "250" digit by digit passed through 2, the last integer that the field held.
        EXPECT_EQ(CurrencyManager::Instance()->GetCurrency(type) - before, 2) << button;
    }
    TapRow("Hero Card");
    // Hero cards are no currency of the wallet; they arrive as shards of the selected hero, who
    // had none.
    EXPECT_EQ(CharacterManager::Instance()->GetSelectedCharacter().GetShardCount(), 2);
}

}  // namespace
}  // namespace brindlemar
