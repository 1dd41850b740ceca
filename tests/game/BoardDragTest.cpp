/*
 * Plays the board by dragging, buying, merging, selling and rotating pieces, and checks where each
 * piece ends up and what it earns. Pieces enter through a reserve of three slots and move to the
 * grid by simulated drags. Several tests split a drag into Hold and Release and change the board
 * in between, because the target has to be judged again at release. StartRun chooses the old rules
 * by default, and a remote config switches to the new grid or to rotation.
 */
#include "engine/content/Content.h"
#include "engine/math/Numbers.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/data/grid/GridGPObjectData.h"
#include "run/GameManager.h"
#include "run/board/GridGP.h"
#include "run/board/GridGPBlock.h"
#include "run/board/GridGPDropSlot.h"
#include "run/board/GridGPSlot.h"
#include "support/BoardTest.h"

namespace brindlemar {
namespace {

using BoardDragTest = BoardTest;

constexpr std::string_view kBuy = "ProgressionView.OnBuyButton";

TEST_F(BoardDragTest, BuysPlacesMergesAndSellsUnderTheOldRules) {
    StartRun();
    EarnSilver(200);
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(m_Game->Tap(kBuy));
    // Looks the slot up afresh on each call, so it gives the piece that is there now, also after a
    // merge. The slot must not be empty.
    const auto reserve = [](int index) -> GridGPObject& { return *Board().GetDropSlot(index)->GetObject(); };

    DragTo(reserve(0), {5, 0});
    EXPECT_EQ(KeyAt({5, 0}), "Plus1Bullets");
    DragOnto(reserve(1), *PieceAt({5, 0}));
    // Two +1 pieces make a +2, which is two cells wide. Column 5 is the last one, so the result
    // covers {4, 0} and {5, 0}.
    EXPECT_EQ(KeyAt({4, 0}), "Plus2Bullets") << "at the edge, the longer result grows to the left";
    EXPECT_EQ(PieceAt({4, 0}), PieceAt({5, 0}));

    // Slots 0 and 1 are empty by now and slot 2 still holds a +1. The new piece goes to slot 0,
    // and the merge takes place inside the reserve.
    ASSERT_TRUE(m_Game->Tap(kBuy));
    DragOnto(reserve(0), reserve(2));
    EXPECT_EQ(reserve(2).GetData()->m_Key, "Plus2Bullets");
    EXPECT_EQ(PieceCount(), 2);

    const int before = Silver();
    Sell(*PieceAt({4, 0}));
    // The sold piece is gone, so the price is read from the one in slot 2, which is a +2 as well.
    EXPECT_EQ(Silver() - before, reserve(2).GetData()->m_SellingPrice);
    EXPECT_EQ(KeyAt({4, 0}), "");
    EXPECT_EQ(PieceCount(), 1);
    EXPECT_TRUE(m_Game->Tap(kBuy)) << "the buy button is back";
}

TEST_F(BoardDragTest, MergesByLevelAndSellsByLevelUnderTheNewRules) {
    StartRun(kNewRules);
    GridGPObject& duo = Place("Duo", {0, 0});
    // Under these rules the target stays and gains a level, so `duo` remains a valid reference
    // after the merge.
    DragOnto(Add("Duo"), duo);
    EXPECT_EQ(duo.GetMergeLevel(), 1);
    DragOnto(Add("Duo"), duo);
    EXPECT_EQ(duo.GetMergeLevel(), 1) << "levels differ";
    // The refused Duo of level 0 is still on the board beside the one of level 1. The two coins
    // below bring the count to four.
    EXPECT_EQ(PieceCount(), 2);

    const GridGPObject& coin = Add("CoinBlock");
    DragOnto(Add("CoinBlock"), coin);
    EXPECT_EQ(PieceCount(), 4) << "pieces without a level never merge";

    const int before = Silver();
    Sell(duo);
    EXPECT_EQ(Silver() - before, 14);

    // Empties the board so that the piece bought next is the one at index 0.
    Manager().SellAllBlocks();
    EarnSilver(100);
    ASSERT_TRUE(m_Game->Tap(kBuy));
    EXPECT_THAT(Manager().GetGridObjects().at(0)->GetData()->m_Key, testing::AnyOf("Duo", "Dot", "Post", "Corner"));
}

TEST_F(BoardDragTest, APieceThatDoesNotFitOrCannotMergeGoesBack) {
    StartRun();
    GridGPObject& square = Place("Plus8Bullets", {1, 0});
    // The square covers {1, 0} to {2, 1}. From {5, 2} it would reach past the last column and from
    // {2, 4} past the last row, so both drops must leave it where it was.
    for (const Vec2i& cell : {Vec2i(5, 2), Vec2i(2, 4)}) {
        DragTo(square, cell);
        EXPECT_EQ(PieceAt({2, 1}), &square);
    }
    // A merge here would need a second cell in the row, but the square already holds {1, 0}. The
    // dragged piece returns to slot 0.
    const GridGPObject& hemmedIn = Place("Plus1Bullets", {0, 0});
    DragOnto(Add("Plus1Bullets"), hemmedIn);
    EXPECT_EQ(KeyAt({0, 0}), "Plus1Bullets");
    EXPECT_TRUE(Board().GetDropSlot(0)->IsBusy());
}

TEST_F(BoardDragTest, APieceLandsOnTheCellsNearestToWhereItIsHeld) {
    StartRun();
    constexpr float kAlmostHalfACell = 60;
    for (const char* key : {"Plus2Bullets", "Plus8Bullets", "Plus16Bullets", "MultiplyBlock", "Zigzag"}) {
        const GridGPObject& piece = Place(key, {2, 2});
        for (const Vec2& slip : {Vec2(-1, -1), Vec2(1, -1), Vec2(-1, 1), Vec2(1, 1)}) {
            // Moves the piece away first, so that a drop that is refused cannot pass for one that
            // landed on {2, 2}.
            DragTo(piece, {2, 0});
            // The slip is diagonal, 60 units on each axis, and is tried towards all four corners.
            // Each time the nearest cells are still those around {2, 2}.
            m_Game->Drag(Sight::PointOf(piece), Sight::DropPoint(piece, {2, 2}) + slip * kAlmostHalfACell);
            const Vec2i landed = piece.GetMainBlock().GetSlot()->GetCoords();
            EXPECT_EQ(std::pair(landed.x, landed.y), std::pair(2, 2)) << key;
        }
        Manager().SellAllBlocks();
    }
}

TEST_F(BoardDragTest, AFullReserveTakesNoPieceAndNoMoney) {
    StartRun();
    EarnSilver(200);
    for (int i = 0; i < 3; ++i) Add("Plus1Bullets");
    int events = 0;
    // Subscribed after the three pieces were added, so their own events are not counted.
    const Subscription counting = Manager().onDropSlotChanged.Subscribe([&events] { ++events; });
    const Subscription added = Manager().onBuyableObjectAdded.Subscribe([&events](GridGPObject*) { ++events; });
    const int before = Silver();

    // Three ways to add a piece are tried, the buy handler by a direct call instead of a tap.
    // There is silver to spare, so the full reserve is what stops the purchase.
    GameManager::Instance()->OnBuyButton();
    Manager().AddBuyableObject();
    Manager().AddGridObject("CoinBlock");
    EXPECT_EQ(Silver(), before);
    EXPECT_EQ(PieceCount(), 3);
    EXPECT_EQ(events, 0);
}

TEST_F(BoardDragTest, AReleaseChecksItsTargetAgainAndFindsAnotherPlace) {
    StartRun();
    GridGPObject& intruder = Place("CoinBlock", {3, 3});
    GridGPObject& held = Add("Plus1Bullets");
    Hold(held, Sight::PointOf(*Board().GetDropSlot(2)));
    m_Game->MoveTo({20, 1650});
    // While `held` is in the air over slot 2, the coin takes that slot and the HealBlock takes
    // slot 0, which `held` came from. Slot 1 is the last one free.
    intruder.ReturnToDropSlot(Board().GetDropSlot(2));
    Add("HealBlock");
    m_Game->Release();
    EXPECT_EQ(held.GetDropSlot(), Board().GetDropSlot(1)) << "both its target and its old slot were taken";

    Hold(held, {20, 1650});
    // Takes slot 1, the one `held` has just left. The reserve is then full and the piece has to go
    // to the grid.
    Add("FreezeBlock");
    m_Game->Release();
    EXPECT_EQ(PieceAt({0, 0}), &held) << "the reserve is full";
}

TEST_F(BoardDragTest, APieceWithNoRoomLeftIsSold) {
    StartRun();
    for (GridGPSlot* cell : Board().GetGrid().GetSlots()) {
        GridGPObject& filler = Add("CoinBlock");
        // Moving the coin straight to its cell frees the reserve slot again, without which the
        // reserve would be full after three coins.
        filler.Detach();
        filler.Attach(nullptr, cell, true);
    }
    const GridGPObject& held = Add("Plus2Bullets");
    const int expected = Silver() + Manager().GetSellingPrice(held);
    Hold(held, {20, 1650});
    // Three pieces fill the reserve, including the slot that `held` left, so neither the reserve
    // nor the grid has room for it.
    for (int i = 0; i < 3; ++i) Add("HealBlock");
    m_Game->Release();
    EXPECT_EQ(Silver(), expected);
    // 30 coins on the grid and 3 pieces in the reserve; the held one is gone.
    EXPECT_EQ(PieceCount(), 33);
}

TEST_F(BoardDragTest, RestrictionsCancelTheDragAndLimitTheNextOne) {
    StartRun();
    GridGPObject& allowed = Add("Plus1Bullets");
    const GridGPObject& other = Add("CoinBlock");
    Hold(allowed, Sight::DropPoint(allowed, {2, 2}));
    // Set while the piece is in hand, the restrictions must end that drag, so the release does not
    // place it on {2, 2}.
    Manager().SetObjectRestriction(true, &allowed);
    Manager().SetReleaseSlotRestriction(true, nullptr, Board().GetGridSlot({0, 0}));
    m_Game->Release();

    // Three refusals in turn: the wrong piece on the right cell, the right piece on the wrong
    // cell, and a sale. Then the one permitted move succeeds.
    DragTo(other, {0, 0});
    DragTo(allowed, {1, 1});
    Sell(allowed);
    // Fatal on failure, because the lines after it use both pieces and a sold one would no longer
    // exist.
    ASSERT_EQ(PieceCount(), 2);
    EXPECT_FALSE(allowed.IsAttachedToGrid() || other.IsAttachedToGrid());
    DragTo(allowed, {0, 0});
    EXPECT_EQ(PieceAt({0, 0}), &allowed);
}

TEST_F(BoardDragTest, EveryPauseButTheTutorialsTakesTheBoardAway) {
    StartRun();
    using Reason = GameManager::PauseReason;
    for (const auto& [reason, isUsable] :
         {std::pair(Reason::TUTO, true), std::pair(Reason::GENERAL, false), std::pair(Reason::REVIVE, false)}) {
        GridGPObject& piece = Add("Plus1Bullets");
        Hold(piece, Sight::DropPoint(piece, {0, 0}));
        // The pause comes in mid-drag, so the release tests the piece in hand and the next drag
        // tests a new one. After ResumeGame dragging must work again for each reason.
        GameManager::Instance()->PauseGame(reason);
        m_Game->Release();
        EXPECT_EQ(PieceAt({0, 0}) == &piece, isUsable) << "the piece in hand";
        DragTo(piece, {2, 2});
        EXPECT_EQ(PieceAt({2, 2}) == &piece, isUsable) << "a new drag";
        GameManager::Instance()->ResumeGame(reason);
        DragTo(piece, {4, 4});
        EXPECT_EQ(PieceAt({4, 4}), &piece);
        Manager().SellAllBlocks();
    }
}

TEST_F(BoardDragTest, LosingThePieceInHandEndsTheDrag) {
    StartRun();
    GridGPObject& held = Add("Plus1Bullets");
    Hold(held, Sight::DropPoint(held, {0, 0}));
    // The piece vanishes while it is held, and a frame passes before the release. Nothing may land
    // on the cell, and the selling zone must be hidden again.
    held.SelfDestroy();
    m_Game->Step();
    m_Game->Release();
    EXPECT_EQ(KeyAt({0, 0}), "");
    EXPECT_FALSE(Board().Object().Find("SellingZone")->IsActive());
}

TEST_F(BoardDragTest, RotatingCyclesThroughTheVariantsAndKeepsTheLevel) {
    StartRun(R"({"NewGridSystem": {"enableSystem": true}, "RotationSystem": {"enableSystem": true}})");
    Add("Duo").SetMergeLevel(2);
    // Reads the piece from its slot each time, so the test does not rely on the same object
    // surviving a turn.
    const auto piece = [] { return Board().GetDropSlot(0)->GetObject(); };
    // Duo has two variants, so the index wraps: 1, 0, 1.
    for (const int index : {1, 0, 1}) {
        ASSERT_TRUE(m_Game->Tap("GridGPDropSlot.OnRotateButton"));
        EXPECT_EQ(piece()->GetRotationIndex(), index);
    }
    DragTo(*piece(), {0, 0});
    // In variant 1 the piece stands upright and covers {0, 1} as well as {0, 0}.
    ASSERT_NE(PieceAt({0, 1}), nullptr);
    EXPECT_EQ(PieceAt({0, 1})->GetMergeLevel(), 2);
    EXPECT_EQ(PieceCount(), 1);
}

TEST_F(BoardDragTest, EveryPieceStaysWithinItsReserveSlotHoweverItIsTurned) {
    StartRun(R"({"NewGridSystem": {"enableSystem": true}, "RotationSystem": {"enableSystem": true}})");
    const GridGPDropSlot& slot = *Board().GetDropSlot(0);
    const Vec2 middle = slot.Object().Position();
    const Bounds room = Bounds::Around(middle, slot.Object().Get<SpriteRenderer>()->WorldSize());
    for (const GridGPObjectData* data : Content::Current().LoadFolder<GridGPObjectData>("Grid")) {
        Add(data->m_Key);
        for (int turn = 0; turn < Count(data->m_RotationPrefabs); ++turn) {
            const GridGPObject& piece = *slot.GetObject();
            // The length of the block's unit vector in world space is its side there. It takes in
            // the scale of the piece in the reserve and stays the same however the piece is
            // turned.
            const float block = glm::length(piece.Object().ToWorld().Vector(kRight));
            for (const auto& cell : piece.GetAllBlocks()) {
                const Bounds covered = Bounds::Around(Vec2(cell->Object().Position()), Vec2(block));
                // Both boxes are aligned with the axes, so two opposite corners inside are enough.
                EXPECT_TRUE(room.Contains(covered.min) && room.Contains(covered.max))
                    << data->m_Key << " turned " << turn;
            }
            Manager().OnRotateButton(*slot.GetObject());
        }
        // Frees slot 0, where the next piece of the loop has to appear.
        Manager().RemoveObject(*slot.GetObject());
    }
}

TEST_F(BoardDragTest, TheBonusPieceIsOfferedOnceFromTheThirdWave) {
    StartRun();
    const auto startWaveAndTap = [this](int waveIndex) {
        // Wave indices count from zero, so index 2 is the third wave. The tap fails while no bonus
        // is offered, and again at index 3 because the offer was already taken.
        GameManager::Instance()->onWaveStarted.Raise(waveIndex);
        return m_Game->Tap("RVButton.OnRVButton");
    };
    EXPECT_FALSE(startWaveAndTap(1));
    EXPECT_TRUE(startWaveAndTap(2));
    EXPECT_FALSE(startWaveAndTap(3));
    EXPECT_EQ(PieceCount(), 1);
}

}  // namespace

}  // namespace brindlemar
