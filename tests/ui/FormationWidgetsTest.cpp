// The formation widgets of the Lua team screens: the ship grid with its blocks, its
// placement questions and its dragged ships, and the team slots that swap or report.

#include <gmock/gmock.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/engine/ui/Image.h"
#include "tests/ui/ScreenWidgetFixture.h"
#include "ui/framework/ScreenSmallWidgets.h"
#include "ui/framework/ShipGirdPlacement.h"
#include "ui/framework/UITeamManager.h"

namespace uitest {
namespace {

using engine::Vector2;
using engine::Vector3;
using game::ShipGirdPlacement;
using game::VInt2;
using ::testing::ElementsAre;

// --- the ship grid ----------------------------------------------------------------------

class ShipGridTest : public ScreenWidgetTest {
protected:
    // A rows x columns grid of the team type; its cells' top-left corner stands at
    // screen (100, 500), 100 pixels a cell. Every cell is unlocked unless `locked`.
    ShipGirdPlacement* Grid(int32_t type, int32_t rows = 4, int32_t columns = 4, bool locked = false) {
        engine::GameObject* root = Build(R"({"name": "Grid", "rectTransform": {},
            "components": [{"type": "ShipGirdPlacement", "fields": {"gridParent": {"object": "cells"},
                            "highlightColor": [0, 1, 0, 1]}}],
            "children": [{"name": "cells", "rectTransform": {}}]})");
        // Anchors, pivot and position all at the bottom-left corner make the root's local
        // coordinates equal to screen pixels, which the drag tests count on.
        auto* whole = static_cast<engine::RectTransform*>(root->transform());
        whole->SetAnchorMin({0.0f, 0.0f});
        whole->SetAnchorMax({0.0f, 0.0f});
        whole->SetPivot({0.0f, 0.0f});
        whole->SetAnchoredPosition({0.0f, 0.0f});
        whole->SetSizeDelta({1920.0f, 1080.0f});
        // The template is inactive and its fields point at its own children by name. The mask
        // carries both an Image and a UIBallRotate, because the blink test looks at the colour of
        // the one and the flag of the other.
        cellTemplate = Build(R"({"name": "cell", "active": false, "rectTransform": {},
            "components": [{"type": "Image"}, {"type": "Button"},
                           {"type": "shipGridCell", "fields": {"image": {"object": ""},
                            "img_line": {"object": "line"}, "img_show": {"object": "show"},
                            "img_mask": {"object": "mask"}, "lockIcon": {"object": "lock"}}}],
            "children": [{"name": "line", "rectTransform": {}, "components": [{"type": "Image"}]},
                         {"name": "show", "rectTransform": {}},
                         {"name": "mask", "rectTransform": {}, "components": [{"type": "Image"}, {"type": "UIBallRotate"}]},
                         {"name": "lock", "rectTransform": {}}]})");
        auto* cells = static_cast<engine::RectTransform*>(root->transform()->Find("cells"));
        cells->SetAnchorMin({0.0f, 0.0f});
        cells->SetAnchorMax({0.0f, 0.0f});
        // With the pivot at the top left, columns run right and rows run down from (100, 500).
        // Cell (r, c) lies at (100 * c, -100 * r) from that corner.
        cells->SetPivot({0.0f, 1.0f});
        cells->SetAnchoredPosition({100.0f, 500.0f});
        auto* grid = root->GetComponent<ShipGirdPlacement>();
        // The prefab and the team type must be known before the size is set, since that call
        // builds the cells. The unlock calls come after it because they address cells of the
        // finished grid.
        grid->gridCellPrefab = cellTemplate;
        grid->SetTeamType(type);
        grid->SetGridSize(rows, columns);
        // Positions count row by row from 0, and type 2 adds 1000. A 4 x 4 grid therefore takes 0
        // to 15 for type 1 and 1000 to 1015 for type 2.
        const int32_t offset = type == 2 ? 1000 : 0;
        for (int32_t position = 0; position < rows * columns; ++position)
            grid->SetGridUnLockStatus(position + offset, !locked);
        return grid;
    }

