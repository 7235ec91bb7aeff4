// The mecha icons' fixture's design rows, compiled apart from its other bodies (each
// table's row loader is a template of its own).

#include <string>

#include "config/tables/CSVBuffConfig_N.h"
#include "config/tables/CSVHangarConfig.h"
#include "config/tables/CSVMechaBehaviorArgsConfig.h"
#include "config/tables/CSVMechaConfig.h"
#include "config/tables/CSVMechaEntryConfig.h"
#include "config/tables/CSVMechaLevelConfig.h"
#include "tests/battle/units/PlaneRows.h"
#include "tests/ui_battle/MechaIconPartFixture.h"

namespace uibattletest {

void MechaIconPartTest::LoadPlaneRows() {
    namespace kit = game::battletest;
    LoadGlobals("{ {'BattleSpeedScale', '0;1;2;4', 3}, {'MainGridNum', '3;4', 3}, {'CBARangeParam', '1;1', 3} }");
    const std::string ships = kit::kShipRows;
    shipRows = ships.substr(0, ships.rfind('}')) + "," + kit::kPlaneShipRows;
    Load<game::CSV::CSVMechaConfig>(kit::kMechaRows);
    Load<game::CSV::CSVMechaLevelConfig>(kit::kMechaLevelRows);
    Load<game::CSV::CSVMechaEntryConfig>(kit::kMechaEntryRows);
    Load<game::CSV::CSVMechaBehaviorArgsConfig>(kit::kMechaBehaviorRows);
    Load<game::CSV::CSVHangarConfig>(kit::kHangarRows);
    Load<game::CSV::CSVBuffConfig_N>("{ [1] = Row{ BuffID = 1, BuffType = 1, Duration = -1 } }");
}

}  // namespace uibattletest
