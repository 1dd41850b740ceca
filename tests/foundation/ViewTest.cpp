/*
 * Tests how a view finds its instance and how it fades, through a Poster that sits beside a
 * FadeGroup on one object. The fixture appends a word to m_Events for each show, hide and finished
 * transition, so one string comparison checks both the number and the order of the events.
 */
#include "engine/widgets/FadeGroup.h"
#include "foundation/View.h"
#include "support/EngineTest.h"

namespace brindlemar {
namespace {

class Poster : public View<Poster> {};

class ViewTest : public EngineTest {
protected:
    ViewTest() { BootWith<Poster, FadeGroup>(); }

    SceneObject& SpawnPoster() { return Spawn("{Poster: {}, FadeGroup: {}}"); }

    // Declared before the subscriptions, so it is destroyed after them and their callbacks cannot
    // write to a dead string.
    std::string m_Events;
    Subscription m_Shows = Poster::onShow.Subscribe([this] { m_Events += "show;"; });
    Subscription m_Hides = Poster::onHide.Subscribe([this] { m_Events += "hide;"; });
    Subscription m_Ends = Poster::onTransitionFinished.Subscribe([this] { m_Events += "end;"; });
};

TEST_F(ViewTest, TheInstanceIsFoundWhileInactiveAndSoughtAgainOnceItIsGone) {
    EXPECT_FALSE(Poster::Instance());
    SceneObject& first = SpawnPoster();
    SceneObject& second = SpawnPoster();
    EXPECT_EQ(&Poster::Instance()->Object(), &first);
    EXPECT_EQ(&Poster::Instance()->Object(), &first);
    EXPECT_THAT(TakeComplaints(),
                testing::ElementsAre("There is more than one manager of this type in this scene : Poster"));

    first.Destroy();
    Frames(1);
    EXPECT_EQ(&Poster::Instance()->Object(), &second);
}

TEST_F(ViewTest, FadesInWhilePausedAndRaisesItsEventsEveryTime) {
    const SceneObject& object = SpawnPoster();
    const FadeGroup& group = *object.Get<FadeGroup>();
    EXPECT_FALSE(object.IsActive());
    Time::SetScale(0);

    // The view is already inactive: Hide raises its event, but no "end;" follows from it.
    Poster::Instance()->Hide();
    Poster::Instance()->Show();
    Poster::Instance()->Show();
    EXPECT_TRUE(group.IsInteractable());
    Seconds(0.15f);
    // Half the opacity after 0.15 s puts the whole fade at about 0.3 s, on a clock that a time
    // scale of 0 does not stop.
    EXPECT_NEAR(group.Opacity(), 0.5f, 0.01f);
    Seconds(0.2f);
    EXPECT_EQ(group.Opacity(), 1);
    EXPECT_EQ(m_Events, "hide;show;show;end;");
}

TEST_F(ViewTest, HidingRightAfterShowingFinishesBothFadesAndEndsHidden) {
    const SceneObject& object = SpawnPoster();
    Poster::Instance()->Show();
    Frames(3);
    Poster::Instance()->Hide();
    EXPECT_FALSE(object.Get<FadeGroup>()->BlocksPointer());
    Seconds(0.5f);
    EXPECT_FALSE(object.IsActive());
    // The fade in was interrupted after three frames, yet its end is still reported, after
    // "hide;".
    EXPECT_EQ(m_Events, "show;hide;end;end;");
}

}  // namespace
}  // namespace brindlemar