    // Unlocks the four cells of the block whose parent is (row, column).
    static void UnlockBlock(ShipGirdPlacement& grid, int32_t row, int32_t column) {
        // The parent is the bottom-right cell of its 2 x 2 block, so row and column must both be
        // odd. Parent (1, 1) covers positions 0, 1, 4 and 5, and parent (3, 3) covers 10, 11, 14
        // and 15.
        const int32_t offset = grid.tempType() == 2 ? 1000 : 0;
        for (int32_t r = row - 1; r <= row; ++r) {
            for (int32_t c = column - 1; c <= column; ++c)
                grid.SetGridUnLockStatus(r * grid.columns + c + offset, true);
        }
    }

    // A 1 x 1 ship item under the canvas, laid on the grid at the position index.
    game::ShipGridItem* Ship(ShipGirdPlacement& grid, int64_t serial, int32_t position) {
        engine::GameObject* ship = uievents::MakeGraphic(canvas, "Ship" + std::to_string(serial), 0, 0, 10, 10);
        auto* rect = static_cast<engine::RectTransform*>(ship->transform());
        // Anchor and pivot sit at the top left, as for the grid, so the anchored position is the
        // ship's offset from the grid's corner. A ship at position 6 stands at (200, -100).
        rect->SetAnchorMin({0.0f, 1.0f});
        rect->SetAnchorMax({0.0f, 1.0f});
        rect->SetPivot({0.0f, 1.0f});
        auto* item = ship->AddComponent<game::ShipGridItem>();
        item->gridManager = &grid;
        // The ship begins under the canvas and is moved below the grid's cell parent by this call.
        // The position includes the 1000 of type 2, and one outside the grid leaves the ship
        // unregistered.
        grid.SetShipToPos(ship, position, 1, 1, serial, false);
        return item;
    }

    static bool MaskShown(const game::shipGridCell& cell) { return cell.img_mask->gameObject()->activeSelf(); }

    engine::GameObject* cellTemplate = nullptr;
};

// These cell indices count from 1, unlike the positions used for placing. Parent (1, 1) gives 1 *
// 4 + 1 + 1 = 6 and parent (3, 3) gives 3 * 4 + 3 + 1 = 16, plus 1000 for type 2.
TEST_F(ShipGridTest, BlockParentsCarryTheCellIndicesOfBothTeamTypes) {
    for (const int32_t type : {1, 2}) {
        ShipGirdPlacement* grid = Grid(type);
        const int32_t base = type == 2 ? 1000 : 0;
        // Any cell of a block answers for its parent (1, 1), (1, 3), (3, 1) or (3, 3).
        EXPECT_EQ(grid->GetGridParentIndexByXY(0, 0), base + 6) << type;
        EXPECT_EQ(grid->GetGridParentIndexByXY(0, 3), base + 8) << type;
        EXPECT_EQ(grid->GetGridParentIndexByXY(2, 1), base + 14) << type;
        EXPECT_EQ(grid->GetGridParentIndexByXY(3, 3), base + 16) << type;
        // The direction picks one cell of the block whose parent is given: 1 is the top left, 4
        // the top right, 3 the bottom left and 2 the parent itself.
        EXPECT_EQ(grid->GetGridIndexByXYPos(1, 1, 3), base + 5) << "left of the block: cell (1, 0)";
        EXPECT_EQ(grid->GetGridIndexByXYPos(1, 1, 1), base + 1);
        EXPECT_EQ(grid->GetGridIndexByXYPos(1, 1, 4), base + 2);
        EXPECT_EQ(grid->GetGridIndexByXYPos(1, 1, 2), base + 6);
        // Directions just outside 1 to 4 answer -1.
        for (const int32_t direction : {0, 5}) EXPECT_EQ(grid->GetGridIndexByXYPos(1, 1, direction), -1);
        // Row 4 lies one past the last row and row -1 one before the first. Both questions must be
        // answered without touching the array.
        EXPECT_EQ(grid->GetGridParentIndexByXY(4, 0), -1) << "an empty slot";
        EXPECT_FALSE(grid->GetGridIsCanUnlock(-1, 0));
    }
    ShipGirdPlacement* grid = Grid(1);
    const game::shipGridCell& cell = *grid->gridArray[1][2];
    EXPECT_EQ(cell.name(), "GridCell_1_2");
    // Column 2 gives x = 200 and row 1 gives y = -100. Four cells of 100 each way make the parent
    // 400 x 400.
    EXPECT_EQ(static_cast<engine::RectTransform*>(cell.transform())->anchoredPosition(), Vector2(200.0f, -100.0f));
    EXPECT_EQ(grid->gridParent->sizeDelta(), Vector2(400.0f, 400.0f));
    // The second array refers to the same cell object, so a change made through one is seen
    // through the other.
    EXPECT_EQ(grid->gridArrayNew[1][2].get(), &cell);
}

