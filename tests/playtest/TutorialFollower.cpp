#include "playtest/TutorialFollower.h"

#include "engine/scene/Scene.h"
#include "playtest/Playtest.h"
#include "playtest/Sight.h"
#include "ui/tutorial/TutoHandUI.h"
#include "ui/tutorial/TutoView.h"

namespace brindlemar {
namespace {

constexpr float kSecondsToRead = 0.3f;
constexpr int kFramesToWatchTheHand = 120;
/// Words that wait for what they speak of to be seen, such as silver landing on its counter.
constexpr int kFramesToWaitForWords = 300;

bool TapWhatIsOffered(Playtest& game) {
    for (const Sight::SeenButton& button : Sight::Buttons()) {
        const bool isOfOverlay =
            button.handler == "TutoView.OnValidationButton" || button.handler == "TutoMask.OnButtonTap";
        if (!isOfOverlay || !button.isEnabled || button.isCovered) continue;
        game.Tap(button.point);
        return true;
    }
    return false;
}

/// The hand's longest leap is the one from the end of its move back to the start.
bool CopyTheHand(Playtest& game) {
    const std::vector<TutoHandUI*> hands = TutoView::Instance()->Object().GetAllBelow<TutoHandUI>();
    if (hands.empty()) return false;
    const Handle<TutoHandUI> hand = hands.back();
    Vec2 from = Playtest::FlipY(hand->Object().Position());
    Vec2 to = from;
    for (int frame = 0; frame < kFramesToWatchTheHand; ++frame) {
        const Vec2 before = Playtest::FlipY(hand->Object().Position());
        game.Step();
        const Vec2 after = Playtest::FlipY(hand->Object().Position());
        if (glm::distance(before, after) <= glm::distance(from, to)) continue;
        from = after;
        to = before;
    }
    if (from != to) game.Drag(from, to);
    return from != to;
}

}  // namespace

bool IsTutorialShown() {
    return TutoView::Instance() && TutoView::Instance()->IsVisible();
}

bool FollowTutorial(Playtest& game) {
    if (!IsTutorialShown()) return false;
    for (int frame = 0; TutoView::Instance()->IsHeldBack() && frame < kFramesToWaitForWords; ++frame) game.Step();
    game.Wait(kSecondsToRead);
    return TapWhatIsOffered(game) || CopyTheHand(game);
}

}  // namespace brindlemar
