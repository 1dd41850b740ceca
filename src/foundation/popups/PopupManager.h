#pragma once

#include <deque>
#include <functional>
#include <string>

#include "engine/content/Template.h"
#include "engine/math/Color.h"
#include "engine/render/Sprite.h"
#include "foundation/SingletonMB.h"

namespace brindlemar {

class CurrencyEarnUI;
class FeatureUnlockUI;
class PermaCardData;
class PermaCardUnlockUI;

enum class PopupType {
    FEATURE_UNLOCK,
    CARD_UNLOCK,
    CURRENCY_EARN,
    BENEDICTION_POPUP,
    WHEEL_OF_FORTUNE_POPUP,
    DAILY_QUESTS_POPUP,
    EVOLVE,
    RESUME_POPUP,
    SAVE_RECOVERY,
};

/// Whether a popup holds the queue until it is closed, or lets the next one open over it.
enum class PopupWait { ForClose, No };

/// Shows popups one after the other, in the order they were asked for.
class PopupManager : public SingletonMB<PopupManager> {
public:
    struct PendingBenedictionPopup {
        std::string m_HeaderText;
        Color m_BackColor;
        bool m_EnableCloseButton;
        bool m_EnableNoThanksButton;
    };

    void Describe(Fields& fields) override;

    /// Queues the view `Popup`. When its turn comes, `show` fills it in and shows it.
    template <class Popup>
    void RegisterPopup(PopupType type, PopupWait wait, std::function<void()> show = {}) {
        if (!show) show = &JustShow<Popup>;
        Enqueue({type, wait == PopupWait::ForClose, std::move(show), &Popup::onHide});
    }

    void RegisterBenedictionPopup(PendingBenedictionPopup pending);
    void RegisterFeatureUnlockPopup(std::string header, std::string description, Sprite icon);
    void RegisterPermaCardUnlockPopup(std::string header, std::string description, const PermaCardData& card);
    void RegisterCurrencyEarnPopup(std::string description, Sprite currencyIcon, int amount, Sprite subIcon = {});
    /// `onClosed` runs once the player has closed it.
    void RegisterSaveRecoveryPopup(std::string header, std::string description, Template<SceneObject> content,
                                   std::function<void()> onClosed);

    bool IsDisplayingPopup() const { return !m_PendingPopups.empty(); }

    /// The type, whether it was just displayed, and whether the queue has run empty. When one popup follows another,
    /// both reports carry the new one's type.
    Event<PopupType, bool, bool> onPopupDisplay;

private:
    struct PendingPopup {
        PopupType m_Type;
        bool m_WaitClose;
        std::function<void()> m_Show;
        Event<>* m_OnHide;
        std::function<void()> m_OnClosed;
    };

    struct PendingFeatureUnlockPopup {
        std::string m_HeaderText;
        std::string m_DescText;
        Sprite m_Icon;
    };

    struct PendingPermaCardUnlockPopup {
        std::string m_HeaderText;
        std::string m_DescText;
        const PermaCardData* m_PermaCardData;
    };

    struct PendingCurrencyEarnPopup {
        std::string m_DescText;
        Sprite m_CurrencyIcon;
        int m_CurrencyAmount;
        /// May be empty.
        Sprite m_SubIcon;
    };

    template <class Popup>
    static void JustShow() {
        Popup::Instance()->Show();
    }

    void Enqueue(PendingPopup popup);
    void ShowNextPopup();
    void OnPopupHidden();
    void MoveToNextPopup();

    Template<FeatureUnlockUI> m_FeatureUnlockUIPrefab;
    Template<PermaCardUnlockUI> m_PermaCardUnlockUIPrefab;
    Vec2 m_PermaCardUnlockUIOffset;
    Template<CurrencyEarnUI> m_CurrencyEarnUIPrefab;
    /// The one on display stays at the front.
    std::deque<PendingPopup> m_PendingPopups;
    PopupType m_LastShown{};
    Subscription m_CloseSubscription;
};

}  // namespace brindlemar
