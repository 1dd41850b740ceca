#pragma once

#include <map>

#include <gmock/gmock.h>

#include "battle/hero/CombatUnit_Character.h"
#include "battle/weapons/CombatUnit_CharacterWeapon.h"
#include "engine/widgets/Box.h"
#include "foundation/data/weapons/WeaponShardableData.h"
#include "foundation/wallet/CurrencyManager.h"
#include "meta/upgrades/UpgradeManager.h"
#include "playtest/Playtest.h"
#include "playtest/Sight.h"
#include "playtest/bot/Buttons.h"
#include "run/GameManager.h"
#include "support/Blessings.h"
#include "ui/weapons/WeaponShardableUI.h"

namespace brindlemar {

/// The whole game in a mode with collectible weapons, open on the upgrade tab.
class CollectiblesTest : public testing::Test {
protected:
    using Progress = std::map<std::string, int>;

    /// The first level is won and the tutorial done, unless `progress` says otherwise.
    void Boot(std::string remoteConfig, Progress progress, const std::map<std::string, std::string>& texts = {}) {
        progress.insert({{"TutoTrigger", 1},
                         {"TutoDone", 1},
                         {"TutoUpgrade", 1},
                         {"TutoEvolution", 1},
                         {"TutoEquipWeaponShardable", 1},
                         {"Level", 1}});
        const auto prepare = [&](Preferences& saved) {
            for (const auto& [key, value] : progress) saved.SetInt(key, value);
            for (const auto& [key, text] : texts) saved.SetString(key, text);
        };
        m_Game.emplace(Playtest::Settings{.remoteConfig = std::move(remoteConfig), .prepare = prepare});
        m_Game->Wait(0.5f);
    }

    void OpenTab() {
        // Further into the campaign, other features announce themselves first.
        while (Buttons(*m_Game).Dismiss()) m_Game->Wait(1);
        Tap("PreparationView.OnUpgradeButton");
    }

    void Restart() {
        m_Game->Restart();
        m_Game->Wait(0.5f);
        OpenTab();
    }

    void Tap(std::string_view handler, int index = 0) {
        EXPECT_TRUE(m_Game->Tap(handler, index)) << handler;
        m_Game->Wait(0.4f);
    }

    void TapWidget(const WeaponShardableUI& widget) {
        m_Game->Tap(Playtest::FlipY(Vec2(widget.Object().Get<Box>()->WorldCenter())));
        m_Game->Wait(0.4f);
    }

    /// Taps a button that summons and closes the reveal; tells what that cost.
    int Summon(std::string_view handler, int index = 0, GameCurrencyType currency = GameCurrencyType::Soft) {
        const int before = CurrencyManager::Instance()->GetCurrency(currency);
        Tap(handler, index);
        m_Revealed = Texts();
        Tap("WeaponShardableUnlockView.OnCloseButton");
        return before - CurrencyManager::Instance()->GetCurrency(currency);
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

    static std::vector<std::string> Texts() {
        std::vector<std::string> texts;
        for (const auto& seen : Sight::Texts()) texts.push_back(seen.text);
        return texts;
    }

    static std::vector<bool> Enabled(std::string_view handler) {
        std::vector<bool> enabled;
        for (const auto& button : Sight::Buttons()) {
            if (button.handler == handler) enabled.push_back(button.isEnabled);
        }
        return enabled;
    }

    void TearDown() override { EXPECT_THAT(m_Game->TakeErrors(), testing::IsEmpty()); }

    std::optional<Playtest> m_Game;
    /// The texts on show during the last reveal.
    std::vector<std::string> m_Revealed;
};

}  // namespace brindlemar
