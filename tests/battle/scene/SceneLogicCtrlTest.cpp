// The map's battle field and activity rectangles, the three formation grids and their
// slot arithmetic, and what bad design data leaves behind.

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "battle/core/SceneLogicCtrl.h"
#include "config/tables/CSVMapConfig.h"
#include "core/util/Exceptions.h"
#include "tests/battle/geometry/LogContains.h"
#include "tests/battle/scene/BattleSceneTest.h"

namespace game::testing {
namespace {

using engine::Rect;
using engine::Vector2;
using Grid = SceneLogicCtrl::BattleGridInfo;

// Hands Init a fixed map id, so no view root is needed. An empty optional plays the part of a view
// root without a scene controller.
class MapSource final : public ISceneMapSource {
public:
    explicit MapSource(std::optional<int32_t> mapID) : m_MapID(mapID) {}
    std::optional<int32_t> SceneMapID() const override { return m_MapID; }

private:
    std::optional<int32_t> m_MapID;
};

class SceneLogicCtrlTest : public BattleSceneTest {
protected:
    // Loads the data the tests start from: one complete map and both global lists. A range
    // parameter of 1;1 makes the activity range as large as the field. Tests that need other data
    // load it again before calling Init.
    void SetUp() override {
        BattleSceneTest::SetUp();
        // Each grid list holds x and y of slot 0, then the column and the row spacing. With { 200,
        // 100, 40, -30 } slot 1 stands at (240, 100), and the first slot of the next row at (200,
        // 70).
        Load<CSV::CSVMapConfig>(
            "{ [1] = Row{ MapID = 1, FieldRange = '-500#-300;500#300', DefenerGrid = { 200, 100, 40, -30 },"
            "             AttackerGrid = { -200, 100, 20, -10 }, Grid = { 0, 50, 5, -5 } } }");
        LoadNumberLists("{ {'MainGridNum', '3;4'}, {'CBARangeParam', '1;1'} }");
    }

    // The source is a temporary that is gone when the call returns, so Init has to take the id out
    // of it and keep no reference.
    void Init(std::optional<int32_t> mapID = 1) { scene.Init(MapSource(mapID)); }

    bool Logged(const std::string& text) const { return AnyContains(log->Errors(), text); }

