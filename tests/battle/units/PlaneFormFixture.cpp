// The plane-form fixture's set-up and helpers, compiled once for every test that derives
// from it.

#include "tests/battle/units/PlaneFormFixture.h"

#include "battle/units/PlaneAiFsm.h"
#include "config/tables/CSVBuffConfig_N.h"
#include "config/tables/CSVMechaBehaviorArgsConfig.h"
#include "config/tables/CSVMechaConfig.h"

namespace game::battletest {

// Prepares single plane forms for combat: SetUp adds the form rows, control buffs and skill 3001,
// Launch starts the battle with the planes out, and Place or Engage then puts a form into an exact
// situation. The spy is installed before Launch builds the fighters.
void PlaneFormTest::SetUp() {
    PlaneKitTest::SetUp();
    factory.fighterClasses = &spy;
    Load<CSV::CSVMechaConfig>(WithRows(kMechaRows, kFormMechaRows));
    Load<CSV::CSVMechaBehaviorArgsConfig>(WithRows(kMechaBehaviorRows, kFormBehaviorRows));
    Load<CSV::CSVBuffConfig_N>(
        "{ [1] = Row{ BuffID = 1, BuffType = 1, Duration = -1 },"
        "  [70] = Row{ BuffID = 70, BuffType = 1, Duration = -1, CtrlFlag = { 2 } },"
        "  [72] = Row{ BuffID = 72, BuffType = 1, Duration = -1, CtrlFlag = { 1 } } }");
    LoadSkill3001();
}

AirShipLogic& PlaneFormTest::Launch(std::initializer_list<int32_t> mechas) {
    AddCarrier(EFactionType::Defense, 1, 120, mechas);
    script.AddShip(EFactionType::Attacker, 1, 1000, 0, OTHER_PLAYER, ENEMY_SHIP);
    StartPvp();
    AirShipLogic& ship = Carrier(0);
    // Every plane leaves through the ship's first hangar, whatever its index.
    for (std::size_t i = 0; i < mechas.size(); ++i) PlaneOf(ship, i).Sortie(&HangarOf(ship));
    return ship;
}

void PlaneFormTest::Place(PlaneBase& form, engine::Vector2 pos, engine::Vector2 dir) {
    form.SetPos(pos);
    // Called for its side effect: the tracker takes the new position as seen, so the jump does not
    // count as a move.
    form.DirChange()->GetDir(0);
    form.SetDir(dir);
}

void PlaneFormTest::Engage(PlaneBase& form, engine::Vector2 pos, engine::Vector2 dir, const char* state) {
    Place(form, pos, dir);
    // The target is set before the state is entered, so the state finds it from the start.
    form.AttackTargetSrl = Enemy().Srl();
    form.Fsm()->ChangeState(state);
}

std::string PlaneFormTest::StateOf(const PlaneBase& form) {
    return dynamic_cast<const PlaneAiFsmBase&>(*form.Fsm()).CurStateName();
}

bool PlaneFormTest::Casting(const PlaneBase& form) { return form.GetSkillCmp()->CheckSkillInCasting(); }

}  // namespace game::battletest