TEST_F(ShipGridTest, AnOddSizeBuildsNoGridAndSaysSo) {
    // Three rows cannot be split into blocks of two. The helper still makes its twelve unlock
    // calls afterwards, so they have to cope with a grid that has no cells.
    ShipGirdPlacement* grid = Grid(1, 3, 4);
    EXPECT_TRUE(grid->gridArray.empty());
    EXPECT_EQ(Logged("is not made of 2 x 2 blocks"), 1);
    EXPECT_EQ(grid->GetGridParentIndexByXY(0, 0), -1);
}

TEST_F(ShipGridTest, ABlockBecomesUnlockableOnlyNextToAnUnlockedBlock) {
    struct Case {
        std::vector<std::pair<int32_t, int32_t>> unlocked;
        std::vector<std::pair<int32_t, int32_t>> unlockable;
        std::vector<std::pair<int32_t, int32_t>> masked;
    };
    // In the first case both upper blocks are open, so each lower block has an open one directly
    // above it. In the second case only (1, 1) is open: (1, 3) and (3, 1) share a side with it,
    // while (3, 3) touches it at a corner, which does not count.
    const Case cases[] = {
        {{{1, 1}, {1, 3}}, {{3, 1}, {3, 3}}, {}},
        // The unlocked block with no unlocked neighbour keeps its mask too.
        {{{1, 1}}, {{1, 3}, {3, 1}}, {{1, 1}, {3, 3}}},
    };
    for (const Case& c : cases) {
        ShipGirdPlacement* grid = Grid(1, 4, 4, true);
        for (auto [r, col] : c.unlocked) UnlockBlock(*grid, r, col);
        // The show state is worked out from the unlock flags, so it has to be initialised after
        // the blocks are opened.
        grid->InitGridShowState();
        for (int32_t r : {1, 3}) {
            for (int32_t col : {1, 3}) {
                const game::shipGridCell& parent = *grid->gridArray[r][col];
                const bool unlockable =
                    std::find(c.unlockable.begin(), c.unlockable.end(), std::pair{r, col}) != c.unlockable.end();
                const bool masked = std::find(c.masked.begin(), c.masked.end(), std::pair{r, col}) != c.masked.end();
                EXPECT_EQ(parent.IsCanUnlock, unlockable) << r << "," << col;
                // The cell at (r - 1, col - 1) is the opposite corner of the block, and it must
                // give its parent's answer.
                EXPECT_EQ(grid->GetGridIsCanUnlock(r - 1, col - 1), unlockable) << "asked through a member cell";
                EXPECT_EQ(MaskShown(parent), masked) << r << "," << col;
                if (masked) {
                    EXPECT_EQ(parent.img_mask->color(), parent.defaultColor);
                }
                // The mask belongs to the parent cell. Its diagonal partner stays unmasked in both
                // cases, even where the block is masked.
                EXPECT_FALSE(MaskShown(*grid->gridArray[r - 1][col - 1]));
                EXPECT_EQ(parent.lockIcon->activeSelf(), !parent.isUnlock) << "a locked block shows its lock";
            }
        }
    }
}

TEST_F(ShipGridTest, TheUnlockableBlocksBlinkRedForTwoSecondsAndEndMasked) {
    ShipGirdPlacement* grid = Grid(1, 4, 4, true);
    UnlockBlock(*grid, 1, 1);
    grid->InitGridShowState();
    // Only unlockable blocks blink, so InitGridShowState must have marked them first. Block (1, 3)
    // lies beside the open one, while (3, 3) meets it at a corner and stays still.
    grid->SetIsShowRedFlicker();
    game::shipGridCell& blinking = *grid->gridArray[1][3];
    const game::shipGridCell& still = *grid->gridArray[3][3];
    EXPECT_TRUE(blinking.IsShowRedFlicker());
    EXPECT_FALSE(still.IsShowRedFlicker());
    EXPECT_EQ(blinking.img_mask->color(), blinking.redColor);
    // The fading is done by the UIBallRotate on the mask. Its flag has to go on and off together
    // with the flicker, or the mask would keep fading after the blink has ended.
    auto* blink = blinking.img_mask->GetComponent<game::UIBallRotate>();
    EXPECT_TRUE(blink->m_isAlpha);
    // Seven frames of 0.25 s make 1.75 s, just inside the two seconds. Two more make 2.25 s, when
    // the mask is hidden and both flags are cleared.
    Frames(7, 0.25f);
    EXPECT_TRUE(MaskShown(blinking)) << "1.75 s";
    Frames(2, 0.25f);
    EXPECT_FALSE(MaskShown(blinking)) << "past 2 s";
    EXPECT_FALSE(blinking.IsShowRedFlicker());
    EXPECT_FALSE(blink->m_isAlpha);
}

