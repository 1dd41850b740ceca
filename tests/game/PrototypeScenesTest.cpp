/*
 * Opens the small prototype scenes one by one and plays each with drags, taps and keys. Open
 * replaces the running game with one that starts in the named scene, and the tests then compare
 * where objects stand, which of them are active and which sounds were played. Waits on events have
 * a time limit, so a scene that gets stuck fails and does not hang.
 */
#include "battle/hero/CombatUnit_Character.h"
#include "battle/units/CombatManager.h"
#include "battle/units/Teams.h"
#include "engine/content/Content.h"
#include "engine/scene/Scene.h"
#include "run/GameManager.h"
#include "run/board/GridManager.h"
#include "support/GameTest.h"
#include "tools/incrementals/IncrementalData.h"
#include "tools/incrementals/IncrementalManager.h"

namespace brindlemar {
namespace {

using testing::Contains;
using testing::Field;

class PrototypeScenesTest : public GameTest {
protected:
    // The half second lets the scene start up before the first input. The reference returned is
    // valid until the next Open, which destroys the game in place.
    Playtest& Open(std::string scene) {
        Playtest::Settings settings;
        settings.options.scene = std::move(scene);
        m_Game.emplace(std::move(settings)).Wait(0.5f);
        return *m_Game;
    }

    // Dereferences what it finds, so use it for objects that are certain to exist and ask Find
    // itself about those that may be gone.
    static Vec2 PlaceOf(std::string_view object) { return Scenes::Root().Find(object)->Position(); }
};

TEST_F(PrototypeScenesTest, EachControllerMovesItsPlayerUnlessThePressIsOnAWidget) {
    Playtest& game = Open("Controllers");
    const Vec2 swiperAtRest = PlaceOf("Swiper");
    // This drag begins on a widget, so it must not reach the controllers, even though it ends far
    // away from it.
    game.Drag({540, 200}, {900, 1200});
    EXPECT_EQ(PlaceOf("Swiper"), swiperAtRest);

    // 128 screen units make one unit of the scene, with 540, 960 as its origin and y pointing the
    // other way. The press at -128, 0 puts the Tapper at -1, 0, and the release at 52, 256 puts
    // the Follower at 52/128, -2. The Swiper moves one whole unit, however long the drag.
    game.Drag({540 - 128, 960}, {540 + 52, 960 + 256});
    EXPECT_LT(glm::distance(PlaceOf("Tapper"), {-1, 0}), 0.001f);
    EXPECT_LT(glm::distance(PlaceOf("Follower"), {52.f / 128, -2}), 0.001f);
    EXPECT_LT(glm::distance(PlaceOf("Swiper"), swiperAtRest + Vec2{1, 0}), 0.001f);
}

TEST_F(PrototypeScenesTest, OnlyAFreeIncrementalBelowItsMaximumCanBeBought) {
    Playtest& game = Open("Incrementals");
    std::string bought;
    const Subscription watch = IncrementalManager::Instance()->onRefreshIncremental.Subscribe(
        [&bought](const std::string& key, int, bool isPurchase) { bought += isPurchase ? key : ""; });
    // Some of the four buttons are expected to refuse, so the results are dropped. Keys of
    // purchases are strung together, and "Power" alone therefore means one purchase and no second.
    for (int button = 0; button < 4; ++button) std::ignore = game.Tap("IncrementalButton.OnButtonTap", button);
    EXPECT_EQ(bought, "Power");
    for (const char* text : {"LVL 1", "MAX", "+5 damage"}) {
        EXPECT_THAT(Sight::Texts(), Contains(Field(&Sight::SeenText::text, text)));
    }

    const auto& health = Content::Current().Load<IncrementalData>("Incrementals/health");
    EXPECT_EQ(health.GetPrice(2), 23);
    EXPECT_EQ(health.GetFormatedValue(3), "175 life");
}

TEST_F(PrototypeScenesTest, ThePrisonAnswersItsKeysAndItsGateBendsAndBursts) {
    Playtest& game = Open("Prison");
    game.Key("A");
    EXPECT_EQ(GridManager::Instance()->GetGridObjects().size(), 1u);

    const SceneObject& hero = GameManager::Instance()->GetCharacter()->Object();
    // The hero is hidden while the weapon choice is open and returns once it is made.
    game.Key("Z");
    EXPECT_FALSE(hero.IsActive());
    ASSERT_TRUE(game.Tap("CPIWeaponChoiceView.OnChoiceButton", 1));
    EXPECT_TRUE(hero.IsActive());

    // Taken before the gate is hit, as the bar must be seen to move left from here before the gate
    // disappears.
    const float straightBar = PlaceOf("B2").x;
    EXPECT_TRUE(game.WaitUntil([&] { return PlaceOf("B2").x < straightBar; }, 20));
    EXPECT_TRUE(game.WaitUntil([] { return !Scenes::Root().Find("PrisonGate"); }, 20));
    // Sounds are recorded from the start of the game, so one look at the end covers the whole
    // sequence.
    for (const char* sound : {"Prison_Alarm", "Prison_Select", "Prison_GateHit", "Prison_GateExplosion"}) {
        EXPECT_THAT(game.Machine().Sounds(), Contains(Field(&HeadlessPlatform::Sound::name, sound)));
    }
}

TEST_F(PrototypeScenesTest, TheSkirmishStartsOnTheSpaceBarAndItsSentryHoldsItsGround) {
    Playtest& game = Open("Skirmish");
    ASSERT_TRUE(game.Tap("CPICharacterSelectionView.OnButtonTap", 2));
    EXPECT_TRUE(Scenes::Root().Find("Vesper")->IsActive());
    EXPECT_FALSE(Scenes::Root().Find("Bram")->IsActive());
    EXPECT_FALSE(CombatManager::Instance()->HasUnit(kEnemyTeam));

    // Compared exactly after the fight, so even a slight push would fail. Reading the place again
    // also requires that the object is still in the scene.
    const Vec2 post = PlaceOf("Sentry");
    game.Key("Space");
    EXPECT_TRUE(CombatManager::Instance()->HasUnit(kEnemyTeam));
    EXPECT_TRUE(game.WaitUntil([] { return !CombatManager::Instance()->HasUnit(kEnemyTeam); }, 30));
    EXPECT_EQ(PlaceOf("Sentry"), post);
}

}  // namespace
}  // namespace brindlemar
