#include "playtest/bot/RunStyle.h"

#include "playtest/bot/BoardPlayer.h"
#include "playtest/bot/Buttons.h"
#include "playtest/bot/CardPicker.h"
#include "playtest/bot/NoviceBoard.h"
#include "run/board/BottomGP.h"

namespace brindlemar {
namespace {

constexpr std::string_view kBuyButton = "ProgressionView.OnBuyButton";

/// Lays the board out anew whenever that pays, saves up for blockers and knows which cards are worth having.
class StrongStyle : public RunStyle {
public:
    explicit StrongStyle(Playtest& game) : m_Game(game), m_Board(game) {}

    bool Act(const Buttons& buttons) override {
        return m_Board.Act() || (!m_Board.IsSaving() && buttons.Tap(kBuyButton));
    }
    bool PickCard() override { return brindlemar::PickCard(m_Game); }
    float ActionSeconds() const override { return 0; }

private:
    Playtest& m_Game;
    BoardPlayer m_Board;
};

/// Takes its time, buys while there is room in the reserve, never opens a blocker and takes the first card it sees.
class NoviceStyle : public RunStyle {
public:
    static constexpr float kActionSeconds = 1.5f;

    explicit NoviceStyle(Playtest& game) : m_Game(game), m_Board(game) {}

    bool Act(const Buttons& buttons) override {
        return m_Board.Act() || (BottomGP::Instance()->CanAddGridObject() && buttons.Tap(kBuyButton));
    }
    bool PickCard() override { return PickLeftmostCard(m_Game); }
    float ActionSeconds() const override { return kActionSeconds; }

private:
    Playtest& m_Game;
    NoviceBoard m_Board;
};

}  // namespace

std::unique_ptr<RunStyle> RunStyle::Of(Skill skill, Playtest& game) {
    if (skill == Skill::Novice) return std::make_unique<NoviceStyle>(game);
    return std::make_unique<StrongStyle>(game);
}

}  // namespace brindlemar