TEST_F(ShipGridTest, PlacementChecksTheBoundsTheLocksAndTheOtherShips) {
    ShipGirdPlacement* grid = Grid(1);
    // Serial 7 takes rows 0 and 1 in columns 0 and 1. A test for the same serial ignores those
    // cells, which lets a ship shift by less than its own size. Serial 8 at (1, 1) meets it in one
    // cell and is refused.
    grid->PlaceObject(0, 0, VInt2(2, 2), 7);
    EXPECT_TRUE(grid->CanPlaceObject(0, 0, VInt2(2, 2), 7)) << "over its own cells";
    EXPECT_FALSE(grid->CanPlaceObject(1, 1, VInt2(2, 2), 8)) << "over another ship";
    EXPECT_TRUE(grid->CanPlaceObjectNew(1, 1, VInt2(2, 2), 8)) << "the second test ignores ships";
    // The first part of the span counts rows and the second counts columns, so this one would need
    // columns 3 and 4.
    EXPECT_FALSE(grid->CanPlaceObject(3, 3, VInt2(1, 2), 8)) << "past the last column";
    EXPECT_FALSE(grid->CanPlaceObject(-1, 2, VInt2(1, 1), 8));
    // A span of size 0 has no cell to test, so even a position far outside the grid passes.
    EXPECT_TRUE(grid->CanPlaceObject(9, 9, VInt2(0, 0), 8)) << "a span of size 0";
    // This answer depends on the locks and not on the ships. It is true although serial 7 stands
    // on the grid, and false once a single cell is locked.
    EXPECT_TRUE(grid->GetAllCanPlaceGrid());
    // Position 15 is 3 * 4 + 3, the bottom-right cell, which the next placement asks for.
    grid->SetGridUnLockStatus(15, false);
    EXPECT_FALSE(grid->GetAllCanPlaceGrid());
    EXPECT_FALSE(grid->CanPlaceObject(3, 3, VInt2(1, 1), 8)) << "a locked cell";
    EXPECT_EQ(grid->gridArray[0][1]->srl, 7);
    EXPECT_TRUE(grid->gridArray[0][1]->img_show->activeSelf());
}

TEST_F(ShipGridTest, TheFreeSpotSearchStartsBottomLeft) {
    for (const int32_t type : {1, 2}) {
        ShipGirdPlacement* grid = Grid(type);
        const int32_t base = type == 2 ? 1000 : 0;
        // The search goes up from the lowest row where the ship fits, and from left to right
        // within a row. In four rows a ship of height 2 can start no lower than row 2, which gives
        // 2 * 4 + 0 = 8. With that spot taken, the next is (2, 2), which is 10.
        EXPECT_EQ(grid->FindPosBySize(2, 2), base + 8) << "row 2, column 0";
        grid->PlaceObject(2, 0, VInt2(2, 2), 5);
        EXPECT_EQ(grid->FindPosBySize(2, 2), base + 10);
        EXPECT_EQ(grid->FindPosBySizeNew(2, 2), base + 8) << "ships do not count";
        EXPECT_EQ(grid->FindPosBySize(1, 5), -1) << "taller than the grid";
        // The way back removes the 1000 of type 2 first: 9 is row 2, column 1.
        EXPECT_EQ(grid->GetPositionFromIndex(base + 9, VInt2::zero), VInt2(2, 1));
    }
}

