#pragma once

#include <cstddef>
#include <optional>

namespace brindlemar {

class Playtest;

/// A first-time player's hand on the board. A piece from the reserve goes onto its twin on the board when it has one,
/// and otherwise to the first free cell, reading the board row by row from the top and each row from the left, where a
/// weapon's bullets would reach it. Once on the board a piece stays where it is.
class NoviceBoard {
public:
    explicit NoviceBoard(Playtest& game) : m_Game(game) {}

    /// Makes one drag; false when no piece of the reserve has anywhere to go.
    bool Act();

private:
    Playtest& m_Game;
    /// The board on which the last drag came to nothing, so that it is not tried again and again.
    std::optional<std::size_t> m_RefusedBoard;
};

}  // namespace brindlemar
