/*
 * Puts together the battle and the widget tree for the mecha icon part, then reads the icons back
 * from that tree. SetUp makes the tree; StartWithMechas adds players and carriers, starts the
 * battle and binds the part to the tree; RunTo moves the battle on. OwnPlane, Icon, Shown and
 * Percent look their objects up afresh at every call, so they need StartWithMechas to have run.
 */
#include "tests/ui_battle/MechaIconPartFixture.h"

#include "battle/core/AirShipBattleMgr.h"
#include "battle/core/FighterLogicColletion.h"
#include "battle/units/AirShipLogic.h"
#include "battle/units/PlaneLogic.h"
#include "battle/units/PlaneManager.h"
#include "platform/engine/ui/Text.h"
#include "protocol/messages/common.pb.h"
#include "tests/ui_battle/PartTree.h"

namespace uibattletest {

using game::EFactionType;

MechaIconPartTest::MechaIconPartTest() = default;
MechaIconPartTest::~MechaIconPartTest() = default;

void MechaIconPartTest::SetUp() {
    BattleScreenTest::SetUp();
    LoadPlaneRows();
    // The inactive mechaItem template stands outside Content, so counting Content's children
    // counts icons alone.
    node = BuildPartTree(
        "mechaPart",
        {"!noMechaTex:Text", "Scroll View/Viewport/Content", "!mechaItem", "mechaItem/Image:Image",
         "mechaItem/cdMask:Image", "mechaItem/percentTex:Text", "mechaItem/progressPart/shieldProgress/progress:Image",
         "mechaItem/progressPart/hpProgress/progress:Image", "mechaItem/progressPart/prepareProgress/progress:Image"});
}

void MechaIconPartTest::TearDown() {
    part.Dispose();
    BattleScreenTest::TearDown();
}

game::AirShipInfo& MechaIconPartTest::AddCarrier(int32_t slot, int32_t mechaId, int64_t playerId) {
    game::AirShipInfo& ship = script.AddShip(EFactionType::Defense, slot, 1000, 0, playerId, 120);
    game::pb::ProtoPlaneInfo plane;
    plane.SetPlaneId(mechaId);
    plane.SetLevel(1);
    plane.SetQuality(1);
    plane.SetPlaneSrl(9000 + mechaId);
    plane.SetPosition(1);
    ship.MechaInfos.emplace_back(plane, playerId);
    return ship;
}

void MechaIconPartTest::StartWithMechas() {
    script.AddPlayer(kOwnPlayer, EFactionType::Defense);
    script.AddPlayer(kOtherPlayer, EFactionType::Defense, false);
    own = &AddCarrier(0, 302, kOwnPlayer);
    AddCarrier(1, 301, kOtherPlayer);
    script.AddShip(EFactionType::Attacker, 0, 1000, 0, 9);
    // Players and ships are in the script before the battle starts, and the part is bound after
    // it.
    StartFreedom(game::EFreedomSubType::Normal);
    part.Init(node);
}

// Time moves in whole steps and can pass `ms`: RunTo(5000) stops at 5040, since 41 steps give
// 4920.
void MechaIconPartTest::RunTo(int32_t ms) {
    while (Mgr().GetBattleDurTime() < ms) Frame(0.12f);
}

game::PlaneLogic& MechaIconPartTest::OwnPlane() {
    // The reference cast and at(0) throw if the ship has another type or holds no plane.
    auto& ship = dynamic_cast<game::AirShipLogic&>(*Mgr().GetFighterLogicCollection()->GetAirShipBySrl(own->Srl));
    return *ship.PlaneMgr()->GetPlaneController()->PlaneList().at(0);
}

engine::Transform* MechaIconPartTest::Icon() const { return node->Find("Scroll View/Viewport/Content")->GetChild(0); }

bool MechaIconPartTest::Shown(const char* path) const { return Icon()->Find(path)->gameObject()->activeSelf(); }

std::string MechaIconPartTest::Percent() const {
    return Icon()->Find("percentTex")->GetComponent<engine::Text>()->text();
}

}  // namespace uibattletest
