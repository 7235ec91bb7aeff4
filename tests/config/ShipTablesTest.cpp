// Ship tables: the parsed logic size and fuel, and a partial load of the ship table.

#include "ConfigTestFixture.h"

#include "config/tables/CSVAirShipConfig.h"

namespace game::CSV::test {
namespace {

using Ship = CSVAirShipConfig;

// Each test loads the ship table anew through InitConfig and reads the rows back with Get or
// Contains.
class ShipTables : public ConfigTest {
protected:
    // ShipRow lets a test name just the columns it cares about; the columns left out still pass
    // the load.
    ShipTables() { DefineRow<Ship>("ShipRow"); }
};

// LogicSize is split at ';' into height and width, and Size is their product. A piece that is
// missing or not a number counts as 0 without spoiling the other one: 'x;4' gives 0 and 4, so size
// 0. Blanks and a plus sign are accepted and a third piece is ignored: ' 2 ;+3;9' gives 2 * 3 = 6.
TEST_F(ShipTables, LogicSizeFallsBackToZeroPieceByPiece) {
    struct Case {
        const char* cell;
        int32_t h, w, size;
    };
    const Case cases[] = {
        {"'3;4'", 3, 4, 12}, {"'5'", 5, 0, 0},  {"'x;4'", 0, 4, 0}, {"' 2 ;+3;9'", 2, 3, 6},
        {"''", 0, 0, 0},     {"'  '", 0, 0, 0}, {"nil", 0, 0, 0},
    };
    for (const Case& c : cases) {
        // The cell is pasted in as Lua source, quotes included, so that the last case can pass a
        // real nil instead of a text.
        Ship::InitConfig(Lua(std::string("{ ShipRow{ Id = 1, Fuel = 100, LogicSize = ") + c.cell + " } }"));
        const auto ship = Ship::Get(1);
        EXPECT_EQ(ship->SizeH(), c.h) << c.cell;
        EXPECT_EQ(ship->SizeW(), c.w) << c.cell;
        EXPECT_EQ(ship->Size(), c.size) << c.cell;
        EXPECT_EQ(ship->FuelValue(), 100) << c.cell;
    }
}

// The walk takes the number keys in ascending order and stops at row 4. Rows 1 and 3 were stored
// before that and stay, while row 6 is not reached. The row under the text key Name is skipped, so
// its Id 2 is not found either.
TEST_F(ShipTables, TextKeySkippedAndMissingIntStopsTheLoad) {
    const auto table =
        Lua("{ [1] = ShipRow{ Id = 1 }, Name = ShipRow{ Id = 2 }, [3] = ShipRow{ Id = 3 }, [4] = ShipRow{ Id = 4 }, "
            "[6] = ShipRow{ Id = 6 } }");
    // The column is removed from the finished row, because a nil inside a Lua constructor is the
    // same as not naming the column at all.
    table.RawGetI<lua::Table>(4).RawSet("SuperWeapenNum", lua::Nil{});
    try {
        Ship::InitConfig(table);
        FAIL() << "the load went through";
    } catch (const lua::TypeError& e) {
        EXPECT_EQ(e.Expected(), "int");
        EXPECT_NE(std::string(e.what()).find("'SuperWeapenNum'"), std::string::npos);
    }
    EXPECT_TRUE(Ship::Contains(1));
    EXPECT_TRUE(Ship::Contains(3));
    EXPECT_FALSE(Ship::Contains(4));
    EXPECT_FALSE(Ship::Contains(6));
    EXPECT_FALSE(Ship::Contains(2));
}

TEST_F(ShipTables, SizesReadableButNotAssignableFromLua) {
    // The results are assigned to Lua globals because Global cannot see the chunk's locals.
    Run(R"(
        CSV.CSVAirShipConfig.InitConfig({ [7] = ShipRow{ Id = 7, LogicSize = '3;4', Fuel = 50, Subship = { '1#2' } } })
        local ship = CSV.CSVAirShipConfig.Get(7)
        size, fuel, slot, shape = ship.Size, ship.FuelValue, ship.sListSubship[1], ship.fListShapeParam
    )");
    EXPECT_EQ(Global<int>("size"), 12);
    EXPECT_EQ(Global<int>("fuel"), 50);
    EXPECT_EQ(Global<std::string>("slot"), "1#2");
    // A list column that the row does not give reads as nil in Lua, not as an empty table.
    EXPECT_FALSE(Global<std::optional<lua::Table>>("shape").has_value());
    EXPECT_NE(ErrorOf("CSV.CSVAirShipConfig.Get(7).Size = 3").find("read-only"), std::string::npos);
}

}  // namespace
}  // namespace game::CSV::test
