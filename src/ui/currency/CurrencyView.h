#pragma once

#include "foundation/View.h"
#include "ui/currency/CurrencyCounter.h"

namespace brindlemar {

/// The currency bar, which the wallet fills. Screen positions are in fractions of the screen: that of a counter is
/// its amount's, and rewards land on its icon, beside the amount that they then count up.
class CurrencyView : public View<CurrencyView> {
public:
    void Describe(Fields& fields) override;

    void EnableHC(bool enabled) { m_HC->Enable(enabled); }
    void SetHC(std::string_view text) { m_HC->Set(text); }
    Vec2 GetHCScreenPos() const { return m_HC->ScreenPos(); }
    Vec2 GetHCIconScreenPos() const { return m_HC->IconScreenPos(); }

    void EnableSC(bool enabled) { m_SC->Enable(enabled); }
    void SetSC(std::string_view text) { m_SC->Set(text); }
    Vec2 GetSCScreenPos() const { return m_SC->ScreenPos(); }
    Vec2 GetSCIconScreenPos() const { return m_SC->IconScreenPos(); }

    void EnableHeroToken(bool enabled) { m_HeroToken->Enable(enabled); }
    void SetHeroToken(std::string_view text) { m_HeroToken->Set(text); }
    Vec2 GetHeroTokenScreenPos() const { return m_HeroToken->ScreenPos(); }
    Vec2 GetHeroTokenIconScreenPos() const { return m_HeroToken->IconScreenPos(); }

    /// The in-level counter is only seen in a run, so the bar moves to its place there with it.
    void EnableILC(bool enabled);
    void SetILC(std::string_view text) { m_ILC->Set(text); }
    Vec2 GetILCScreenPos() const { return m_ILC->ScreenPos(); }
    Vec2 GetILCIconScreenPos() const { return m_ILC->IconScreenPos(); }

    void EnableCardChoiceToken(bool enabled) { m_CardChoiceToken->Enable(enabled); }
    void SetCardChoiceToken(std::string_view text) { m_CardChoiceToken->Set(text); }
    Vec2 GetCardChoiceTokenScreenPos() const { return m_CardChoiceToken->ScreenPos(); }
    Vec2 GetCardChoiceTokenIconScreenPos() const { return m_CardChoiceToken->IconScreenPos(); }

private:
    void OnWake() override;

    Handle<CurrencyCounter> m_HC;
    Handle<CurrencyCounter> m_SC;
    Handle<CurrencyCounter> m_HeroToken;
    Handle<CurrencyCounter> m_ILC;
    Handle<CurrencyCounter> m_CardChoiceToken;
    Handle<SceneObject> m_Row;
    Handle<SceneObject> m_MenuPlace;
    Handle<SceneObject> m_RunPlace;
};

}  // namespace brindlemar
