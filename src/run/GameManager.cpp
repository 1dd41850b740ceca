/*
 * Brings the scene from its saved position to a menu or a running level, and answers calls from
 * the rest of the game by passing them to the object that holds the matching state. Startup runs
 * in two steps: waking subscribes to phase changes, and starting loads the records and the
 * position, announces them and requests the first phase. From then on the phase decides what
 * happens: the handler plays the menu music, launches a run or ends the level. Most of the other
 * methods are one-line forwards to handles that keep the state, so a rule about waves, prices,
 * rewards or pauses is to be changed there.
 */
#include "run/GameManager.h"

#include "battle/hero/CombatUnit_Character.h"
#include "engine/content/Fields.h"
#include "foundation/data/worlds/LevelData.h"
#include "foundation/localization/Texts.h"
#include "foundation/pools/PoolingManager.h"
#include "foundation/popups/PopupManager.h"
#include "foundation/remote/BalancingRecords.h"
#include "foundation/remote/FeatureRecords.h"
#include "foundation/save/SaveManager.h"
#include "foundation/sound/SoundManager.h"
#include "meta/upgrades/UpgradeManager.h"
#include "platform/Log.h"
#include "run/FSMManager.h"
#include "run/board/BottomGP.h"
#include "run/controller/AgeEnding.h"
#include "run/controller/Campaign.h"
#include "run/controller/GamePause.h"
#include "run/controller/GameStats.h"
#include "run/controller/LevelDisplay.h"
#include "run/controller/LevelEnding.h"
#include "run/controller/PieceShop.h"
#include "run/controller/ResumeRecord.h"
#include "run/controller/ReviveOffer.h"
#include "run/controller/RunAnalytics.h"
#include "run/controller/RunHero.h"
#include "run/controller/Spells.h"
#include "run/prediction/PredictiveManager.h"
#include "run/waves/ChestStop.h"
#include "run/waves/EnemySpawner.h"
#include "run/waves/WaveDirector.h"
#include "ui/evolution/EvolutionTimelinePopup.h"
#include "ui/run/ProgressionView.h"

