// The spatial grid: cell coordinates and keys, filing under a shape's box, re-filing
// with the cells' swap order, range queries (all kinds and some kinds) and the release
// of empty cells.

#include <algorithm>
#include <cstdint>
#include <memory>
#include <random>
#include <unordered_set>
#include <vector>

#include <gtest/gtest.h>

#include "battle/core/FighterGridMgr.h"
#include "battle/core/RectListShape_FanSheJiGuang.h"
#include "tests/battle/geometry/PooledShape.h"
#include "tests/battle/geometry/ShapedFighter.h"
#include "tests/core/EngineFixture.h"

namespace game::testing {
namespace {

using engine::Vector2;

// The facing given to the boxes. With it, width runs along x and height along y, so a box's bounds
// can be read straight from its centre and size.
const Vector2 kUp(0.0f, 1.0f);

// Keeps the grid together with what is filed in it: shapes owns the shapes, and fighters owns the
// fighters, which hold plain pointers to those shapes. Tests move a shape and then register its
// fighter again, since the grid's cells change on registration and not on SetPos.
class FighterGridMgrTest : public EngineTest {
protected:
    void TearDown() override {
        // The grid is emptied first, while the shapes its fighters point to still exist. The
        // shapes are then released before the engine fixture is torn down.
        grid.Dispose();
        shapes.clear();
        EngineTest::TearDown();
    }

    // A fighter filed under a centred box of the given size.
    ShapedFighter& AddBox(uint32_t srl, Vector2 centre, float width, float height,
                          EFighterType kind = EFighterType::Monster) {
        shapes.push_back(CreateShape(EShapeType::Rect, centre, kUp, {width, height}, true));
        // The fighter lives behind a unique_ptr, so the reference returned below stays valid when
        // later calls make the vector grow.
        fighters.push_back(std::make_unique<ShapedFighter>(srl, shapes.back().get()));
        fighters.back()->kind = kind;
        grid.RegisterFighter2Grid(fighters.back().get());
        return *fighters.back();
    }

    // Sorted, so that expectations do not depend on the order in which the dictionary yields its
    // cells.
    std::vector<int32_t> Keys() const {
        std::vector<int32_t> keys;
        for (const auto& [key, cell] : grid.GridDic()) {
            keys.push_back(key);
        }
        std::sort(keys.begin(), keys.end());
        return keys;
    }

    // Returns the serials in the cell's own order, unsorted, because the tests check that order. A
    // cell that does not exist reads as empty, so Keys() is what tells a released cell from an
    // empty one.
    std::vector<uint32_t> Cell(int32_t x, int32_t y) const {
        const auto* cell = grid.GridDic().Find(FighterGridMgr::FormatGridIndex(x, y));
        return cell != nullptr ? (*cell)->List() : std::vector<uint32_t>{};
    }

    std::vector<uint32_t> InRange(Vector2 pos, float rangeX, float rangeY) {
        std::vector<uint32_t> found;
        grid.GetFightersInRange(pos, rangeX, rangeY, found);
        return found;
    }

