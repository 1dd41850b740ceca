/*
 * Starts routines on a component of a spawned object, steps whole frames, and compares the notes
 * they leave in one string, so a single comparison shows both what ran and in which order. The
 * cases cover clocks and time scale, handing back from an awaited routine, stopping from within,
 * deactivation and tweens. A last test, which uses no engine, has an event's handlers change and
 * destroy that event while it is being raised.
 */
#include "engine/routine/Tween.h"
#include "support/EngineTest.h"

namespace brindlemar {
namespace {

using testing::ElementsAre;
using testing::FloatNear;

class RoutineTest : public EngineTest {
protected:
    RoutineTest() {
        BootWith<>();
        m_Owner = &Spawn("{}").Add<Component>();
    }

    // Parameters are taken by value because a coroutine keeps its own copies across a wait; a
    // reference to the caller's temporary would dangle by then.
    Routine NoteAfter(Wait wait, std::string note) {
        co_await wait;
        m_Notes += note;
    }

    Routine DoBetweenWaits(std::function<void()> action) {
        co_await NextFrame();
        action();
        m_Notes += "ran on;";
        co_await NextFrame();
        m_Notes += "woke again;";
    }

    Routine Await(Routine inner) {
        co_await inner;
        m_Notes += "outer;";
    }

    Handle<Component> m_Owner;
    std::string m_Notes;
};

TEST_F(RoutineTest, GameTimeObeysTheScaleAndRealTimeDoesNot) {
    Time::SetScale(0);
    m_Owner->Run(NoteAfter(GameSeconds(1), "game;"));
    m_Owner->Run(NoteAfter(RealSeconds(1), "real;"));
    // Sixty frames make one second. The paused frames add nothing to the game clock, so at scale 2
    // the game wait still needs its full second: 30 frames.
    Frames(59);
    EXPECT_EQ(m_Notes, "");
    Frames(1);
    EXPECT_EQ(m_Notes, "real;");

    Time::SetScale(2);
    Frames(29);
    EXPECT_EQ(m_Notes, "real;");
    Frames(1);
    EXPECT_EQ(m_Notes, "real;game;");
}

TEST_F(RoutineTest, AnAwaitedRoutineHandsBackInTheSameFrameAndTheEndOfTheFrameComesLast) {
    // Started first, yet its note comes last.
    m_Owner->Run(NoteAfter(EndOfFrame(), "end;"));
    m_Owner->Run(Await(NoteAfter(NextFrame(), "inner;")));
    Frames(1);
    EXPECT_EQ(m_Notes, "inner;outer;end;");
}

TEST_F(RoutineTest, OneThatStopsItselfOrDestroysItsOwnerRunsOnToItsNextWait) {
    // Destroying comes last because each round begins by reactivating the same owner.
    const std::function<void()> endings[] = {
        [this] { m_Owner->StopRoutines(); },
        [this] { m_Owner->Object().SetActive(false); },
        [this] { m_Owner->Object().Destroy(); },
    };
    for (const auto& ending : endings) {
        m_Notes.clear();
        m_Owner->Object().SetActive(true);
        const RoutineHandle routine = m_Owner->Run(Await(DoBetweenWaits(ending)));
        Frames(3);
        // Neither "woke again;" nor "outer;" appears, so the routine that was awaiting the stopped
        // one ends with it.
        EXPECT_EQ(m_Notes, "ran on;");
        EXPECT_FALSE(routine.IsRunning());
    }
}

TEST_F(RoutineTest, OnlyThoseStartedToOutliveDeactivationDoAndNoneStartsOnAnInactiveObject) {
    m_Owner->Run(NoteAfter(NextFrame(), "plain;"));
    m_Owner->RunToTheEnd(NoteAfter(NextFrame(), "lasting;"));
    m_Owner->Object().SetActive(false);
    // Refused because the object is inactive at the start, although this way of running outlives a
    // later deactivation.
    m_Owner->RunToTheEnd(NoteAfter(NextFrame(), "late;"));
    m_Owner->Object().SetActive(true);
    Frames(1);
    EXPECT_EQ(m_Notes, "lasting;");
}

TEST_F(RoutineTest, ATweenEndsOnExactlyOneAndWithoutDurationAtOnceEvenWhilePaused) {
    std::vector<float> steps;
    const auto record = [&steps](float t) { steps.push_back(t); };
    Frames(1);
    m_Owner->Run(OverGameTime(2.5f * kFrame, record));
    // One frame is 1 / 2.5 = 0.4 of the duration; the third would reach 1.2 and is held to 1, and
    // the two frames after it record nothing.
    Frames(5);
    EXPECT_THAT(steps, ElementsAre(FloatNear(0.4f, 1e-5f), FloatNear(0.8f, 1e-5f), 1));

    steps.clear();
    Time::SetScale(0);
    Frames(1);
    m_Owner->Run(Await(OverGameTime(0, record)));
    // Checked with no frame in between: the step and the awaiting routine both finish inside Run.
    EXPECT_THAT(steps, ElementsAre(1));
    EXPECT_EQ(m_Notes, "outer;");
}

TEST(EventTest, HandlersMaySubscribeCancelAndDestroyTheRaiser) {
    auto event = std::make_unique<Event<int>>();
    std::string calls;
    Subscription first, second, third, latecomer;
    // The closure goes on using its captures after cancelling itself and destroying the event, so
    // both must leave it alive until it returns. The third handler is still called in this raise;
    // the cancelled second and the newcomer are not.
    first = event->Subscribe([&](int) {
        first.Cancel();
        second.Cancel();
        latecomer = event->Subscribe([&](int) { calls += "latecomer;"; });
        event.reset();
        calls += "first;";
    });
    second = event->Subscribe([&](int) { calls += "second;"; });
    third = event->Subscribe([&](int value) { calls += "third " + std::to_string(value); });

    event->Raise(7);
    EXPECT_EQ(calls, "first;third 7");
}

}  // namespace
}  // namespace brindlemar