TEST_F(ShipGridTest, APositionOutsideTheGridIsRefusedWithALog) {
    ShipGirdPlacement* grid = Grid(1);
    // Positions 16 and -1 lie directly beyond either end of 0 to 15. Each call logs once, and the
    // check on the whole grid shows that no other cell was locked by mistake.
    grid->SetGridUnLockStatus(16, false);
    grid->RefreshGridStatus(-1, false);
    EXPECT_EQ(Logged("lies outside the 4 x 4 grid"), 2);
    EXPECT_TRUE(grid->GetAllCanPlaceGrid());
    Ship(*grid, 3, 20);
    EXPECT_EQ(Logged("position 20 lies outside"), 1);
    // The refused ship must not enter the map, or later moves would look for cells it never had.
    EXPECT_EQ(grid->ships.Count(), 0);
    // For type 2 the valid positions are 1000 to 1015, so the plain 5 is refused although it would
    // be a good cell for type 1.
    ShipGirdPlacement* galaxy = Grid(2);
    Ship(*galaxy, 3, 5);
    EXPECT_EQ(Logged("position 5 lies outside"), 1) << "a galaxy formation counts from 1000";
}

TEST_F(ShipGridTest, AShipLaidOnTheGridTakesItsCellsAndTheRebuildFollowsIt) {
    ShipGirdPlacement* grid = Grid(2);
    // Position 1006 is cell 6 after the offset, which is row 1, column 2, hence the place (200,
    // -100).
    game::ShipGridItem* ship = Ship(*grid, 4, 1006);
    EXPECT_EQ(ship->posIndex, 1006);
    EXPECT_EQ(ship->StartPos, Vector2(200.0f, -100.0f));
    EXPECT_EQ(ship->transform()->parent(), grid->gridParent.get());
    EXPECT_TRUE(grid->gridArray[1][2]->isUsed);
    EXPECT_EQ(grid->gridArray[1][2]->srl, 4);
    // This is a second object with the same serial. The grid keeps one place for each serial, so
    // cell (1, 2) must be freed when cell (0, 0) is taken.
    Ship(*grid, 4, 1000);
    EXPECT_FALSE(grid->gridArray[1][2]->isUsed) << "the same serial moved";
    EXPECT_TRUE(grid->gridArray[0][0]->isUsed);
}

TEST_F(ShipGridTest, ADraggedShipReportsItsNewPlaceAndOffTheGridMinusOne) {
    ShipGirdPlacement* grid = Grid(1);
    grid->posChangeEvent = Recorder();
    // Serial 9 starts in cell (0, 0) and serial 5 in cell (3, 3), where it later blocks the second
    // drag.
    Ship(*grid, 9, 0);
    Ship(*grid, 5, 15);
    // Cell (0, 0) covers the screen from (100, 400) to (200, 500); the drag begins
    // 20 pixels on, and the ship then keeps its place under the finger.
    engine::PointerInput::Down(0, {150, 450});
    engine::PointerInput::Move(0, {170, 450});
    // From the start of the drag the finger moves by (200, -200), which is two columns right and
    // two rows down. The ship goes from cell (0, 0) to (2, 2), position 10.
    engine::PointerInput::Move(0, {370, 250});
    // The finger is still down in this frame, so the highlight can be seen. The drop must turn the
    // cell white again.
    Frames(1);
    EXPECT_EQ(grid->gridArray[2][2]->image->color(), engine::Color(0, 1, 0, 1)) << "the cell under the ship lights up";
    engine::PointerInput::Up(0, {370, 250});
    Frames(1);
    EXPECT_THAT(Calls(), ElementsAre("10 9"));
    EXPECT_TRUE(grid->gridArray[2][2]->isUsed);
    EXPECT_FALSE(grid->gridArray[0][0]->isUsed);
    EXPECT_EQ(grid->gridArray[2][2]->image->color(), engine::Color(1, 1, 1, 1));

    // Movement again counts from the first move, so the ship shifts by (100, -100) onto cell (3,
    // 3), which serial 5 holds. Calls returned the earlier entry already, so an empty list means
    // that this drag reported nothing.
    Swipe({350, 250}, {{370, 250}, {470, 150}});
    EXPECT_TRUE(Calls().empty()) << "onto the other ship: back where it was";
    EXPECT_EQ(grid->ships.At(9)->StartPos, Vector2(200.0f, -200.0f));

    // A shift of 450 takes the ship from x = 200 to 650, beyond the grid's width of 400. It is
    // reported at -1 and its cells are freed, but it stays in the ship map with that index.
    Swipe({350, 250}, {{370, 250}, {820, 250}});
    EXPECT_THAT(Calls(), ElementsAre("-1 9"));
    EXPECT_EQ(grid->ships.At(9)->posIndex, -1);
    EXPECT_FALSE(grid->gridArray[2][2]->isUsed) << "its cells are free";
}

