#include "ui/save/SaveTroubleWatch.h"

#include "engine/Device.h"
#include "engine/Viewport.h"
#include "engine/content/Fields.h"
#include "engine/widgets/Box.h"
#include "run/FSMManager.h"
#include "ui/currency/CurrencyView.h"
#include "ui/menu/MenuBackdrop.h"
#include "ui/menu/PreparationView.h"
#include "ui/save/SaveTroubleView.h"

namespace brindlemar {
namespace {

/// Shrinks a screen into what lies below that much room at the top. It is laid out on a box as tall as before, or as
/// tall as a screen may be if that is shorter, and as much wider as it takes to keep the screen's width once shrunk:
/// squeezing its layout would push its panels into each other, and shrinking it as it stands would leave strips down
/// its sides where the scene behind shows. The menu's landscape stays just as it was, over the whole screen.
void LeaveRoomAtTop(Component* screen, float room) {
    if (!screen) return;
    const Vec2 size = Viewport::Size();
    const float scale = std::min(1.f, (size.y - room) / ViewportFit::kDesignHeight);
    const Vec2 grown = (Vec2(size.x, size.y - room) / scale - size) / 2.f;
    Box& box = *screen->Object().Get<Box>();
    box.SetMargin({.left = -grown.x, .top = -grown.y, .right = -grown.x, .bottom = -grown.y});
    box.SetAnchoredPosition({0, -room / 2});
    screen->Object().SetLocalScale(Vec3(scale));
    for (MenuBackdrop* backdrop : screen->Object().GetAllBelow<MenuBackdrop>()) {
        backdrop->Object().Get<Box>()->SetAnchoredPosition({0, room / 2 / scale});
        backdrop->Object().SetLocalScale(Vec3(1 / scale));
    }
}

}  // namespace

void SaveTroubleWatch::Describe(Fields& fields) {
    fields("banner", m_Banner);
    fields("failingText", m_FailingText);
    fields("behindText", m_BehindText);
    fields("menuAt", m_MenuAt);
    fields("runAt", m_RunAt);
    fields("endAt", m_EndAt);
    fields("menuRoom", m_MenuRoom);
}

void SaveTroubleWatch::OnFrame() {
    const Preferences& store = Device::Store();
    // Where the save itself is written, only the copy that stands in for it is behind, which is all it says then.
    const bool isBehind = !store.IsFailing() && store.IsGoodCopyBehind();
    const bool isShown = store.IsFailing() || isBehind;
    // A scene without phases, such as the one that boots the game, has only the menu's top bar to keep clear of.
    const Handle<FSMManager> phases = FSMManager::Instance();
    Place(phases ? phases->CurrentPhase() : GamePhase::PREPARATION, isShown);
    if (m_BehindText->IsActive() != isBehind) {
        m_FailingText->SetActive(!isBehind);
        m_BehindText->SetActive(isBehind);
    }

    if (isShown == m_Banner->IsVisible()) return;
    if (isShown) {
        m_Banner->Show();
    } else {
        m_Banner->Hide();
    }
}

void SaveTroubleWatch::Place(GamePhase phase, bool isFailing) {
    // Every tab of the menu is full up to its top bar, so there the banner goes above the bar and the menu steps back.
    // In a run it lies under the run's counters, and once the run is over it takes the place of the run's top bar,
    // which the end screens put away, and leaves theirs the room below.
    const bool inMenu = phase == GamePhase::PREPARATION;
    const float room = inMenu && isFailing ? m_MenuRoom : 0;
    const float height = Viewport::Size().y;
    if (m_PlacedFor == phase && m_Room == room && m_Height == height) return;
    m_PlacedFor = phase;
    m_Room = room;
    m_Height = height;
    m_Banner->Object().Get<Box>()->SetAnchoredPosition(inMenu                     ? m_MenuAt
                                                       : phase == GamePhase::GAME ? m_RunAt
                                                                                  : m_EndAt);
    LeaveRoomAtTop(PreparationView::Instance(), room);
    LeaveRoomAtTop(CurrencyView::Instance(), room);
}

}  // namespace brindlemar