namespace brindlemar {

// Ties each handle and colour to the name it is described by. The handles must be set before
// `OnWake`, which already goes through `m_Pause` without a check.
void GameManager::Describe(Fields& fields) {
    fields("bonusColor", m_BonusColor);
    fields("passiveColor", m_PassiveColor);
    fields("deniedColor", m_DeniedColor);
    fields("campaign", m_Campaign);
    fields("stats", m_Stats);
    fields("display", m_Display);
    fields("hero", m_Hero);
    fields("waves", m_Waves);
    fields("spawner", m_Spawner);
    fields("chestStop", m_ChestStop);
    fields("shop", m_Shop);
    fields("pause", m_Pause);
    fields("revive", m_Revive);
    fields("ending", m_Ending);
    fields("resume", m_Resume);
    fields("analytics", m_Analytics);
}

void GameManager::OnWake() {
    SetGameSpeed(1);
    // Subscribed here because `OnStart` ends by changing the phase: a later subscription would
    // miss that first change, and neither the menu music nor the first run would start.
    Listen(FSMManager::onGamePhaseChanged, this, &GameManager::OnGamePhaseChanged);
}

void GameManager::OnStart() {
    using namespace RemoteClasses;
    // The records come first: the profile name just below is read from one of them.
    InitRecords<MainMenuRetake, GeneralBalancing, ReviveConditions, EndRewardConditions, TimelineBalancing,
                EvolveCurrency, EnemyBalancing, BossFights>();
    Log::Info("*** Pick profile {} ***", GeneralBalancing::GetConfig().profileName);
    // The menu context, the level display and the listeners of `onLevelLoaded` come after this, so
    // that they find the saved position.
    m_Campaign->LoadSavedPosition();
    RunAnalytics::SetMenuContext(m_Campaign->Position(), SaveManager::Instance()->GetAttemptCount());
    onLevelLoaded.Raise();
    RefreshUILevel();
    LoadEnviro();
    m_Stats->ResetCosts();
    onInitDone.Raise();
    // Last, since this may launch a run at once, which needs the position loaded and the costs
    // reset.
    EnterFirstPhase();
}

// Chooses between the menu and a run by a saved flag. With the flag set the game opens on the
// menu; without it, it goes straight into a run and skips the menu.
void GameManager::EnterFirstPhase() {
    SaveManager& save = *SaveManager::Instance();
    if (save.IsTutoTrigger()) {
        FSMManager::Instance()->ChangePhase(GamePhase::PREPARATION);
        // Offered once the handlers of the phase change have run, so the menu phase is already in
        // place.
        m_Resume->Offer();
        return;
    }
    // Set and saved before the phase changes, because that change launches the run. A game closed
    // during this run then opens on the menu the next time.
    save.SetTutoTriggered();
    save.ForceSave();
    FSMManager::Instance()->ChangePhase(GamePhase::GAME);
}

// Runs inside `ChangePhase`, before the new phase is stored, so it goes by its arguments and not
// by `CurrentPhase`. The manager starts out in PREPARATION, so opening the menu is a change from
// PREPARATION to itself, and the music below relies on that being announced too.
void GameManager::OnGamePhaseChanged(GamePhase previous, GamePhase phase) {
    if (previous == GamePhase::GAME) SoundManager::Instance()->StopMusicLoop();
    if (phase == GamePhase::PREPARATION) {
        SoundManager::Instance()->PlayMusicLoop("MainMenuMusic");
    } else if (phase == GamePhase::GAME) {
        LaunchRun();
    } else {
        // Any phase but PREPARATION and GAME ends the level, and only SUCCESS counts as won. The
        // waves and the revive offer are put away before the ending takes over.
        m_Waves->Stop();
        m_Revive->Withdraw();
        m_Ending->EndLevel(phase == GamePhase::SUCCESS);
    }
}

// Prepares the board, pools, hero and wave count, and starts the first wave last, when what it may
// use is there.
void GameManager::LaunchRun() {
    BottomGP::Instance()->InitGrid();
    m_Analytics->StartLevel(m_Campaign->Position(), RemoteClasses::GeneralBalancing::GetConfig().profileName);
    SoundManager::Instance()->PlayMusicLoop("InGameMusic");
    PoolingManager::Instance()->CreateFXPools();
    PoolingManager::Instance()->CreateLifeBarPool();
    PredictiveManager::Instance()->SelectWave(GetLevel().m_Waves.at(GetWaveIndex()));
    // Level indexes count from 0 and the label from 1: index 0 is shown as level 1.
    ProgressionView::Instance()->SetLevelText(Labelled("l_level", GetLevelIndex() + 1));

    // The hero's death goes to the revive offer and does not change the phase here.
    m_Hero->Spawn([this](CombatUnit&) { m_Revive->OnHeroDied(); });
    RefreshProgressionButtons();
    m_Waves->SetWaveCount(m_Campaign->WaveCountOf(GetLevelIndex()));

    SaveManager& save = *SaveManager::Instance();
    // Counts this run before analytics reads the number: with 4 saved, the run is reported as
    // attempt 5. At the top of its range the count stays put instead of overflowing.
    save.SetAttemptCount(SaturatingAdd(save.GetAttemptCount(), 1));
    m_Analytics->SetRunContext(save.GetAttemptCount());
    onLevelLaunched.Raise();
    m_Waves->PlayWave();
}

void GameManager::SendStatModifier(std::string_view stat, float value, ModifierType type) {
    m_Stats->Modify(stat, value, type);
}

float GameManager::GetStat(std::string_view stat) const {
    return m_Stats->Get(stat);
}

bool GameManager::HasStat(std::string_view stat) const {
    return m_Stats->Has(stat);
}

int GameManager::GetTimelineIndex() const {
    return m_Campaign->TimelineIndex();
}

int GameManager::GetWorldIndex() const {
    return m_Campaign->WorldIndex();
}

const WorldData& GameManager::GetWorld() const {
    return m_Campaign->World();
}

const WorldData& GameManager::GetWorld(int index) const {
    return *ClampedAt(GetWorlds(), index);
}

const std::vector<const WorldData*>& GameManager::GetWorlds() const {
    return m_Campaign->Worlds();
}

int GameManager::GetLevelIndex() const {
    return m_Campaign->LevelIndex();
}

const LevelData& GameManager::GetLevel() const {
    return m_Campaign->Level();
}

int GameManager::GetLastLevelIndex() const {
    return m_Campaign->LastLevelIndex();
}

int GameManager::GetTimelineMaxWorldCount(int timeline) const {
    return m_Campaign->WorldCountOf(timeline);
}

int GameManager::GetTimelineMaxWorldCount() const {
    return GetTimelineMaxWorldCount(GetTimelineIndex());
}

int GameManager::GetMaxWorldCount() const {
    return m_Campaign->MaxWorldCount();
}

bool GameManager::IsLastAge() const {
    return m_Campaign->IsLastAge();
}

int GameManager::ComputeWaveCount(int timeline, int world, int levelIndex, const LevelData& level) const {
    return m_Campaign->ComputeWaveCount(timeline, world, levelIndex, level);
}

// Moves the campaign on, then redraws the menu and scenery for the new age before listeners hear
// of it.
void GameManager::Evolve(int ageHCReward, int timelineHCReward) {
    PopupManager::Instance()->RegisterPopup<EvolutionTimelinePopup>(
        PopupType::EVOLVE, PopupWait::ForClose, [] { UpgradeManager::Instance()->PlayEvolveAnim(); });
    // Read before `EndAge` moves the position; afterwards it would tell of the new world, while
    // `onEvolve` reports the level reached in the old one.
    const int levelReached = GetLastLevelIndex();
    EndAge(*m_Campaign, ageHCReward, timelineHCReward);
    RunAnalytics::SetMenuContext(m_Campaign->Position(), SaveManager::Instance()->GetAttemptCount());
    RefreshUILevel();
    LoadEnviro();
    onEvolve.Raise(GetTimelineIndex(), GetWorldIndex(), levelReached);
}

void GameManager::OnPrevLevelButton() {
    m_Display->StepLevel(-1);
}

void GameManager::OnNextLevelButton() {
    m_Display->StepLevel(1);
}

void GameManager::RefreshUILevel() {
    m_Display->RefreshMenu();
}

void GameManager::LoadEnviro() {
    m_Display->LoadEnviro();
}

CombatUnit_Character* GameManager::GetCharacter() const {
    return m_Hero->Character();
}

float GameManager::GetCharacterXPos() {
    return m_Hero->XPosition();
}

int GameManager::GetWaveIndex() const {
    return m_Waves->WaveIndex();
}

int GameManager::GetWaveCount() const {
    return m_Waves->WaveCount();
}

bool GameManager::IsBossWave() const {
    return m_Waves->IsBossWave();
}

void GameManager::AddEnemyToWave(CombatUnit& enemy) {
    m_Waves->AddEnemy(enemy);
}

const LaneSpawn& GameManager::GetEnemyLaneSpawn() const {
    return m_Spawner->Lanes();
}

float GameManager::GetRegenLifeOffset() const {
    return m_Waves->RegenLifeOffset();
}

void GameManager::OnChestButton() {
    m_ChestStop->OpenChest();
}

int GameManager::GetBaseILCPrice() const {
    return m_Shop->BasePrice();
}

int GameManager::GetILCPrice() const {
    return m_Shop->Price();
}

void GameManager::OnBuyButton() {
    m_Shop->Buy();
}

void GameManager::RefreshProgressionButtons() {
    m_Shop->RefreshButtons();
}

// The parameter's name is ignored: a spell's parameters are all scaled by the spell's key and
// their own value.
float GameManager::GetExternalSpellParameter(std::string_view spellKey, std::string_view, float value) const {
    return ScaleSpellParameter(*this, spellKey, value);
}

// Only the first parameter counts: {2.5, 4} casts with 2.5, and an empty list casts nothing.
void GameManager::PlaySpell(std::string_view spellKey, const std::vector<float>& parameters) {
    if (!parameters.empty()) CastSpell(*this, spellKey, parameters.front());
}

// The reason given here is the one to hand to `ResumeGame` later, which removes just that one.
void GameManager::PauseGame(PauseReason reason) {
    m_Pause->Add(reason);
}

void GameManager::ResumeGame(PauseReason reason) {
    m_Pause->Remove(reason);
}

void GameManager::SetGameSpeed(float speed) {
    m_Pause->SetGameSpeed(speed);
}

void GameManager::OnPauseButton() {
    m_Pause->OpenScreen();
}

void GameManager::OnResumeButton() {
    m_Pause->CloseScreen();
}

void GameManager::OnReturnYesButton() {
    m_Ending->Quit();
}

float GameManager::GetReviveInvulDuration() const {
    return m_Revive->InvulDuration();
}

void GameManager::OnReviveNoThanksButton() {
    m_Revive->Decline();
}

int GameManager::GetSCReward(bool success) const {
    return m_Ending->SoftRewardFor(success);
}

int GameManager::GetEvolveTokenReward(bool success) const {
    return m_Ending->EvolveTokensFor(success);
}

void GameManager::OnEndLevelContinueButton() {
    m_Ending->Continue();
}

void GameManager::OnEndContinueButton() {
    m_Ending->Leave();
}

// Unlike the overload that takes a reason, this lifts no pause: it accepts the offer made in
// `EnterFirstPhase`.
void GameManager::ResumeGame() {
    m_Resume->Accept();
}

void GameManager::CancelResumeGame() {
    ResumeRecord::Discard();
}

// An affordable price comes back as it is, without tags; only a denied one is wrapped in colour.
std::string GameManager::PriceText(std::string_view price, bool isAffordable) const {
    return isAffordable ? std::string(price) : Colored(price, m_DeniedColor);
}

}  // namespace brindlemar
