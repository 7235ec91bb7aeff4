// Method patches of the design tables: the scheme's operations of every table
// and a table's own lookups carry the hook, numbered in the table's block.

#include "ConfigTestFixture.h"

#include "config/ConfigMethodNumbers.h"
#include "config/tables/CSVArmourConfig.h"
#include "config/tables/CSVTurretConfig.h"
#include "tests/support/PatchCases.h"

namespace game::CSV::test {
namespace {

// Patches are Lua functions that replace a C++ method while they are registered under that
// method's number.
class TablePatch : public ConfigTest {
protected:
    TablePatch() { DefineRow<CSVTurretConfig>("TurretRow"); }
    // The patch registry is shared by the whole process. Clearing it in the destructor keeps a
    // patch from leaking into later tests, even when this one ends early.
    ~TablePatch() override { hotfix::PatchRegistry::Instance().Clear(); }
};

// Each case gives a method name, its patch number, the Lua replacement and a probe that holds
// while the patch is in force. The lookup case adds 32 to the ship id, so ship 10 gives 42 instead
// of a group.
TEST_F(TablePatch, PatchesReplaceSchemeOperationsAndOwnLookups) {
    using methods::SchemeMethod;
    using methods::TableMethod;
    const lua::Table turrets = Lua("{ [1] = TurretRow{ Id = 1, ShipId = 10, BatteryGroup = 3 } }");
    ::testsupport::RunPatchCases({
        {"CSVArmourConfig.Contains", TableMethod("CSVArmourConfig", SchemeMethod::Contains),
         "function(id) return id == 5 end",
         [] { return CSVArmourConfig::Contains(5) && !CSVArmourConfig::Contains(6); }},
        {"CSVTurretConfig.CustomProcess", TableMethod("CSVTurretConfig", SchemeMethod::CustomProcess),
         "function(key, row) end",
         [&] {
             // With CustomProcess replaced by an empty function the scheme still stores row 1, but
             // the group index is not filled, so ship 10 has 0 as its largest group.
             CSVTurretConfig::InitConfig(turrets);
             return CSVTurretConfig::Contains(1) && CSVTurretConfig::GetAirShipTurretMaxGroup(10) == 0;
         }},
        {"CSVTurretConfig.GetAirShipTurretMaxGroup",
         ::testsupport::MethodNumber(methods::CSVTurretConfig::GetAirShipTurretMaxGroup),
         "function(shipId) return shipId + 32 end", [] { return CSVTurretConfig::GetAirShipTurretMaxGroup(10) == 42; }},
    });
    // The table has to be loaded again, because its last load ran with the empty CustomProcess and
    // left the group index without ship 10.
    CSVTurretConfig::InitConfig(turrets);
    EXPECT_EQ(CSVTurretConfig::GetAirShipTurretMaxGroup(10), 3) << "unpatched again";
}

}  // namespace
}  // namespace game::CSV::test
