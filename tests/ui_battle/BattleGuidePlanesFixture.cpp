// The tutorial battle panel's fixture over the own carrier's planes, compiled apart from
// the panel's own fixture: its battle and plane rows weigh as much again.

#include <stdexcept>
#include <string>

#include "battle/core/AirShipBattleMgr.h"
#include "battle/core/FighterLogicColletion.h"
#include "battle/units/PlaneLogic.h"
#include "config/tables/CSVHangarConfig.h"
#include "config/tables/CSVMechaBehaviorArgsConfig.h"
#include "config/tables/CSVMechaConfig.h"
#include "config/tables/CSVMechaLevelConfig.h"
#include "core/pool/ListRecycle.h"
#include "protocol/messages/common.pb.h"
#include "tests/battle/units/PlaneRows.h"
#include "tests/ui_battle/BattleGuidePanelFixture.h"

namespace uibattletest {

BattleGuidePanelPlanesTest::BattleGuidePanelPlanesTest() = default;
BattleGuidePanelPlanesTest::~BattleGuidePanelPlanesTest() = default;

void BattleGuidePanelPlanesTest::SetUp() {
    // The base set-up loads the mecha rows 11 and 12 along with the panel; the mecha table loaded
    // below replaces them with the rows for the real planes.
    BattleGuidePanelTest::SetUp();
    namespace rows = game::battletest;
    const std::string ships = rows::kShipRows;
    // Both constants are pieces of Lua table text. Cutting the first at its last closing brace
    // leaves the table open, so the second must bring the closing brace: "{ a }" and "b }" become
    // "{ a ,b }". This has to happen before StartPvp, which loads shipRows.
    shipRows = ships.substr(0, ships.rfind('}')) + "," + rows::kPlaneShipRows;
    Load<game::CSV::CSVMechaConfig>(rows::kMechaRows);
    Load<game::CSV::CSVMechaLevelConfig>(rows::kMechaLevelRows);
    Load<game::CSV::CSVMechaBehaviorArgsConfig>(rows::kMechaBehaviorRows);
    Load<game::CSV::CSVHangarConfig>(rows::kHangarRows);
    script.AddPlayer(kOwnPlayer, game::EFactionType::Defense);
    game::AirShipInfo& carrier = script.AddShip(game::EFactionType::Defense, 1, 1000, 0, kOwnPlayer, 120);
    // The planes go into the script's data before StartPvp hands that data to the battle. Serials
    // are 9000 plus the mecha id, 9301 and 9302, so the two stay distinct.
    for (int32_t mecha : {301, 302}) {
        game::pb::ProtoPlaneInfo plane;
        plane.SetPlaneId(mecha);
        plane.SetLevel(1);
        plane.SetQuality(1);
        plane.SetPlaneSrl(9000 + mecha);
        plane.SetPosition(1);
        carrier.MechaInfos.push_back(game::MechaInfo(plane, kOwnPlayer));
    }
    script.AddShip(game::EFactionType::Attacker, 1, 1000, 0, 9);
    StartPvp(game::EPVPBattleType::PVP);
}

// Looks among the mechas of the Defense faction, the side SetUp gives to the own player. The
// reference points into the running battle's plane data, so it must not be kept beyond that
// battle. A mecha without a plane throws, which fails the test with its id.
game::PlaneTimeData& BattleGuidePanelPlanesTest::TimingOf(int32_t mechaId) {
    game::ListRecycle<game::IFighter*> planes;
    Mgr().GetFighterLogicCollection()->GetFightersByTypes(game::EFactionType::Defense, game::EFighterType::Mecha,
                                                          planes);
    for (game::IFighter* fighter : planes.List()) {
        auto* plane = dynamic_cast<game::PlaneLogic*>(fighter);
        if (plane != nullptr && plane->MechaId() == mechaId) return *plane->PlaneData()->PlaneTimeData();
    }
    throw std::logic_error("no own plane of mecha " + std::to_string(mechaId));
}

}  // namespace uibattletest