    FighterGridMgr grid;
    std::vector<PooledShape> shapes;
    std::vector<std::unique_ptr<ShapedFighter>> fighters;
};

// A coordinate is floored first and then divided by 10 as an integer, which drops the fraction
// toward zero. So -9 gives 0, while -9.5 floors to -10 and gives -1. Cell 0 therefore reaches from
// -9 up to just below 10, almost twice the width of the others.
TEST(FighterGridIndexTest, CellsTruncateTowardZeroAfterTheFloor) {
    struct Case {
        float x;
        int32_t cell;
    } cases[] = {{-5.0f, 0}, {5.0f, 0},    {-9.0f, 0},   {9.99f, 0},   {-9.5f, -1},   {-10.0f, -1},
                 {10.0f, 1}, {-19.0f, -1}, {-19.5f, -2}, {123.4f, 12}, {-123.4f, -12}};
    for (const Case& c : cases) {
        int32_t x = 0;
        int32_t y = 0;
        FighterGridMgr::CalGridIndex({c.x, c.x}, x, y);
        EXPECT_EQ(x, c.cell) << c.x;
        EXPECT_EQ(y, c.cell) << c.x;
    }
    int32_t x = 0;
    int32_t y = 0;
    // The key is the x cell times 65536 plus the y cell. With negative cells the parts simply add
    // up: -65536 for x = -1 and -1 for y = -1 make -65537.
    EXPECT_EQ(FighterGridMgr::CalGridIndex({15.0f, 25.0f}, x, y), (1 << 16) + 2);
    EXPECT_EQ(FighterGridMgr::FormatGridIndex(0, -1), -1);
    EXPECT_EQ(FighterGridMgr::FormatGridIndex(-1, 0), -65536);
    EXPECT_EQ(FighterGridMgr::FormatGridIndex(-1, -1), -65537);
}

TEST_F(FighterGridMgrTest, BoxIsFiledInEveryCellItTouches) {
    AddBox(7, {10.0f, 2.0f}, 4.0f, 2.0f);  // x 8 to 12, y 1 to 3
    EXPECT_EQ(Keys(),
              (std::vector<int32_t>{FighterGridMgr::FormatGridIndex(0, 0), FighterGridMgr::FormatGridIndex(1, 0)}));

    // Its y range, -1 to 1, stays in a single row because -1 still counts as cell 0. Three cells
    // result, and fighter 8 stands behind 7 where they share one, in order of filing.
    AddBox(8, {0.0f, 0.0f}, 30.0f, 2.0f);  // x -15 to 15: cells -1 to 1
    EXPECT_EQ(Cell(-1, 0), std::vector<uint32_t>{8});
    EXPECT_EQ(Cell(0, 0), (std::vector<uint32_t>{7, 8}));
    EXPECT_EQ(Cell(1, 0), (std::vector<uint32_t>{7, 8}));
    EXPECT_EQ(Keys().size(), 3u);
}

TEST_F(FighterGridMgrTest, RangeQueryListsEachSerialOnceInCellOrder) {
    AddBox(1, {15.0f, 5.0f}, 1.0f, 1.0f);   // cell (1, 0)
    AddBox(2, {5.0f, 15.0f}, 1.0f, 1.0f);   // cell (0, 1)
    AddBox(3, {10.0f, 5.0f}, 4.0f, 1.0f);   // cells (0, 0) and (1, 0)
    AddBox(4, {5.0f, 5.0f}, 1.0f, 1.0f);    // cell (0, 0)
    AddBox(5, {55.0f, 55.0f}, 1.0f, 1.0f);  // far away

    // The query box spans 1 to 19 on both axes, so cells 0 and 1. Cells are walked with x
    // outermost: (0, 0) gives 3 and 4, (0, 1) gives 2, and (1, 0) gives 1, where 3 is skipped
    // because it was already listed.
    EXPECT_EQ(InRange({10.0f, 10.0f}, 9.0f, 9.0f), (std::vector<uint32_t>{3, 4, 2, 1}));
    EXPECT_EQ(InRange({5.0f, 5.0f}, 0.5f, 0.5f), (std::vector<uint32_t>{3, 4}));  // the cells, not the boxes
    EXPECT_TRUE(InRange({35.0f, 35.0f}, 1.0f, 1.0f).empty());

    // The query appends: what the caller's vector already holds stays in front. Callers that want
    // only the new result must pass an empty vector.
    std::vector<uint32_t> found{99};
    grid.GetFightersInRange({15.0f, 5.0f}, 1.0f, 1.0f, found);
    EXPECT_EQ(found, (std::vector<uint32_t>{99, 1, 3}));
}

TEST_F(FighterGridMgrTest, RefilingKeepsOneEntryPerCellAndMovesTheSerialLast) {
    ShapedFighter& a = AddBox(1, {5.0f, 5.0f}, 1.0f, 1.0f);
    AddBox(2, {5.0f, 5.0f}, 1.0f, 1.0f);
    AddBox(3, {5.0f, 5.0f}, 1.0f, 1.0f);
    ASSERT_EQ(Cell(0, 0), (std::vector<uint32_t>{1, 2, 3}));

    // Still inside cell (0, 0), yet registering takes the serial out and files it anew. Removing 1
    // from {1, 2, 3} moves 3 into its place, giving {3, 2}, and 1 is then appended. Once it is
    // last, doing this again changes nothing.
    a.shape->SetPos(6.0f, 6.0f);
    grid.RegisterFighter2Grid(&a);
    EXPECT_EQ(Cell(0, 0), (std::vector<uint32_t>{3, 2, 1}));  // the last took the freed place
    grid.RegisterFighter2Grid(&a);
    EXPECT_EQ(Cell(0, 0), (std::vector<uint32_t>{3, 2, 1}));

    a.shape->SetPos(25.0f, 6.0f);
    grid.RegisterFighter2Grid(&a);
    EXPECT_EQ(Cell(0, 0), (std::vector<uint32_t>{3, 2}));
    EXPECT_EQ(Cell(2, 0), std::vector<uint32_t>{1});
}

TEST_F(FighterGridMgrTest, EmptiedCellsAreReleased) {
    ShapedFighter& a = AddBox(1, {10.0f, 5.0f}, 4.0f, 1.0f);
    AddBox(2, {5.0f, 5.0f}, 1.0f, 1.0f);
    // At x = 30 the box covers 28 to 32, cells 2 and 3. Cell (1, 0) held nobody else and vanishes
    // from the dictionary; cell (0, 0) stays because fighter 2 is still in it.
    a.shape->SetPos(30.0f, 5.0f);
    grid.RegisterFighter2Grid(&a);
    EXPECT_EQ(Keys(),
              (std::vector<int32_t>{FighterGridMgr::FormatGridIndex(0, 0), FighterGridMgr::FormatGridIndex(2, 0),
                                    FighterGridMgr::FormatGridIndex(3, 0)}));

    grid.UnRegisterFighterFromGrid(1);
    EXPECT_EQ(Keys(), std::vector<int32_t>{FighterGridMgr::FormatGridIndex(0, 0)});
    // Removing a serial a second time, or one that was never filed, does nothing.
    grid.UnRegisterFighterFromGrid(1);
    grid.UnRegisterFighterFromGrid(42);
    grid.UnRegisterFighterFromGrid(2);
    EXPECT_TRUE(grid.GridDic().Count() == 0);
    EXPECT_TRUE(InRange({5.0f, 5.0f}, 50.0f, 50.0f).empty());
}

// What the walk over every cell of the box gives, read off the cells' lists, filtered by kind.
std::vector<uint32_t> WalkedOfKinds(const FighterGridMgr& grid, Vector2 pos, float rangeX, float rangeY,
                                    uint32_t kindMask, const std::vector<std::unique_ptr<ShapedFighter>>& fighters) {
    int32_t xMin = 0;
    int32_t yMin = 0;
    int32_t xMax = 0;
    int32_t yMax = 0;
    FighterGridMgr::CalGridIndex({pos.x - rangeX, pos.y - rangeY}, xMin, yMin);
    FighterGridMgr::CalGridIndex({pos.x + rangeX, pos.y + rangeY}, xMax, yMax);
    std::vector<uint32_t> walked;
    std::unordered_set<uint32_t> seen;
    // The x-outer, y-inner order is part of the expected answer, since the test compares the lists
    // element by element.
    for (int32_t x = xMin; x <= xMax; ++x) {
        for (int32_t y = yMin; y <= yMax; ++y) {
            const auto* cell = grid.GridDic().Find(FighterGridMgr::FormatGridIndex(x, y));
            for (uint32_t srl : cell != nullptr ? (*cell)->List() : std::vector<uint32_t>{}) {
                // Finds the fighter by position, which requires serials that run from 1 upward in
                // the order the fighters were added.
                const auto kind = static_cast<uint32_t>(fighters[srl - 1]->kind);
                // The kind's value selects a bit of the mask. The kind is tested before the serial
                // is recorded as seen; a fighter spanning several cells passes the insert once and
                // is listed at its first cell.
                if ((kindMask >> kind & 1u) != 0 && seen.insert(srl).second) {
                    walked.push_back(srl);
                }
            }
        }
    }
    return walked;
}

// Fighters of three kinds, some spanning several cells, filed, moved (in their cells and
// out of them) and taken out at random; every query for some kinds, over a box of a few
// cells or of the whole field, answers what the walk over the box's cells answers.
TEST_F(FighterGridMgrTest, KindQueryAnswersTheFilteredWalkInItsOrder) {
    const EFighterType kinds[] = {EFighterType::Monster, EFighterType::Bullet, EFighterType::AirShip};
    // A fixed seed, so a failing round comes back on the next run.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> coordinate(-60.0f, 60.0f);
    std::uniform_real_distribution<float> size(0.5f, 25.0f);
    for (uint32_t srl = 1; srl <= 60; ++srl) {
        // One fighter in four gets a side of up to 25 and can span several cells; the rest are
        // small.
        const float side = srl % 4 == 0 ? size(random) : 1.0f;
        AddBox(srl, {coordinate(random), coordinate(random)}, side, side, kinds[srl % 3]);
    }
    // Single kinds, a pair of kinds, and ~0u, which lets any kind through.
    const uint32_t masks[] = {1u << 1, 1u << 4, 1u << 2 | 1u << 4, ~0u, 1u << 6};
    const float ranges[] = {0.5f, 8.0f, 25.0f, 200.0f};
    for (int round = 0; round < 40; ++round) {
        for (int change = 0; change < 10; ++change) {
            ShapedFighter& fighter = *fighters[random() % fighters.size()];
            // A quarter of the changes take a fighter out, possibly one already out. The others
            // register it, which also brings back a fighter taken out earlier. Case 1 first shifts
            // the shape by 0.01, which seldom leaves its cells, then falls through, where half of
            // the fighters jump to a random place.
            switch (random() % 4) {
                case 0: grid.UnRegisterFighterFromGrid(fighter.srl); break;
                case 1: fighter.shape->SetPos(fighter.shape->Pos().x + 0.01f, fighter.shape->Pos().y); [[fallthrough]];
                default:
                    if (random() % 2 == 0) fighter.shape->SetPos(coordinate(random), coordinate(random));
                    grid.RegisterFighter2Grid(&fighter);
            }
        }
        const Vector2 pos(coordinate(random), coordinate(random));
        for (uint32_t mask : masks) {
            for (float range : ranges) {
                std::vector<uint32_t> found;
                // The y range is half the x range, so exchanged axes would show up as a
                // difference.
                grid.GetFightersOfKindsInRange(pos, range, range * 0.5f, mask, found);
                ASSERT_EQ(found, WalkedOfKinds(grid, pos, range, range * 0.5f, mask, fighters))
                    << "round " << round << " mask " << mask << " range " << range;
            }
        }
    }
}

// Cells 65536 apart share a key, so the cell of one holds the other: a query then walks
// the box's keys as it always did and finds both.
TEST_F(FighterGridMgrTest, CellsSharingAKeyAreWalkedByKey) {
    AddBox(1, {5.0f, 5.0f}, 1.0f, 1.0f);
    // x = 655365 lies in cell 65536. Multiplied by 65536 that is 2 to the power 32, which leaves 0
    // in a 32-bit key, the same as for cell 0.
    AddBox(2, {655365.0f, 5.0f}, 1.0f, 1.0f);
    ASSERT_EQ(Keys().size(), 1u);
    EXPECT_EQ(InRange({5.0f, 5.0f}, 1.0f, 1.0f), (std::vector<uint32_t>{1, 2}));
    std::vector<uint32_t> found;
    // Both fighters are Monsters, whose bit is not in this mask, so the shared cell must yield
    // nothing.
    grid.GetFightersOfKindsInRange({5.0f, 5.0f}, 1.0f, 1.0f, 1u << 4, found);
    EXPECT_TRUE(found.empty());
}

TEST_F(FighterGridMgrTest, FighterWithoutShapeKeepsItsEarlierFiling) {
    ShapedFighter bodiless(9, nullptr);
    grid.RegisterFighter2Grid(&bodiless);
    EXPECT_EQ(grid.GridDic().Count(), 0);
    // Filled with ones beforehand, so the zeros below show that a failed call resets the box and
    // does not leave it untouched.
    AABB box{1.0f, 1.0f, 1.0f, 1.0f};
    EXPECT_FALSE(grid.TryGetFighterAABB(&bodiless, box));
    EXPECT_EQ(box.XMin, 0.0f);
    EXPECT_EQ(box.YMax, 0.0f);

    ShapedFighter& a = AddBox(1, {5.0f, 5.0f}, 1.0f, 1.0f);
    ShapeBase* shape = a.shape;
    a.shape = nullptr;
    // Registering without a shape does not take the fighter out: it stays in the cell where it was
    // last filed.
    grid.RegisterFighter2Grid(&a);
    EXPECT_EQ(Cell(0, 0), std::vector<uint32_t>{1});
    a.shape = shape;
}

TEST_F(FighterGridMgrTest, ListShapeBoxIsTheUnionOfItsRectangles) {
    shapes.push_back(CreateShape(EShapeType::RectList_FanSheJiGuang, {}, kUp, {2.0f, 50.0f}));
    ShapedFighter laser(20000001, shapes.back().get());
    AABB box;
    EXPECT_FALSE(grid.TryGetFighterAABB(&laser, box)) << "no path yet";
    grid.RegisterFighter2Grid(&laser);
    EXPECT_EQ(grid.GridDic().Count(), 0);

    // The path goes up by 20 and then right by 30 with a width of 2. Half the width gives the left
    // bound -1 and the top bound 21; the right bound lies 0.1 beyond the path's last point.
    static_cast<RectListShape_FanSheJiGuang*>(laser.shape)->Change({{0.0f, 0.0f}, {0.0f, 20.0f}, {30.0f, 20.0f}});
    ASSERT_TRUE(grid.TryGetFighterAABB(&laser, box));
    EXPECT_FLOAT_EQ(box.XMin, -1.0f);
    EXPECT_FLOAT_EQ(box.YMin, 0.0f);
    EXPECT_FLOAT_EQ(box.XMax, 30.1f);
    EXPECT_FLOAT_EQ(box.YMax, 21.0f);

    grid.RegisterFighter2Grid(&laser);
    EXPECT_EQ(Keys().size(), 4u * 3u);  // cells 0..3 by 0..2: x = -1 still lies in cell 0
    // The laser is local to this test, so it leaves the grid before it goes out of scope.
    grid.UnRegisterFighterFromGrid(laser.srl);
}

TEST_F(FighterGridMgrTest, DisposeEmptiesTheGrid) {
    AddBox(1, {5.0f, 5.0f}, 30.0f, 30.0f);
    AddBox(2, {-50.0f, 5.0f}, 1.0f, 1.0f);
    grid.Dispose();
    EXPECT_EQ(grid.GridDic().Count(), 0);
    EXPECT_TRUE(InRange({0.0f, 0.0f}, 100.0f, 100.0f).empty());
    grid.UnRegisterFighterFromGrid(1);  // no record left
    // Dispose empties the grid but does not end its use: a fighter registered afterwards is filed
    // and found as usual.
    grid.RegisterFighter2Grid(fighters[0].get());
    EXPECT_EQ(InRange({5.0f, 5.0f}, 1.0f, 1.0f), std::vector<uint32_t>{1});
}

}  // namespace
}  // namespace game::testing