TEST_F(ShipGridTest, TapsReportTheShipButNotInTheAiEditStateForDrags) {
    ShipGirdPlacement* grid = Grid(1);
    grid->ItemClickEvent = Recorder();
    game::ShipGridItem* ship = Ship(*grid, 9, 0);
    engine::PointerEventData data;
    // The handlers are called directly to fix their order. The click that follows a drag is
    // swallowed once, and the next one is reported.
    ship->OnBeginDrag(data);
    ship->OnPointerClick(data);
    EXPECT_TRUE(Calls().empty()) << "the click that ends a drag";
    ship->OnPointerClick(data);
    EXPECT_THAT(Calls(), ElementsAre("9"));

    // The drag takes the ship to cell (2, 2), which covers the screen from (300, 200) to (400,
    // 300). The tap at (350, 250) therefore meets it in its new place.
    Swipe({150, 450}, {{170, 450}, {370, 250}});
    uievents::Tap({350, 250});
    EXPECT_THAT(Calls(), ElementsAre("9")) << "a tap after a drag is a tap";

    grid->SetIsEditAIState(true);
    // Outside the AI-edit state this swipe would take the ship back to cell (0, 0). Its index
    // stays 10, and the tap that follows is still reported.
    Swipe({350, 250}, {{370, 250}, {170, 450}});
    EXPECT_EQ(ship->posIndex, 10) << "in the AI-edit state ships stay";
    uievents::Tap({350, 250});
    EXPECT_THAT(Calls(), ElementsAre("9"));
}

TEST_F(ShipGridTest, ALockedCellReportsItsClickIndex) {
    ShipGirdPlacement* grid = Grid(2, 4, 4, true);
    grid->GridClickEvent = Recorder();
    UnlockBlock(*grid, 1, 1);
    // The locked cell (2, 3) reports 2 * 4 + 3 = 11, counted from 0. Cell (0, 0) belongs to the
    // opened block and stays silent.
    for (auto [r, c] : {std::pair{2, 3}, std::pair{0, 0}}) grid->gridArray[r][c]->OnClick();
    EXPECT_THAT(Calls(), ElementsAre("11")) << "no type offset; an unlocked cell says nothing";
}

TEST_F(ShipGridTest, TheScriptsAskAndListenThroughTheBinding) {
    ShipGirdPlacement* grid = Grid(2);
    // The script sets its listener before it places anything. PlaceToNewPlace then reports 1 * 4 +
    // 2 = 6 with the offset of 1000, although no ship object with serial 42 exists.
    lua.SetGlobal("grid", grid);
    lua.DoString(R"(
        grid.posChangeEvent = function(position, serial) record('moved', position, serial) end
        grid.IsEditAIState = true
        record(grid.tempType, grid:FindPosBySize(2, 2), grid:GetGridIndexByXYPos(1, 1, 3))
        grid:PlaceToNewPlace(1, 2, VInt2(1, 1), 42))");
    // The script wrote a property, and the C++ getter has to see the same state.
    EXPECT_TRUE(grid->IsEditAIState());
    EXPECT_THAT(Calls(), ElementsAre("2 1008 1005", "moved 1006 42"));
}

// --- the team slots ---------------------------------------------------------------------

class TeamDragTest : public ScreenWidgetTest {
protected:
    // Three slots 200 pixels apart on a row.
    template <class TManager, class TGrid>
    TManager* Slots(std::vector<bool> unlocked = {true, true, true}) {
        engine::GameObject* root = uievents::MakeRect(canvas, "Team", 0, 0, 1920, 1080);
        auto* manager = root->AddComponent<TManager>();
        for (int32_t i = 0; i < 3; ++i) {
            // The slots have no size, so each is a single point: (100, 100), (300, 100) and (500,
            // 100).
            engine::GameObject* slot = uievents::MakeRect(root, "slot" + std::to_string(i), 100 + 200 * i, 100, 0, 0);
            // A slot has to be in the list before its lock is set, because the manager finds it by
            // index and logs an index that has no slot.
            manager->teamGrids.emplace_back(slot->AddComponent<TGrid>());
            manager->SetGridUnLockStatus(i, unlocked[i]);
        }
        manager->posChangeEvent = Recorder();
        return manager;
    }

