#include "playtest/bot/CampaignPlayer.h"

#include "foundation/data/worlds/WorldData.h"
#include "playtest/bot/Progress.h"
#include "playtest/bot/menu/Errands.h"
#include "playtest/bot/menu/MenuHand.h"
#include "run/GameManager.h"

namespace brindlemar {
namespace {

/// A run lost before this wave ended before it had begun.
constexpr int kEarlyWave = 5;

/// What the next run is likely to pay, going by how far the last one got, as far as the player would save up for it.
/// After a run lost early nobody saves: what helps in the next run is bought now.
int ExpectedIncome(const std::vector<RunReport>& runs) {
    const GameManager& game = *GameManager::Instance();
    const int reward = game.GetLevel().m_SCReward;
    if (runs.empty() || runs.back().outcome != Outcome::Lost) return reward / 2;
    if (runs.back().wave < kEarlyWave) return 0;
    return reward * runs.back().wave / runs.back().waveCount;
}

}  // namespace

void RunErrands(Playtest& game, const std::vector<RunReport>& runs, Skill skill) {
    MenuHand hand(game);
    hand.ClosePopups();
    if (CurrentPhase() != GamePhase::PREPARATION) return;
    ClaimGifts(hand);
    Evolve(hand);
    if (skill == Skill::Novice) {
        BuyCheapestUpgrades(hand);
        EquipNewWeapons(hand);
        return LevelHero(hand);
    }
    BuyUpgrades(hand, ExpectedIncome(runs));
    EquipBestWeapons(hand);
    TrainHero(hand);
    CollectPermaCards(hand);
}

std::vector<RunReport> PlayCampaign(Playtest& game, int runs, Skill skill) {
    std::vector<RunReport> reports;
    for (int run = 0; run < runs; ++run) {
        RunErrands(game, reports, skill);
        reports.push_back(PlayRun(game, {}, skill));
        if (reports.back().outcome == Outcome::Stuck) break;
    }
    return reports;
}

}  // namespace brindlemar
