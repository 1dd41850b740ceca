#pragma once

#include "playtest/BoardSight.h"
#include "run/board/BottomGP.h"
#include "run/board/GridManager.h"
#include "run/pieces/GridGPObject.h"
#include "support/GameTest.h"

namespace brindlemar {

/// A run that has just begun, with an empty board.
class BoardTest : public GameTest {
protected:
    static constexpr const char* kNewRules = R"({"NewGridSystem": {"enableSystem": true}})";

    void StartRun(std::string remoteConfig = {});

    /// A piece in the first free drop slot, as a card would give it.
    GridGPObject& Add(std::string_view key);
    /// Adds a piece and drags it onto the grid.
    GridGPObject& Place(std::string_view key, Vec2i cell);
    void DragTo(const GridGPObject& piece, Vec2i cell);
    void DragOnto(const GridGPObject& piece, const Component& target);
    void Sell(const GridGPObject& piece);
    /// Picks a piece up and keeps it over that point.
    void Hold(const GridGPObject& piece, Vec2 point);

    static GridManager& Manager() { return *GridManager::Instance(); }
    static BottomGP& Board() { return *BottomGP::Instance(); }
    static int PieceCount();
    static GridGPObject* PieceAt(Vec2i cell);
    static std::string KeyAt(Vec2i cell);
    static int Silver();
    static void EarnSilver(int amount);
};

}  // namespace brindlemar