    template <class TItem>
    engine::Image* Item(engine::Component& manager, const std::string& name) {
        engine::GameObject* object = uievents::MakeGraphic(manager.gameObject(), name, 0, 0, 50, 50);
        // With the pivot in the middle, the item's position is its centre and can be compared
        // directly with the slot's point.
        static_cast<engine::RectTransform*>(object->transform())->SetPivot({0.5f, 0.5f});
        object->AddComponent<TItem>();
        return object->GetComponent<engine::Image>();
    }

    static Vector3 At(const engine::Component& c) { return c.transform()->position(); }
};

TEST_F(TeamDragTest, AShipDroppedOnAnOccupiedSlotSwapsWithIt) {
    auto* team = Slots<game::UITeamManager, game::UITeamGrid>({true, false, true});
    engine::Image* a = Item<game::UITeamShipItem>(*team, "A");
    engine::Image* b = Item<game::UITeamShipItem>(*team, "B");
    team->SetItemToGrid(a, 0);
    team->SetItemToGrid(b, 2);
    // A drag moves the ship twice as far as the finger: 200 pixels take it to slot 2.
    Swipe({100, 100}, {{300, 100}});
    // The report gives the slot the drag began on and then the slot of the drop. The item that was
    // in the way moves to the first of them.
    EXPECT_THAT(Calls(), ElementsAre("0 2"));
    EXPECT_EQ(team->teamItemDict.At(2).get(), a);
    EXPECT_EQ(team->teamItemDict.At(0).get(), b);
    EXPECT_EQ(At(*b), Vector3(100, 100, 0));
    EXPECT_EQ(At(*a), Vector3(500, 100, 0));
    // A value of -1 means that no drag is open, so the next press starts afresh.
    EXPECT_EQ(team->startIndex, -1);

    // The finger moves 100, so the ship moves 200 and ends at x = 300, on the locked slot. Nothing
    // is reported and the map stays as it was.
    Swipe({100, 100}, {{200, 100}});
    EXPECT_TRUE(Calls().empty()) << "slot 1 is locked";
    EXPECT_EQ(At(*b), Vector3(100, 100, 0)) << "back on slot 0, where the swap put it";
}

TEST_F(TeamDragTest, ADropOnItsOwnSlotOrAnEmptyOneMovesOnlyTheEntry) {
    auto* team = Slots<game::UITeamManager, game::UITeamGrid>();
    engine::Image* a = Item<game::UITeamShipItem>(*team, "A");
    team->SetItemToGrid(a, 1);
    // Neither point is exactly on a slot. Both are nearest to (300, 100), so the drag begins and
    // ends on slot 1, and that is still reported.
    team->OnItemPoinDown({300, 120, 0});
    team->OnItemPointUp({310, 90, 0});
    EXPECT_THAT(Calls(), ElementsAre("1 1"));
    EXPECT_EQ(team->teamItemDict.At(1).get(), a);
    team->OnItemPoinDown({300, 100, 0});
    team->OnItemPointUp({500, 100, 0});
    EXPECT_THAT(Calls(), ElementsAre("1 2"));
    // On a move to an empty slot the old key must go. Otherwise the same item would be listed
    // under two slots.
    EXPECT_FALSE(team->teamItemDict.ContainsKey(1));
    EXPECT_EQ(team->teamItemDict.At(2).get(), a);
    // The point x = 200 is 100 away from both slot 0 and slot 1.
    EXPECT_EQ(team->GetNearestGrid({200, 100, 0}), team->teamGrids[0].get()) << "a tie goes to the earlier slot";

    // Slot 0 is empty at this point, so there is nothing to move. The attempt logs, and the one
    // entry in the map stays.
    team->OnItemPoinDown({100, 100, 0});
    team->OnItemPointUp({300, 100, 0});
    EXPECT_EQ(Logged("holds no item"), 1);
    EXPECT_EQ(team->teamItemDict.Count(), 1);
    // With three slots the valid indices are 0 to 2. One index beyond either end is tried, through
    // two different calls.
    team->SetItemToGrid(a, 3);
    team->SetGridUnLockStatus(-1, true);
    EXPECT_EQ(Logged("no slot"), 2);
}

