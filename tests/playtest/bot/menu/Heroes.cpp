#include "engine/math/Numbers.h"
#include "foundation/wallet/CurrencyManager.h"
#include "playtest/bot/menu/Errands.h"
#include "playtest/bot/menu/MenuHand.h"

namespace brindlemar {
namespace {

constexpr std::string_view kCategory = "CharacterCategoryUI.OnButtonTap";

/// The category opens on the skill in use, or else on its first, so that each category gets one skill.
void BuySkills(MenuHand& hand) {
    if (!hand.Tap("PanelUI_Character.OnSkillButton")) return;
    for (int category = 0; category < Count(MenuHand::Find(kCategory)); ++category) {
        if (hand.Tap(kCategory, category)) hand.Tap("CharacterSkillPopup.OnSkillBuyButton");
    }
}

bool LevelUp(MenuHand& hand) {
    const auto tokens = [] { return CurrencyManager::Instance()->GetCurrency(GameCurrencyType::HeroToken); };
    if (tokens() == 0 || !hand.OpenTab("PreparationView.OnCharacterButton")) return false;
    while (hand.Tap("PanelUI_Character.OnUpgradeButton")) hand.ClosePopups();
    return true;
}

}  // namespace

void LevelHero(MenuHand& hand) {
    LevelUp(hand);
}

void TrainHero(MenuHand& hand) {
    if (LevelUp(hand)) BuySkills(hand);
}

}  // namespace brindlemar
