#include "playtest/bot/LayoutSearch.h"

#include <random>

namespace brindlemar {
namespace {

constexpr int kTriesPerPiece = 50;
/// Shares of the board's power: what a drag must gain to be worth it, what a clear drop slot is worth, and how much
/// the search may give up for a while to get out of a rut.
constexpr float kDragCost = 0.01f;
constexpr float kReserveCost = 0.015f;
constexpr float kSlack = 0.08f;

/// Throws one piece somewhere, puts those that it pushed out in the best places left, and keeps what is no worse.
class LayoutSearch {
public:
    explicit LayoutSearch(const BoardModel& board) : m_Board(board) {}

    Layout Start() {
        Layout layout = m_Board.layout;
        Refill(layout);
        return layout;
    }

    Layout Run() {
        Layout current = Start();
        Layout best = current;
        Layout candidate;
        float currentScore = Score(current);
        float bestScore = currentScore;
        const std::size_t tries = kTriesPerPiece * current.size();
        for (std::size_t left = tries; left > 0; --left) {
            candidate = current;
            Disturb(candidate);
            Refill(candidate);
            const float score = Score(candidate);
            if (score < currentScore * (1 - kSlack * left / tries)) continue;
            current = candidate;
            currentScore = score;
            if (score <= bestScore) continue;
            best = candidate;
            bestScore = score;
        }
        return best;
    }

private:
    float Score(const Layout& layout) const {
        float share = 1;
        for (std::size_t i = 0; i < layout.size(); ++i) {
            if (layout[i] != m_Board.layout[i]) share -= kDragCost;
            if (!layout[i]) share -= kReserveCost;
        }
        return m_Board.Power(layout) * share;
    }

    void Disturb(Layout& layout) {
        const std::size_t thrown = m_Dice() % layout.size();
        const std::vector<Cells>& places = m_Board.pieces[thrown].places;
        if (places.empty()) return;
        const Cells place = places[m_Dice() % places.size()];
        layout[m_Dice() % layout.size()] = 0;
        for (Cells& cells : layout) {
            if (cells & place) cells = 0;
        }
        layout[thrown] = place;
    }

    void Refill(Layout& layout) {
        const std::size_t first = m_Dice();
        for (std::size_t i = 0; i < layout.size(); ++i) {
            const std::size_t piece = (first + i) % layout.size();
            if (!layout[piece]) PutInBestPlace(layout, piece);
        }
    }

    void PutInBestPlace(Layout& layout, std::size_t piece) const {
        const Cells taken = Covered(layout);
        Cells best = 0;
        float bestScore = -1;
        for (const Cells place : m_Board.pieces[piece].places) {
            if (place & taken) continue;
            layout[piece] = place;
            const float score = Score(layout);
            if (score <= bestScore) continue;
            best = place;
            bestScore = score;
        }
        layout[piece] = best;
    }

    const BoardModel& m_Board;
    /// Its own, so that thinking does not change the game's luck.
    std::minstd_rand m_Dice;
};

}  // namespace

Layout FindBetterLayout(const BoardModel& board) {
    return LayoutSearch(board).Run();
}

Layout FillGaps(const BoardModel& board) {
    return LayoutSearch(board).Start();
}

}  // namespace brindlemar
