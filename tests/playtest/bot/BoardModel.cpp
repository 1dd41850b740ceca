/*
 * Turns the live board into a plain value that can be copied and altered while layouts are tried
 * out, with each set of cells held in one 64-bit number. `Read` takes the snapshot, and `Power`
 * and `Connected` then follow the bullets through any layout without touching the game. Entry i of
 * `pieces` and entry i of `layout` speak of the same piece, so the two must grow and shrink
 * together. `Fingerprint` skips the snapshot and looks at the live board.
 */
#include "playtest/bot/BoardModel.h"

#include <bit>
#include <numeric>

#include "battle/hero/CombatUnit_Character.h"
#include "battle/weapons/CombatUnit_CharacterWeapon.h"
#include "engine/math/Numbers.h"
#include "run/GameManager.h"
#include "run/board/BottomGP.h"
#include "run/board/GridGP.h"
#include "run/board/GridGPBlock.h"
#include "run/board/GridGPSlot.h"
#include "run/board/GridManager.h"
#include "run/pieces/GridGPObject.h"

namespace brindlemar {
namespace {

/// Wider than the board, so that a step to the right never wraps into the next row.
constexpr int kRowBits = 8;
/// A piece that pays, heals or freezes counts as this share of the bullets that all the others add.
constexpr float kHelperShare = 0.12f;

// Column 2 of row 1 gives bit 10. A column past the edge gives no bit, which `PlacesFor` notices
// as a missing block.
Cells CellAt(Vec2i coords) {
    const bool isInside = coords.x >= 0 && coords.x < kRowBits && coords.y < kRowBits;
    return isInside ? Cells{1} << (coords.y * kRowBits + coords.x) : 0;
}

// Blocks without a slot add nothing, so a piece with none on the board comes out as 0, the
// reserve.
Cells CellsOf(const GridGPEntity& entity) {
    Cells cells = 0;
    for (const GridGPBlock* block : entity.GetAllBlocks()) {
        if (block->GetSlot()) cells |= CellAt(block->GetSlot()->GetCoords());
    }
    return cells;
}

// A slot held by a piece counts as open, because pieces can be dragged away; any other entity
// closes it.
Cells OpenCells() {
    Cells cells = 0;
    for (const GridGPSlot* slot : BottomGP::Instance()->GetGrid().GetSlots()) {
        if (!slot->IsBusy() || dynamic_cast<const GridGPObject*>(slot->GetEntity())) cells |= CellAt(slot->GetCoords());
    }
    return cells;
}

// Probes the piece with 0 and with 1 bullet to split its effect into a fixed and a proportional
// part. If 0 becomes 2 and 1 becomes 3.5, `bullets` is 2 and `gain` is 3.5 - 1 - 2 = 0.5.
void Appraise(BoardModel::Piece& piece, const CombatUnit_CharacterWeapon& weapon) {
    float fromOne = 1;
    piece.object->EvaluateBulletCount(weapon, piece.bullets, 1);
    piece.object->EvaluateBulletCount(weapon, fromOne, 1);
    piece.gain = fromOne - 1 - piece.bullets;
}

// The total is summed before any piece is raised, so one helper's share never swells the next
// one's. With a total of 10 a helper gets 1 + 1.2 = 2.2 more; the 1 keeps it worth placing when
// the total is 0.
void AppraiseHelpers(std::vector<BoardModel::Piece>& pieces) {
    float total = 0;
    for (const BoardModel::Piece& piece : pieces) total += piece.bullets;
    for (BoardModel::Piece& piece : pieces) {
        if (piece.object->GetMergeLevel() == GridGPObject::kNoMergeLevel) piece.bullets += 1 + total * kHelperShare;
    }
}

/// The bullets added by the pieces that cover `inlets` and by all that follow them. `reached` grows on the way.
float Flow(const BoardModel& board, const Layout& layout, Cells inlets, float bullets, Cells& reached) {
    float added = 0;
    for (std::size_t i = 0; i < layout.size() && (inlets & ~reached); ++i) {
        // A piece already reached is passed over, so it counts once per walk and the recursion
        // ends. A parked piece has no cells and never matches.
        if (!(layout[i] & inlets & ~reached)) continue;
        reached |= layout[i];
        // With 1 bullet coming in, 2 `bullets` and a `gain` of 0.5, `more` is 2.5 and 3.5 go on to
        // the cells just right of the piece.
        const float more = board.pieces[i].bullets + board.pieces[i].gain * bullets;
        added += more + Flow(board, layout, layout[i] << 1, bullets + more, reached);
    }
    return added;
}

}  // namespace

BoardModel BoardModel::Read() {
    const BottomGP& board = *BottomGP::Instance();
    // `openCells` has to be filled before the loop over the pieces, since `PlacesFor` reads it.
    BoardModel model{.openCells = OpenCells(), .freeDropSlots = Count(board.GetFreeDropSlots())};
    const CombatUnit_CharacterWeapon* anyWeapon = nullptr;
    for (const CombatUnit_CharacterWeapon* weapon : GameManager::Instance()->GetCharacter()->GetWeapons()) {
        if (!weapon) continue;
        anyWeapon = weapon;
        model.weapons.push_back({CellAt(board.GetEntrySlot(weapon->GetIndex())->GetCoords()),
                                 weapon->GetStat("Damage") / weapon->GetStat("AttackFrequency")});
    }
    for (GridGPObject* object : GridManager::Instance()->GetGridObjects()) {
        model.pieces.push_back({object, model.PlacesFor(object->GetShape())});
        model.layout.push_back(CellsOf(*object));
        // One weapon serves as the yardstick for all pieces. Without any, they keep 0 bullets
        // until the helpers are raised.
        if (anyWeapon) Appraise(model.pieces.back(), *anyWeapon);
    }
    AppraiseHelpers(model.pieces);
    return model;
}

// Merge level and block count are mixed in because pieces in the reserve all have the same empty
// set of cells.
std::size_t BoardModel::Fingerprint() {
    constexpr std::size_t kMixer = 1'000'003;
    std::size_t print = OpenCells();
    for (const GridGPObject* piece : GridManager::Instance()->GetGridObjects()) {
        print = (print * kMixer + CellsOf(*piece)) * kMixer + piece->GetMergeLevel() + Count(piece->GetAllBlocks());
    }
    return print;
}

// Bit 10 gives column 2 of row 1. The set must not be empty: 0 would give row 8, off the board.
Vec2i BoardModel::FirstCell(Cells cells) {
    const int bit = std::countr_zero(cells);
    return {bit % kRowBits, bit / kRowBits};
}

BoardModel BoardModel::Without(const GridGPEntity& obstacle) const {
    BoardModel wider = *this;
    wider.openCells |= CellsOf(obstacle);
    // The places were worked out for the narrower board and have to be found anew.
    for (Piece& piece : wider.pieces) piece.places = wider.PlacesFor(piece.object->GetShape());
    return wider;
}

std::vector<Cells> BoardModel::PlacesFor(const BlockShape& shape) const {
    std::vector<Cells> places;
    // Tries the shape's front block on each open cell; `rest & (rest - 1)` drops the lowest bit.
    for (Cells rest = openCells; rest; rest &= rest - 1) {
        Cells place = 0;
        for (const Vec2i& block : shape.Blocks()) place |= CellAt(FirstCell(rest) + block - shape.Blocks().front());
        // A block off the board or on a closed cell leaves fewer bits than the shape has blocks,
        // which rules the place out.
        if (std::popcount(place & openCells) == Count(shape.Blocks())) places.push_back(place);
    }
    return places;
}

float BoardModel::Power(const Layout& candidate) const {
    const Cells empty = ~Covered(candidate);
    float power = 0;
    for (const Weapon& weapon : weapons) {
        // Empty cells start out as reached, so bullets stop at a gap. Each weapon starts afresh,
        // and a piece fed by two weapons counts for both.
        Cells reached = empty;
        power += weapon.bulletWorth * Flow(*this, candidate, weapon.entry, 1, reached);
    }
    return power;
}

Cells BoardModel::Connected(const Layout& candidate) const {
    const Cells covered = Covered(candidate);
    // Here the weapons share one set, as only the union matters; the final mask takes the empty
    // cells out again.
    Cells reached = ~covered;
    for (const Weapon& weapon : weapons) Flow(*this, candidate, weapon.entry, 1, reached);
    return reached & covered;
}

Cells Covered(const Layout& layout) {
    return std::accumulate(layout.begin(), layout.end(), Cells{0}, std::bit_or());
}

}  // namespace brindlemar
