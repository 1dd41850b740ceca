/*
 * Drives the board of a live run through the pointer, as a player would, and reads the result from
 * the board itself. Pieces enter through the grid manager, are dragged to points that Sight works
 * out, and are then looked up by cell. StartRun has to come first, since the rest needs its game.
 */
#include "support/BoardTest.h"

#include "engine/math/Numbers.h"
#include "foundation/data/grid/GridGPObjectData.h"
#include "foundation/wallet/CurrencyManager.h"
#include "run/board/GridGPSlot.h"

namespace brindlemar {

// The board counts as ready once its first cell exists; the extra half second gives it time to
// settle.
void BoardTest::StartRun(std::string remoteConfig) {
    m_Game.emplace(Playtest::Settings{.remoteConfig = std::move(remoteConfig)});
    ASSERT_TRUE(m_Game->WaitUntil([] { return BottomGP::Instance() && Board().GetGridSlot({0, 0}); }, 5));
    m_Game->Wait(0.5f);
}

// Relies on the manager appending the new piece at the end of its list.
GridGPObject& BoardTest::Add(std::string_view key) {
    Manager().AddGridObject(key);
    return *Manager().GetGridObjects().back();
}

GridGPObject& BoardTest::Place(std::string_view key, Vec2i cell) {
    GridGPObject& piece = Add(key);
    DragTo(piece, cell);
    EXPECT_EQ(PieceAt(cell), &piece) << key;
    return piece;
}

void BoardTest::DragTo(const GridGPObject& piece, Vec2i cell) {
    Hold(piece, Sight::DropPoint(piece, cell));
    m_Game->Release();
}

void BoardTest::DragOnto(const GridGPObject& piece, const Component& target) {
    m_Game->Drag(Sight::PointOf(piece), Sight::PointOf(target));
}

void BoardTest::Sell(const GridGPObject& piece) {
    m_Game->Drag(Sight::PointOf(piece), Sight::SellingPoint());
}

void BoardTest::Hold(const GridGPObject& piece, Vec2 point) {
    m_Game->Press(Sight::PointOf(piece));
    m_Game->MoveTo(point);
}

int BoardTest::PieceCount() {
    return Count(Manager().GetGridObjects());
}

// Null for an empty cell and for an entity that is no piece. The cell itself must exist.
GridGPObject* BoardTest::PieceAt(Vec2i cell) {
    return dynamic_cast<GridGPObject*>(Board().GetGridSlot(cell)->GetEntity());
}

std::string BoardTest::KeyAt(Vec2i cell) {
    return PieceAt(cell) ? PieceAt(cell)->GetData()->m_Key : "";
}

int BoardTest::Silver() {
    return Balance(GameCurrencyType::InLevel);
}

void BoardTest::EarnSilver(int amount) {
    CurrencyManager::Instance()->EarnCurrency(GameCurrencyType::InLevel, amount, TrackingCurrencyPlacement::Cheat);
}

}  // namespace brindlemar