TEST_F(TeamDragTest, AMechaReportsItsIdAndAlwaysGoesBack) {
    auto* team = Slots<game::UIMechaTeamManager, game::UIMechaTeamGrid>();
    engine::Image* image = Item<game::UIMechaTeamItem>(*team, "Mecha");
    auto* mecha = image->GetComponent<game::UIMechaTeamItem>();
    // The item reports its drop through this manager, so the link has to be set before the drag.
    mecha->teamManager = team;
    mecha->SetMechaUniqueId(77);
    team->SetItemToGrid(image, 0);
    // The press is 10 right of and 10 below the centre. Without isPrecision that offset is lost,
    // and the centre jumps to the finger.
    engine::PointerInput::Down(0, {110, 90});
    engine::PointerInput::Move(0, {300, 90});
    Frames(1);
    EXPECT_EQ(At(*mecha), Vector3(300, 90, 0)) << "centred on the finger";
    engine::PointerInput::Move(0, {480, 90});
    engine::PointerInput::Up(0, {480, 90});
    Frames(1);
    // The report holds the unique id and then the slot: x = 480 is nearest to slot 2 at 500.
    EXPECT_THAT(Calls(), ElementsAre("77 2"));
    EXPECT_EQ(At(*mecha), Vector3(100, 100, 0));
    EXPECT_EQ(team->teamItemDict.At(0).get(), image) << "the layout is the script's";

    // In this mode the item moves by the finger's path since the drag began. The begin at x = 130
    // moves nothing, and going on to 350 adds 220, so the centre stands at 100 + 220 = 320. That
    // is nearest to slot 1.
    mecha->isPrecision = true;
    engine::PointerInput::Down(0, {110, 90});
    engine::PointerInput::Move(0, {130, 90});
    Frames(1);
    EXPECT_EQ(At(*mecha), Vector3(100, 100, 0)) << "no jump to the finger";
    engine::PointerInput::Move(0, {350, 90});
    Frames(1);
    EXPECT_EQ(At(*mecha), Vector3(320, 100, 0)) << "the grab offset is kept";
    engine::PointerInput::Up(0, {350, 90});
    Frames(1);
    EXPECT_THAT(Calls(), ElementsAre("77 1"));
}

TEST_F(TeamDragTest, TheScriptsReadTheSlotMapsAndTheItemsRectangles) {
    auto* team = Slots<game::UITeamManager, game::UITeamGrid>();
    engine::Image* a = Item<game::UITeamShipItem>(*team, "A");
    engine::Image* b = Item<game::UITeamShipItem>(*team, "B");
    team->SetItemToGrid(a, 0);
    team->SetItemToGrid(b, 2);
    // Calling the handlers directly swaps the two ships without pointer input, so a ends on slot 2
    // and b on slot 0. The script below expects that layout.
    team->OnItemPoinDown({100, 100, 0});
    team->OnItemPointUp({500, 100, 0});
    // The second manager covers the same area of the screen, which does no harm because no touch
    // is sent after this.
    auto* mechas = Slots<game::UIMechaTeamManager, game::UIMechaTeamGrid>();
    engine::Image* mecha = Item<game::UIMechaTeamItem>(*mechas, "Mecha");
    mechas->SetItemToGrid(mecha, 1);
    lua.SetGlobal("team", team);
    lua.SetGlobal("mechas", mechas);
    lua.SetGlobal("a", a);
    lua.SetGlobal("b", b);
    lua.SetGlobal("mecha", mecha);
    lua.SetGlobal("shipItem", a->GetComponent<game::UITeamShipItem>());
    lua.SetGlobal("mechaItem", mecha->GetComponent<game::UIMechaTeamItem>());
    // A slot without an item must read as nil in Lua. The comparisons with a, b and mecha also
    // need the map to hand out the same objects that were set as globals.
    lua.DoString(R"(
        record(team.teamItemDict[2] == a, team.teamItemDict[0] == b, team.teamItemDict[1] == nil,
               team.teamItemDict.Count, mechas.teamItemDict[1] == mecha,
               shipItem.rectTrans == a.transform, mechaItem.rectTrans == mecha.transform)
        team.teamItemDict[1] = b)");
    // The swap was recorded first, since its event fired before the script ran.
    EXPECT_THAT(Calls(), ElementsAre("0 2", "true true true 2 true true true"));
    // The script's assignment goes into the manager's own map and not into a copy made for Lua.
    EXPECT_EQ(team->teamItemDict.At(1).get(), b) << "the script lays items in the map too";
}

}  // namespace
}  // namespace uitest
