// The battle screens' fixture's design rows: each table's row loader is a template of its
// own, so they are compiled apart from the fixture's other bodies.

#include "config/CSVGlobalParam.h"
#include "config/tables/CSVAirShipConfig.h"
#include "config/tables/CSVAssetConfig.h"
#include "config/tables/CSVMapConfig.h"
#include "tests/ui_battle/BattleScreenFixture.h"

namespace uibattletest {

void BattleScreenTest::LoadGlobals(const std::string& triples) {
    Load<game::CSV::CSVGlobalParam>("(function() local rows = {} for i, p in ipairs(" + triples +
                                    ") do rows[i] = Row{ ID = i, Key = p[1], Value = p[2], Type = p[3] } end "
                                    "return rows end)()");
}

void BattleScreenTest::LoadKitWorld() {
    Load<game::CSV::CSVMapConfig>(game::battletest::kMapRows);
    Load<game::CSV::CSVAirShipConfig>(shipRows);
    Load<game::CSV::CSVAssetConfig>(game::battletest::kAssetRows);
}

}  // namespace uibattletest
