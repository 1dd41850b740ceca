/*
 * Fills the game's debug page with fields that edit the saved position and an amount, and with
 * buttons that grant that amount. The singletons are looked up when a field or button is used, not
 * when the page is built, and nothing happens if one is absent. Several callbacks hold this
 * component's pointer, so it must outlive the rows it fills.
 */
#include "tools/debug/ZTavikCustomDebugger.h"

#include "engine/scene/Scene.h"
#include "engine/text/Strings.h"
#include "foundation/data/heroes/CharacterData.h"
#include "foundation/save/SaveManager.h"
#include "foundation/wallet/CurrencyManager.h"
#include "meta/heroes/CharacterManager.h"
#include "services/screens/DebugPage.h"

namespace brindlemar {

namespace {

/// Text that is no integer changes nothing.
void AddNumberField(DebugPage& screen, std::string_view title, std::function<int()> get, std::function<void(int)> set) {
    // Runs on every edit, not at the end of typing: entering 120 sets 1, then 12, then 120.
    const auto onChanged = [set](const std::string& text) {
        if (const std::optional<int> number = ParseInt(text)) set(*number);
    };
    screen.InputField(title, title, onChanged, [get] { return std::to_string(get()); });
}

// Takes the getter and setter as member pointers, so that one function serves all three indices.
// With no save store the field shows 0 and edits are dropped.
void AddSavedIndex(DebugPage& screen, std::string_view name, int (SaveManager::*get)() const,
                   void (SaveManager::*set)(int)) {
    screen.Label(name);
    // The page outlives scenes, and not every scene has a save store.
    const auto read = [get] { return SaveManager::Instance() ? (*SaveManager::Instance().*get)() : 0; };
    const auto write = [set](int index) {
        if (SaveManager* save = SaveManager::Instance()) (save->*set)(index);
    };
    AddNumberField(screen, std::string(name) + " index", read, write);
}

}  // namespace

void ZTavikCustomDebugger::SetupScreen(DebugPage& screen) {
    AddSavedIndex(screen, "Timeline", &SaveManager::GetTimeline, &SaveManager::SetTimeline);
    // What the page calls the age is the world in the save store.
    AddSavedIndex(screen, "Age", &SaveManager::GetWorld, &SaveManager::SetWorld);
    AddSavedIndex(screen, "Level", &SaveManager::GetLevel, &SaveManager::SetLevel);
    screen.Button("Reload", [] { Scenes::Load("Game"); });

    screen.Label("Currency");
    // The amount lives only in this component and is not written to the save.
    AddNumberField(
        screen, "Currency amount", [this] { return m_CurrencyAmount; },
        [this](int amount) { m_CurrencyAmount = amount; });
    AddGrantButtons(screen);
}

void ZTavikCustomDebugger::AddGrantButtons(DebugPage& screen) {
    const auto grant = [this](GameCurrencyType type) {
        // The type is fixed when the button is made, but the amount is read at the tap, so a later
        // edit of the field counts.
        return [this, type] {
            CurrencyManager* wallet = CurrencyManager::Instance();
            if (wallet) wallet->EarnCurrency(type, m_CurrencyAmount, TrackingCurrencyPlacement::Cheat);
        };
    };
    screen.Button("Give ILC", grant(GameCurrencyType::InLevel));
    screen.Button("Give SC", grant(GameCurrencyType::Soft));
    screen.Button("Give HC", grant(GameCurrencyType::Hard));
    screen.Button("Hero Card", [this] {
        CharacterManager* heroes = CharacterManager::Instance();
        // Hero cards go through the character manager rather than the wallet, to whichever hero is
        // selected at the time of the tap.
        if (heroes) heroes->GiveHeroCards(m_CurrencyAmount, heroes->GetSelectedCharacter().m_Key);
    });
    screen.Button("Hero Token", grant(GameCurrencyType::HeroToken));
    screen.Button("Hero Unlock Card", grant(GameCurrencyType::HeroUnlockCard));
}

}  // namespace brindlemar
