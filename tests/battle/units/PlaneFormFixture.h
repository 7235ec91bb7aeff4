#pragma once

// Plane forms fighting the enemy ship 123 (no sub-ships, no hangars), with skill 3001 on
// air ships within 1000, buff 70 holding a fighter still and buff 72 stealthing it.
//
// More mecha rows: 310 a switching aircraft that gains 1 energy a second toward a switch
// at 3, 311 one that gains 2 per kill toward 4 (both into robot 304); 312, 313 and 314
// aircraft with skill 3001 that break away inside 10 by turning round, flying straight
// out, or not at all (behaviour rows 504, 505, 506: out range 30); 316 a standing robot
// with skill 3001 that retreats at 4 from a hostile target inside 10 until it is 30 away
// (row 507); 317 an aircraft that swings out along a Bezier curve straight off its nose
// (row 508). The fixture's set-up and helpers are in PlaneFormFixture.cpp, compiled once.

#include <string>

#include "tests/battle/kit/BulletSpy.h"
#include "tests/battle/units/PlaneFixture.h"

namespace game::battletest {

inline const char* const kFormMechaRows =
    "  [310] = Row{ ID = 310, Form = 3, LevelGroup = 1, Hp = 100, Skill = {}, AI = 501, Speed = 10,"
    "    AngleSpeed = 90, Shape = 1, ShapeParam = { 1 }, TakeOffSpeed = 5, Lasting = -1, SwitchMecha = 304,"
    "    Condition = 3, SpGet = 1, SwitchSp = 3 },"
    "  [311] = Row{ ID = 311, Form = 3, LevelGroup = 1, Hp = 100, Skill = {}, AI = 501, Speed = 10,"
    "    AngleSpeed = 90, Shape = 1, ShapeParam = { 1 }, TakeOffSpeed = 5, Lasting = -1, SwitchMecha = 304,"
    "    Condition = 1, SpGet = 2, SwitchSp = 4 },"
    "  [312] = Row{ ID = 312, Form = 1, LevelGroup = 1, Hp = 100, Skill = { 3001 }, AI = 504, Speed = 10,"
    "    OutSpeed = 20, AngleSpeed = 90, Shape = 1, ShapeParam = { 1 }, TakeOffSpeed = 5, Lasting = -1 },"
    "  [313] = Row{ ID = 313, Form = 1, LevelGroup = 1, Hp = 100, Skill = { 3001 }, AI = 505, Speed = 10,"
    "    OutSpeed = 20, AngleSpeed = 90, Shape = 1, ShapeParam = { 1 }, TakeOffSpeed = 5, Lasting = -1 },"
    "  [314] = Row{ ID = 314, Form = 1, LevelGroup = 1, Hp = 100, Skill = { 3001 }, AI = 506, Speed = 10,"
    "    OutSpeed = 20, AngleSpeed = 90, Shape = 1, ShapeParam = { 1 }, TakeOffSpeed = 5, Lasting = -1 },"
    "  [316] = Row{ ID = 316, Form = 2, LevelGroup = 1, Hp = 100, Skill = { 3001 }, AI = 507, Speed = 6,"
    "    OutSpeed = 4, AngleSpeed = 90, Shape = 1, ShapeParam = { 1 }, TakeOffSpeed = 5, Lasting = -1 },"
    "  [317] = Row{ ID = 317, Form = 1, LevelGroup = 1, Hp = 100, Skill = {}, AI = 508, Speed = 10, OutSpeed = 7,"
    "    AngleSpeed = 90, Shape = 1, ShapeParam = { 1 }, TakeOffSpeed = 5, Lasting = -1 } }";
inline const char* const kFormBehaviorRows =
    "  [504] = Row{ ID = 504, Patrol = { '-10#20', '10#40' }, ViewRange = 600, AIType = 1, AvoidRange = 10,"
    "    OutRange = 30 },"
    "  [505] = Row{ ID = 505, Patrol = { '-10#20', '10#40' }, ViewRange = 600, AIType = 2, AvoidRange = 10,"
    "    OutRange = 30 },"
    "  [506] = Row{ ID = 506, Patrol = { '-10#20', '10#40' }, ViewRange = 600, AIType = 3, AvoidRange = 10,"
    "    OutRange = 30 },"
    "  [507] = Row{ ID = 507, Patrol = { '-10#20', '10#40' }, ViewRange = 600, AIType = 1, AvoidRange = 10,"
    "    OutRange = 30, Back = 'back', Idle = 'idle', Move = 'move' },"
    "  [508] = Row{ ID = 508, Patrol = { '-10#20', '10#40' }, ViewRange = 600, AIType = 4, AvoidRange = 10,"
    "    OutRange = 30, AvoidAngle = { 0, 0 }, AvoidParam = { 0.1, 0.2, 0.3, 0.4 } } }";

// Two tables' texts as one: the first without its closing brace, then the rows.
inline std::string WithRows(const std::string& table, const char* rows) {
    return table.substr(0, table.rfind('}')) + "," + rows;
}

class PlaneFormTest : public PlaneKitTest {
protected:
    static constexpr int32_t LIMIT_MOVE_BUFF = 70;
    static constexpr int32_t STEALTH_BUFF = 72;
    static constexpr int32_t ENEMY_SHIP = 123;

    void SetUp() override;

    // Own carrier 0 with the planes, each sent out of its hangar, against the enemy ship.
    AirShipLogic& Launch(std::initializer_list<int32_t> mechas);

    AirShipBase& Enemy() const { return *ShipOf(1); }
    IFighter& EnemyAt(engine::Vector2 pos) {
        Enemy().SetPosAndDir(pos, Enemy().Dir());
        return Enemy();
    }

    // The form put at the point facing the direction, its heading tracker told of the jump.
    static void Place(PlaneBase& form, engine::Vector2 pos, engine::Vector2 dir);

    // The form, at the point and facing the direction, chasing the enemy in the state.
    void Engage(PlaneBase& form, engine::Vector2 pos, engine::Vector2 dir, const char* state);

    static std::string StateOf(const PlaneBase& form);
    static bool Casting(const PlaneBase& form);

    BulletSpy spy;
};

}  // namespace game::battletest