    SceneLogicCtrl scene;
};

// The expansion adds 13 to both counts: 3 + 13 = 16 columns and 4 + 13 = 17 rows. The last index
// is 16 x 17 - 1 = 271.
TEST_F(SceneLogicCtrlTest, MainGridNumSetsTheExpandedGridForEveryGrid) {
    Init();
    EXPECT_EQ(Grid::MAX_COLUMN_ORIGIN, 3);
    EXPECT_EQ(Grid::MAX_ROW_ORIGIN, 4);
    EXPECT_EQ(Grid::MAX_COLUMN_EXPAND, 16);
    EXPECT_EQ(Grid::MAX_ROW_EXPAND, 17);
    EXPECT_EQ(Grid::MAX_INDEX, 271);

    // Fractions are cut off.
    LoadNumberLists("{ {'MainGridNum', '3.9;4.7'} }");
    // Built directly, without another Init. Rounding would make 4 and 5 of the fractions, and so
    // 17 x 18 - 1 = 305 as the last index.
    SceneLogicCtrl::DefenseBattleGridInfo grid(1);
    EXPECT_EQ(Grid::MAX_COLUMN_EXPAND, 16);
    EXPECT_EQ(Grid::MAX_INDEX, 271);
}

TEST_F(SceneLogicCtrlTest, AMainGridWhoseLastIndexPassesA32BitNumberIsNoGrid) {
    // Each size breaks the 32-bit range at another point: the product 60013 x 60013, the sum
    // 2147483647 + 13, the negative product 14 x -199999987, and 1e10 before any arithmetic.
    for (const char* size : {"60000;60000", "2147483647;1", "1;-200000000", "1e10;1"}) {
        SCOPED_TRACE(size);
        log->Reset();
        LoadNumberLists(std::string("{ {'MainGridNum', '") + size + "'} }");
        Init();
        // A refused size counts as 0;0, which leaves the 13 x 13 expansion alone with 168 as the
        // last index.
        EXPECT_EQ(Grid::MAX_COLUMN_ORIGIN, 0);
        EXPECT_EQ(Grid::MAX_ROW_ORIGIN, 0);
        EXPECT_EQ(Grid::MAX_INDEX, 13 * 13 - 1);
        EXPECT_TRUE(Logged("\"MainGridNum\""));
    }
    // The largest size tried that still fits: 46013 x 46013 is 2117196169, below 2147483647.
    LoadNumberLists("{ {'MainGridNum', '46000;46000'} }");
    Init();
    EXPECT_EQ(Grid::MAX_INDEX, 46013 * 46013 - 1);
}

TEST_F(SceneLogicCtrlTest, EachGridPlacesSlotsFromItsOwnColumn) {
    Init();
    struct Case {
        const char* grid;
        // A pointer to member lets one table drive the three lookups, which share a signature.
        Vector2 (SceneLogicCtrl::*pos)(int32_t) const;
        Vector2 slot0;
        Vector2 spacing;
    };
    const Case cases[] = {
        {"defender", &SceneLogicCtrl::DefenseBattleGridPos, {200, 100}, {40, -30}},
        {"attacker", &SceneLogicCtrl::AttackBattleGridPos, {-200, 100}, {20, -10}},
        {"teammate", &SceneLogicCtrl::GetTeamPlayerBattleGridPos, {0, 50}, {5, -5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.grid);
        auto at = [&](int32_t slot) { return (scene.*c.pos)(slot); };
        EXPECT_EQ(at(0), c.slot0);
        // One slot further moves along x by the column spacing and leaves y alone.
        EXPECT_EQ(at(1), c.slot0 + Vector2(c.spacing.x, 0));
        // 16 slots to a row: slot 17 lies one row below slot 1.
        EXPECT_EQ(at(17), at(1) + Vector2(0, c.spacing.y));
        // 271 = 16 x 16 + 15, so the last slot is column 15 of row 16. For the defender that is
        // (200 + 600, 100 - 480) = (800, -380).
        EXPECT_EQ(at(271), c.slot0 + Vector2(c.spacing.x * 15, c.spacing.y * 16));
    }
}

TEST_F(SceneLogicCtrlTest, SlotsOutsideTheGridRaise) {
    Init();
    // MAX_INDEX is itself a valid slot; 272 is the first one past the end.
    EXPECT_NO_THROW(scene.DefenseBattleGridPos(Grid::MAX_INDEX));
    try {
        scene.AttackBattleGridPos(272);
        FAIL() << "slot 272 was accepted";
    } catch (const std::out_of_range& error) {
        // The text is compared whole: it names the rejected slot and then the largest one allowed.
        EXPECT_STREQ(error.what(), "战场Pos Index越界272, 最大值为271");
    }
    EXPECT_THROW(scene.GetTeamPlayerBattleGridPos(-1), std::out_of_range);

    // A column count that cancels the expansion leaves no slot, not a division by zero.
    LoadNumberLists("{ {'MainGridNum', '-13;4'} }");
    Init();
    EXPECT_EQ(Grid::MAX_INDEX, -1);
    EXPECT_THROW(scene.DefenseBattleGridPos(0), std::out_of_range);
    EXPECT_THROW(scene.DefenseBattleGridPos(-5), std::out_of_range);
}

TEST_F(SceneLogicCtrlTest, ActivityRangeIsTheFieldScaledFromTheBottomLeftCorner) {
    Init();
    EXPECT_EQ(scene.MapID(), 1);
    EXPECT_EQ(scene.BottomLeft(), Vector2(-500, -300));
    EXPECT_EQ(scene.TopRight(), Vector2(500, 300));
    // Rect takes the corner and then the size: 500 - -500 = 1000 wide and 300 - -300 = 600 high.
    EXPECT_EQ(scene.PlaneActivityRange(), Rect(-500, -300, 1000, 600));

    LoadNumberLists("{ {'MainGridNum', '3;4'}, {'CBARangeParam', '0.5;0.25'} }");
    Init();
    // Only the size is scaled, 1000 x 0.5 and 600 x 0.25; the corner stays at (-500, -300).
    EXPECT_EQ(scene.PlaneActivityRange(), Rect(-500, -300, 500, 150));
    EXPECT_TRUE(log->Errors().empty());
}

TEST_F(SceneLogicCtrlTest, BadFieldRangesAreLoggedAndLeaveAnEmptyField) {
    // Among these are a missing column, a single corner, a corner with one coordinate and a
    // coordinate that is no number. One bad part empties the whole field, so no half-read corner
    // is kept.
    const char* ranges[] = {"nil", "'-500#-300'", "'-500;500#300'", "'-500#x;500#300'", "''"};
    for (const char* range : ranges) {
        SCOPED_TRACE(range);
        // Emptied on each pass, so that an error left by the previous range can't satisfy the
        // check below.
        log->Reset();
        Load<CSV::CSVMapConfig>(std::string("{ [2] = Row{ MapID = 2, FieldRange = ") + range + " } }");
        Init(2);
        EXPECT_TRUE(Logged("map 2 has no battle field range"));
        EXPECT_EQ(scene.BottomLeft(), Vector2::zero());
        EXPECT_EQ(scene.TopRight(), Vector2::zero());
        EXPECT_EQ(scene.PlaneActivityRange(), Rect());
    }
}

TEST_F(SceneLogicCtrlTest, MissingDataIsLoggedAndLeavesGridsAtTheOrigin) {
    // A map without a row, and a grid list too short: slot 0 at the origin, spacing 0.
    Load<CSV::CSVMapConfig>("{ [2] = Row{ MapID = 2, FieldRange = '-5#-5;5#5', DefenerGrid = { 1, 2, 3 } } }");
    Init(2);
    // Slot 20 is column 4 of row 1, so a spacing other than 0 on either axis would show. The three
    // numbers given are dropped together: slot 0 is not at (1, 2).
    EXPECT_EQ(scene.DefenseBattleGridPos(20), Vector2::zero());
    EXPECT_EQ(scene.AttackBattleGridPos(20), Vector2::zero());
    Init(3);
    EXPECT_TRUE(Logged("CSVMapConfig has no row 3"));
    EXPECT_EQ(scene.GetTeamPlayerBattleGridPos(20), Vector2::zero());

    // No scene controller on the view root: map 0, the same empty map.
    log->Reset();
    Init(std::nullopt);
    EXPECT_TRUE(Logged("no scene controller"));
    EXPECT_EQ(scene.MapID(), 0);
    EXPECT_EQ(scene.DefenseBattleGridPos(0), Vector2::zero());

    // Without the global lists: an empty activity range and a grid of the expansion alone.
    log->Reset();
    // One list is too short and the other is absent; both are reported with the same wording.
    LoadNumberLists("{ {'MainGridNum', '3'} }");
    Init(2);
    EXPECT_TRUE(Logged("\"MainGridNum\" needs two numbers"));
    EXPECT_TRUE(Logged("\"CBARangeParam\" needs two numbers"));
    EXPECT_EQ(Grid::MAX_INDEX, 13 * 13 - 1);
    // The corner still comes from the map's field; only the size falls to 0.
    EXPECT_EQ(scene.PlaneActivityRange(), Rect(-5, -5, 0, 0));
}

TEST_F(SceneLogicCtrlTest, NoGridBeforeInitOrAfterDispose) {
    // Without a grid the error is of another type than the out_of_range of a bad slot, so callers
    // can tell the two apart.
    EXPECT_THROW(scene.DefenseBattleGridPos(0), InvalidOperationException);
    Init();
    scene.Dispose();
    EXPECT_THROW(scene.AttackBattleGridPos(0), InvalidOperationException);
    EXPECT_THROW(scene.GetTeamPlayerBattleGridPos(0), InvalidOperationException);
}

}  // namespace
}  // namespace game::testing
