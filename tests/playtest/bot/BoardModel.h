#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/scene/Handle.h"

namespace brindlemar {

class BlockShape;
class GridGPEntity;
class GridGPObject;

/// A set of the board's cells, one bit each, row by row. No cell at all stands for the reserve.
using Cells = std::uint64_t;
/// Where each piece of a `BoardModel` lies.
using Layout = std::vector<Cells>;

/// The board boiled down to what the bot needs to try out thousands of layouts in a few milliseconds.
struct BoardModel {
    struct Weapon {
        Cells entry = 0;
        /// What one more bullet in each volley adds to the damage per second.
        float bulletWorth = 0;
    };

    struct Piece {
        Handle<GridGPObject> object;
        /// Every place where it would fit if there were no other piece.
        std::vector<Cells> places;
        /// It adds `bullets`, and `gain` times those that reach it.
        float bullets = 0;
        float gain = 0;
    };

    /// There must be a run in progress.
    static BoardModel Read();
    /// Changes whenever a piece or an obstacle comes, goes or moves.
    static std::size_t Fingerprint();
    /// Where the main block lies.
    static Vec2i FirstCell(Cells cells);

    /// The same board with the obstacle's cells open.
    BoardModel Without(const GridGPEntity& obstacle) const;
    std::vector<Cells> PlacesFor(const BlockShape& shape) const;
    /// The damage per second that the pieces add when they lie like that.
    float Power(const Layout& candidate) const;
    /// The cells of the pieces that bullets reach when they lie like that.
    Cells Connected(const Layout& candidate) const;

    /// Those that no blocker or bomb covers.
    Cells openCells = 0;
    std::vector<Weapon> weapons;
    std::vector<Piece> pieces;
    Layout layout;
    int freeDropSlots = 0;
};

/// The cells that the pieces cover together.
Cells Covered(const Layout& layout);

}  // namespace brindlemar
