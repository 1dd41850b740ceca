/*
 * Writes the state of a run into the save and brings it back in stages. Offer checks the record
 * and registers the popup, Accept selects the recorded level and wave and enters the game phase,
 * and Restore puts back the cards, the board, the hero's life and the currencies. Between the last
 * two, m_IsResume tells a resumed launch from a fresh one. What SaveGame writes and what Accept
 * and Restore read have to stay in step.
 */
#include "run/controller/ResumeRecord.h"

#include "battle/hero/CombatUnit_Character.h"
#include "engine/content/Fields.h"
#include "engine/math/Numbers.h"
#include "engine/text/Strings.h"
#include "foundation/data/worlds/EnviroData.h"
#include "foundation/localization/Localization.h"
#include "foundation/popups/PopupManager.h"
#include "foundation/save/SaveManager.h"
#include "foundation/wallet/CurrencyManager.h"
#include "platform/Log.h"
#include "run/FSMManager.h"
#include "run/GameManager.h"
#include "run/board/GridManager.h"
#include "run/cards/CardManager.h"
#include "run/controller/Campaign.h"
#include "run/controller/PieceShop.h"
#include "run/waves/WaveDirector.h"
#include "ui/run/ResumePopup.h"

namespace brindlemar {
namespace {

// Level and wave are indices and get 1 added, while the wave count is shown as it is: level 0,
// wave 2 and a count of 10 fill in 1, 3 and 10.
std::string ProgressionText(int level, int wave, int waveCount) {
    std::string text = ReplaceAll(GetTranslation("resumeProgression"), "{LevelIndex}", std::to_string(level + 1));
    text = ReplaceAll(text, "{WaveIndex}", std::to_string(wave + 1));
    return ReplaceAll(text, "{WaveCount}", std::to_string(waveCount));
}

void RestoreCurrency(GameCurrencyType type, int amount) {
    CurrencyManager& wallet = *CurrencyManager::Instance();
    // Emptied first, so that the recorded amount replaces what the wallet holds instead of adding
    // to it. A recorded amount of 0 leaves it empty.
    wallet.ResetCurrency(type);
    if (amount > 0) wallet.EarnCurrency(type, amount, TrackingCurrencyPlacement::Resume);
}

}  // namespace

void ResumeRecord::Discard() {
    SaveManager::Instance()->ClearResume();
    // Saved at once, so that the record does not come back if the app is closed right after.
    SaveManager::Instance()->ForceSave();
}

void ResumeRecord::Describe(Fields& fields) {
    fields("campaign", m_Campaign);
    fields("waves", m_Waves);
    fields("shop", m_Shop);
}

void ResumeRecord::SaveGame() const {
    SaveManager& save = *SaveManager::Instance();
    const CurrencyManager& wallet = *CurrencyManager::Instance();
    save.SetResume(true);
    save.SetResumeLevel(m_Campaign->LevelIndex());
    save.SetResumeWave(m_Waves->WaveIndex());
    save.SetResumeILCPriceIndex(m_Shop->BoughtCount());
    save.SetResumeILCAmount(wallet.GetCurrency(GameCurrencyType::InLevel));
    save.SetResumeCardChoiceTokenAmount(wallet.GetCurrency(GameCurrencyType::CardChoiceToken));
    save.SetResumeCharacterLife(GameManager::Instance()->GetCharacter()->GetStat("Life"));
    // The cards and the board write their own part of the record, which Restore reads back through
    // their ResumeGame.
    CardManager::Instance()->SaveGame();
    GridManager::Instance()->SaveGame();
}

void ResumeRecord::Offer() const {
    const SaveManager& save = *SaveManager::Instance();
    if (!save.HasResume()) return;
    const int level = save.GetResumeLevel();
    const int wave = save.GetResumeWave();
    const std::vector<LevelData>& levels = m_Campaign->World().m_Levels;
    // The level is checked before its waves are counted. A level that does not exist gets a count
    // of 0, so that the test below turns down both a bad level and a bad wave: with 8 levels, a
    // recorded index of 9 has 0 waves and is dropped.
    const int waveCount = HasIndex(levels, level) ? m_Campaign->WaveCountOf(level) : 0;
    if (wave < 0 || wave >= waveCount) {
        Log::Warning("Dropping the interrupted run: level {} has no wave {}", level, wave);
        Discard();
        return;
    }
    // Past the check above, `level` is a valid index into the list.
    ResumePopup::Instance()->SetProgressionIcon(levels[level].m_Enviro->m_EnviroPreview);
    ResumePopup::Instance()->SetProgressionText(ProgressionText(level, wave, waveCount));
    PopupManager::Instance()->RegisterPopup<ResumePopup>(PopupType::RESUME_POPUP, PopupWait::ForClose);
}

void ResumeRecord::Accept() {
    const SaveManager& save = *SaveManager::Instance();
    // Set before the phase changes, so that whatever runs on entering the game can ask IsResume.
    m_IsResume = true;
    m_Campaign->SelectLevel(save.GetResumeLevel());
    m_Waves->SetWaveIndex(save.GetResumeWave());
    m_Shop->SetBoughtCount(save.GetResumeILCPriceIndex());
    GameManager::Instance()->LoadEnviro();
    // Comes last, because the game has to start with the level, the wave and the number of bought
    // pieces already in place.
    FSMManager::Instance()->ChangePhase(GamePhase::GAME);
}

Routine ResumeRecord::Restore() {
    m_IsResume = false;
    // The cards and the board return before the wait, so that any effect they have on life or
    // currencies is overwritten after it.
    CardManager::Instance()->ResumeGame();
    GridManager::Instance()->ResumeGame();
    // Whatever else reacts to the launch may heal or pay; the record has the last word.
    co_await NextFrame();
    const SaveManager& save = *SaveManager::Instance();
    GameManager::Instance()->GetCharacter()->SendStatModifier("Life", save.GetResumeCharacterLife(),
                                                              ModifierType::OVERRIDE);
    RestoreCurrency(GameCurrencyType::InLevel, save.GetResumeILCAmount());
    RestoreCurrency(GameCurrencyType::CardChoiceToken, save.GetResumeCardChoiceTokenAmount());
}

}  // namespace brindlemar
