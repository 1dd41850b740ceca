#pragma once

#include "battle/hero/CombatUnit_Character.h"
#include "battle/weapons/CombatUnit_CharacterWeapon.h"
#include "engine/widgets/Box.h"
#include "foundation/data/weapons/WeaponShardableData.h"
#include "meta/upgrades/UpgradeManager.h"
#include "playtest/bot/Buttons.h"
#include "run/GameManager.h"
#include "support/Blessings.h"
#include "support/GameTest.h"
#include "ui/weapons/WeaponShardableUI.h"

namespace brindlemar {

/// The whole game in a mode with collectible weapons, open on the upgrade tab.
class CollectiblesTest : public GameTest {
protected:
    /// The first level is won, unless `saved` says otherwise.
    void Boot(Saved saved, std::string remoteConfig = {}) {
        saved.emplace("Level", 1);
        GameTest::Boot(saved, std::move(remoteConfig));
    }

    void OpenTab() {
        // Further into the campaign, other features announce themselves first.
        while (Buttons(*m_Game).Dismiss()) m_Game->Wait(1);
        Tap("PreparationView.OnUpgradeButton");
    }

    void RestartOnTab() {
        Restart();
        OpenTab();
    }

    void TapWidget(const WeaponShardableUI& widget) {
        m_Game->Tap(Playtest::FlipY(Vec2(widget.Object().Get<Box>()->WorldCenter())));
        m_Game->Wait(0.4f);
    }

    /// Taps a button that summons and closes the reveal; tells what that cost.
    int Summon(std::string_view handler, int index = 0, GameCurrencyType currency = GameCurrencyType::Soft) {
        const int before = Balance(currency);
        Tap(handler, index);
        m_Revealed = Texts();
        Tap("WeaponShardableUnlockView.OnCloseButton");
        return before - Balance(currency);
    }

    /// Starts a run and tells the keys of the hero's weapons, by slot, having checked that each deals its own damage.
    std::vector<std::string> WeaponsInARun() {
        Tap("PreparationView.OnCombatButton");
        Tap("PanelUI_Combat.OnPlayButton");
        m_Game->Wait(2);
        std::vector<std::string> keys;
        for (const auto& weapon : GameManager::Instance()->GetCharacter()->GetWeapons()) {
            keys.push_back(weapon ? weapon->GetWeaponKey() : "");
            if (weapon) {
                EXPECT_FLOAT_EQ(weapon->GetStat("Damage"), Weapon(keys.back()).GetDamage() * DamageBlessing());
            }
        }
        return keys;
    }

    static const WeaponShardableData& Weapon(std::string_view key) {
        return *UpgradeManager::Instance()->GetWeaponShardable(key);
    }

    /// The texts on show during the last reveal.
    std::vector<std::string> m_Revealed;
};

}  // namespace brindlemar
