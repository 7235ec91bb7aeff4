#pragma once

// The design rows of the plane battles, as Lua table expressions: ship rows to append to
// the kit's, and whole mecha, mecha level, entry, behaviour and hangar tables.
//
// Mecha rows: 301 an aircraft (hp 1001 x level scale 1.5, shield 200, attack 100 x 2,
// filling 20000, lasting 30000, angle speed 90, speed 10, out speed 20, passive entries 401
// and 402 for quality 3: each filling +0.25, shield +1, skill 1001 +2); 302 an aircraft
// without a flight-time limit; 303 a switching aircraft that asks for its robot (304, 240
// ms of robot time) every step; 305 a switching aircraft without a robot row; 306 a row
// of form 0; 307 an aircraft that breaks away along a Bezier curve (out range 30, out speed
// 7); 308 a standing robot and 309 a circling robot (ring 30 to 50), both with skill 3001.
// Hangars: 601 sees the whole map 1000 around its point 5 ahead of the ship,
// begin pause 5000, take-off pause 3000; 602 sees nothing; 603 as 601. Ships: 120 with
// hangar 601, 121 with 601 and 603, 122 with 601 and 602, 123 without hangars.

#include <cstdint>
#include <string>

#include "battle/core/MechaInfo.h"

namespace lua {
class State;
}

