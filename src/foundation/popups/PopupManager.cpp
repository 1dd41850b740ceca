/*
 * Shows popups one at a time from a queue. Each entry carries a function that fills and shows a
 * shared popup, so its contents are set only when its turn comes. The entry stays at the front
 * while its popup is open; hiding the popup runs the entry's callback, removes it and shows the
 * next. An entry that does not wait for closing is removed as soon as it has been shown.
 */
#include "foundation/popups/PopupManager.h"

#include "engine/content/Fields.h"
#include "ui/bonuses/BenedictionPopup.h"
#include "ui/permacards/PermaCardUnlockUI.h"
#include "ui/popups/CurrencyEarnUI.h"
#include "ui/popups/FeatureUnlockUI.h"
#include "ui/popups/InfoPopup.h"

namespace brindlemar {
namespace {

void ShowInfo(std::optional<std::string_view> header, std::string_view description) {
    InfoPopup& popup = *InfoPopup::Instance();
    // Set either way, because the popup is shared and may still have the header state of the one
    // before. Show comes last, when the contents are complete.
    popup.EnableHeader(header.has_value());
    if (header) popup.SetHeaderText(*header);
    popup.SetDescText(description);
    popup.Show();
}

}  // namespace

void PopupManager::Describe(Fields& fields) {
    fields("featureUnlockUIPrefab", m_FeatureUnlockUIPrefab);
    fields("permaCardUnlockUIPrefab", m_PermaCardUnlockUIPrefab);
    fields("permaCardUnlockUIOffset", m_PermaCardUnlockUIOffset);
    fields("currencyEarnUIPrefab", m_CurrencyEarnUIPrefab);
}

void PopupManager::RegisterBenedictionPopup(PendingBenedictionPopup pending) {
    // Captures a copy, since the popup may be shown long after the caller's data is gone.
    RegisterPopup<BenedictionPopup>(PopupType::BENEDICTION_POPUP, PopupWait::ForClose, [pending] {
        BenedictionPopup& popup = *BenedictionPopup::Instance();
        popup.SetHeaderText(pending.m_HeaderText);
        popup.SetBackColor(pending.m_BackColor);
        popup.EnableCloseButton(pending.m_EnableCloseButton);
        popup.EnableNoThanksButton(pending.m_EnableNoThanksButton);
        popup.Show();
    });
}

void PopupManager::RegisterFeatureUnlockPopup(std::string header, std::string description, Sprite icon) {
    const PendingFeatureUnlockPopup pending{std::move(header), std::move(description), icon};
    RegisterPopup<InfoPopup>(PopupType::FEATURE_UNLOCK, PopupWait::ForClose, [this, pending] {
        // The content is created and filled before ShowInfo makes the popup visible. The prefab is
        // read from the manager at that time, not at registration.
        InfoPopup::Instance()->SetContent(m_FeatureUnlockUIPrefab)->Init(pending.m_Icon);
        ShowInfo(pending.m_HeaderText, pending.m_DescText);
    });
}

void PopupManager::RegisterPermaCardUnlockPopup(std::string header, std::string description,
                                                const PermaCardData& card) {
    // Only the address of the card is kept, so the card must outlive the wait in the queue.
    const PendingPermaCardUnlockPopup pending{std::move(header), std::move(description), &card};
    RegisterPopup<InfoPopup>(PopupType::CARD_UNLOCK, PopupWait::ForClose, [this, pending] {
        InfoPopup::Instance()
            ->SetContent(m_PermaCardUnlockUIPrefab, m_PermaCardUnlockUIOffset)
            ->Init(*pending.m_PermaCardData);
        ShowInfo(pending.m_HeaderText, pending.m_DescText);
    });
}

void PopupManager::RegisterCurrencyEarnPopup(std::string description, Sprite currencyIcon, int amount, Sprite subIcon) {
    const PendingCurrencyEarnPopup pending{std::move(description), currencyIcon, amount, subIcon};
    RegisterPopup<InfoPopup>(PopupType::CURRENCY_EARN, PopupWait::ForClose, [this, pending] {
        InfoPopup::Instance()
            ->SetContent(m_CurrencyEarnUIPrefab)
            ->Init(pending.m_CurrencyIcon, pending.m_CurrencyAmount, pending.m_SubIcon);
        // Without a header, ShowInfo switches the header off.
        ShowInfo(std::nullopt, pending.m_DescText);
    });
}

void PopupManager::RegisterSaveRecoveryPopup(std::string header, std::string description, Template<SceneObject> content,
                                             std::function<void()> onClosed) {
    const auto show = [header = std::move(header), description = std::move(description), content] {
        InfoPopup::Instance()->SetContent(content);
        ShowInfo(header, description);
    };
    // Built by hand because this entry also carries a callback for its closing. The true makes the
    // queue wait until InfoPopup hides.
    Enqueue({PopupType::SAVE_RECOVERY, true, show, &InfoPopup::onHide, std::move(onClosed)});
}

void PopupManager::Enqueue(PendingPopup popup) {
    // Asked before the push, so that the new entry cannot count as the one on display.
    const bool wasIdle = !IsDisplayingPopup();
    m_PendingPopups.push_back(std::move(popup));
    if (wasIdle) ShowNextPopup();
}

// The queue must not be empty.
void PopupManager::ShowNextPopup() {
    const PendingPopup popup = m_PendingPopups.front();  // a copy, since a listener may move the queue on
    m_LastShown = popup.m_Type;
    popup.m_Show();
    // Subscribed before the event below, so that a listener that closes the popup at once is still
    // noticed.
    if (popup.m_WaitClose) m_CloseSubscription = popup.m_OnHide->Subscribe(this, &PopupManager::OnPopupHidden);
    onPopupDisplay.Raise(popup.m_Type, true, false);
    if (!popup.m_WaitClose) MoveToNextPopup();
}

void PopupManager::OnPopupHidden() {
    // Comes before MoveToNextPopup, which may store the next popup's subscription in the same
    // member; cancelling later would drop that one.
    m_CloseSubscription.Cancel();
    // The closed popup is still at the front while its callback runs. The callback is copied out
    // first, so it does not depend on its entry.
    if (const std::function<void()> onClosed = m_PendingPopups.front().m_OnClosed) onClosed();
    MoveToNextPopup();
}

void PopupManager::MoveToNextPopup() {
    m_PendingPopups.pop_front();
    // Taken before the next popup is shown, as entries that do not wait can empty the queue within
    // that call. A lone popup raises true, false when it is shown and false, true when it closes.
    const bool isQueueEmpty = m_PendingPopups.empty();
    if (!isQueueEmpty) ShowNextPopup();
    onPopupDisplay.Raise(m_LastShown, false, isQueueEmpty);
}

}  // namespace brindlemar