namespace game::battletest {

inline const char* const kPlaneShipRows =
    "  [120] = Row{ Id = 120, ShipMode = 900, LogicSize = '1;1', Shape = 1, ShapeParam = { 2 },"
    "    ColliderShape = { 3 }, HangarId = { 601 } },"
    "  [121] = Row{ Id = 121, ShipMode = 900, LogicSize = '1;1', Shape = 1, ShapeParam = { 2 },"
    "    ColliderShape = { 3 }, HangarId = { 601, 603 } },"
    "  [122] = Row{ Id = 122, ShipMode = 900, LogicSize = '1;1', Shape = 1, ShapeParam = { 2 },"
    "    ColliderShape = { 3 }, HangarId = { 601, 602 } },"
    "  [123] = Row{ Id = 123, ShipMode = 900, LogicSize = '1;1', Shape = 1, ShapeParam = { 2 },"
    "    ColliderShape = { 3 } } }";
inline const char* const kMechaRows =
    "{ [301] = Row{ ID = 301, Form = 1, LevelGroup = 1, Hp = 1001, Shield = 200, Attack = 100,"
    "    FillingTime = 20000, Lasting = 30000, PassiveSkill = { 401, 402 }, Skill = {}, AI = 501,"
    "    Speed = 10, OutSpeed = 20, AngleSpeed = 90, Shape = 1, ShapeParam = { 1 }, BarrelLength = 2,"
    "    TakeOffSpeed = 5, InitialZoom = 0.5, TakeOffZoom = 1.5,"
    "    Resist = { 1, 2, 3, 4 }, Deepen = { 5, 6, 7, 8 }, CritChance = 100, CritDamage = 15000 },"
    "  [302] = Row{ ID = 302, Form = 1, LevelGroup = 1, Hp = 100, Shield = 10, Attack = 10,"
    "    FillingTime = 1000, Lasting = -1, Skill = {}, AI = 501, Speed = 10, AngleSpeed = 90,"
    "    Shape = 1, ShapeParam = { 1 } },"
    "  [303] = Row{ ID = 303, Form = 3, LevelGroup = 1, Hp = 100, Shield = 10, Attack = 10,"
    "    FillingTime = 1000, Lasting = 30000, Skill = {}, AI = 501, Speed = 10, AngleSpeed = 90,"
    "    Shape = 1, ShapeParam = { 1 }, SwitchMecha = 304, Condition = 2, SwitchSp = 0 },"
    "  [304] = Row{ ID = 304, Form = 2, LevelGroup = 1, Hp = 999, Attack = 100, Skill = {}, AI = 501, Speed = 6,"
    "    AngleSpeed = 90, Shape = 1, ShapeParam = { 1 }, SwitchTime = 240 },"
    "  [305] = Row{ ID = 305, Form = 3, LevelGroup = 1, Hp = 100, Skill = {}, AI = 501, Speed = 10,"
    "    AngleSpeed = 90, Shape = 1, ShapeParam = { 1 }, SwitchMecha = 0, Condition = 2, SwitchSp = 0 },"
    "  [306] = Row{ ID = 306, Form = 0, LevelGroup = 1, Hp = 100, Skill = {}, AI = 501 },"
    "  [307] = Row{ ID = 307, Form = 1, LevelGroup = 1, Hp = 100, Skill = {}, AI = 502, Speed = 10, OutSpeed = 7,"
    "    AngleSpeed = 90, Shape = 1, ShapeParam = { 1 }, TakeOffSpeed = 5, Lasting = -1 },"
    "  [308] = Row{ ID = 308, Form = 2, LevelGroup = 1, Hp = 100, Attack = 100, Skill = { 3001 }, AI = 501, Speed = 6,"
    "    OutSpeed = 4, AngleSpeed = 90, Shape = 1, ShapeParam = { 1 }, TakeOffSpeed = 5, Lasting = -1 },"
    "  [309] = Row{ ID = 309, Form = 2, LevelGroup = 1, Hp = 100, Attack = 100, Skill = { 3001 }, AI = 503, Speed = 6,"
    "    AngleSpeed = 90, Shape = 1, ShapeParam = { 1 }, TakeOffSpeed = 5, Lasting = -1 } }";
inline const char* const kMechaLevelRows =
    "{ [1] = Row{ ID = 1, LevelGroup = 1, level = 1, HpScale = 1.5, ShieldScale = 1, AttackScale = 2 } }";
inline const char* const kMechaEntryRows =
    "{ [401] = Row{ ID = 401, RequireQuality = 3, FillingTime_Pct = 0.25, Shield_Pct = 1,"
    "    SkilllevelSwitch = { '1001#2', '7#1#1' } },"
    "  [402] = Row{ ID = 402, RequireQuality = 3, FillingTime_Pct = 0.25, Shield_Pct = 1,"
    "    SkilllevelSwitch = { '1001#2' } } }";
inline const char* const kMechaBehaviorRows =
    "{ [501] = Row{ ID = 501, Patrol = { '-10#20', '10#40' }, ViewRange = 600, AIType = 1 },"
    "  [502] = Row{ ID = 502, Patrol = { '-10#20', '10#40' }, ViewRange = 300, AIType = 4, AvoidRange = 10,"
    "    OutRange = 30, AvoidAngle = { 30, 60 }, AvoidParam = { 0.1, 0.2, 0.3, 0.4 } },"
    "  [503] = Row{ ID = 503, Patrol = { '-10#20', '10#40' }, ViewRange = 600, AIType = 5, CircleRange = 40,"
    "    CircleRangeMin = 30, CircleRangeMax = 50, CircleRangeInterval = 20, CheckerId = 1 } }";
inline const char* const kHangarRows =
    "{ [601] = Row{ Id = 601, InitialAngle = 90, ViewAngle = { 180, 180 }, ViewRange = 1000, BeginTime = 5000,"
    "    TakeOffTime = 3000, Pos = { 0, 5 }, AppearPos = { 0, 0 }, TakeOffPos = { 0, 4 }, ReturnPos = { 0, 10 } },"
    "  [602] = Row{ Id = 602, ViewAngle = { 180, 180 }, ViewRange = 0, Pos = { 0, 5 } },"
    "  [603] = Row{ Id = 603, InitialAngle = 90, ViewAngle = { 180, 180 }, ViewRange = 1000, BeginTime = 5000,"
    "    TakeOffTime = 3000, Pos = { 2, 5 }, AppearPos = { 2, 0 }, TakeOffPos = { 2, 4 }, ReturnPos = { 2, 10 } } }";

// Loads the plane rows over the kit's: the global parameters (with the plane rows' PVP
// factor added), the carrier ships, the mecha, level, entry, behaviour, hangar and buff rows.
void LoadPlaneRows(lua::State& state, const std::string& globalParams);
// Skill 3001 (skill 1, "atk_" for 1500 ms) on air ships within 1000, its bullet row 50.
void LoadPlaneSkill3001(lua::State& state);
// A plane of the mecha row at level 1 of the quality, in position 1 of the player.
MechaInfo PlaneMecha(int32_t mechaId, int32_t quality, int64_t playerId);

}  // namespace game::battletest
