/*
 * Turns step time into monster positions, one Move per path kind. Each Move ignores a step below 1
 * ms, brings its heading up to date and then sets a new position from heading, speed and time.
 * Polyline, Curve and SinX keep a clock of their own that advances only inside Move, while Line
 * reads the monster's facing and Direct2Target keeps an aimed direction. The constructors read the
 * monster or their parameters at once, so both must be complete beforehand.
 */
#include "battle/units/MonsterMovements.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "battle/core/AirShipBattleMgr.h"
#include "battle/core/FighterLogicColletion.h"
#include "battle/core/IAirShipFighter.h"
#include "battle/units/MonsterLogic.h"
#include "battle/units/MonsterMethodNumbers.h"
#include "battle/core/VectorRotate.h"
#include "core/log/Log.h"
#include "core/util/Arithmetic.h"
#include "core/util/NumberParse.h"
#include "core/util/StringUtil.h"
#include "platform/engine/math/Mathf.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

namespace {

// May be null; callers test it before use.
FighterLogicColletion* Registry() { return AirShipBattleMgr::Instance().GetFighterLogicCollection(); }

}  // namespace

// The result has exactly count numbers, or none for a count of 0 or less, so a constructor can
// index it whatever the text holds. "30#x" with count 3 gives {30, 0, 0} and logs places 2 and 3;
// pieces beyond count are ignored.
std::vector<int32_t> ParseMoveParams(std::string_view text, int32_t count, int32_t slotID) {
    HOTFIX_HOOK(methods::MonsterMovementParams::Parse, std::vector<int32_t>, std::string(text), count, slotID);
    std::vector<int32_t> numbers(static_cast<size_t>(std::max(count, 0)), 0);
    const std::vector<std::string> pieces = Split(text, '#');
    for (int32_t i = 0; i < count; ++i) {
        const auto index = static_cast<size_t>(i);
        if (index >= pieces.size() || !TryParseInt(pieces[index], numbers[index])) {
            Log::err(
                fmt::format("CSVSpawnMonsterFormConfig ID={0}: sMoveParam \"{1}\" has no integer at place {2}; "
                            "it reads as 0",
                            slotID, text, i + 1));
            // Overwrites whatever a failed parse may have left in the slot.
            numbers[index] = 0;
        }
    }
    return numbers;
}

Line::Line(MonsterLogic* monster) : m_monster(monster) { Init(monster); }

void Line::Move(int32_t deltaTime) {
    HOTFIX_HOOK(methods::Line::Move, void, this, deltaTime);
    if (deltaTime <= 0) {
        return;
    }
    // The facing is read anew on each step, so a later SetDir bends the course.
    StepAlong(*m_monster, m_monster->Dir(), deltaTime);
}

// m_timeInterval is computed from m_time, which works because m_time is declared before it in the
// class. A param with fewer than two numbers makes at() throw.
Polyline::Polyline(MonsterLogic* monster, const std::vector<int32_t>& param)
    : m_angle(static_cast<float>(param.at(0))),
      m_time(static_cast<float>(param.at(1))),
      m_timeInterval(m_time * 0.25f),
      m_monster(monster) {
    Init(monster);
}

void Polyline::Move(int32_t deltaTime) {
    HOTFIX_HOOK(methods::Polyline::Move, void, this, deltaTime);
    if (deltaTime < 1) {
        return;
    }
    const auto dt = static_cast<float>(deltaTime);
    m_totalTime += dt;
    const float t = std::fmod(m_totalTime, m_time);
    // The middle half of the period flies at +angle and the two outer quarters at -angle, so both
    // sides get equal time. With angle 30 and period 1000 the heading is -30 degrees for t from 0
    // to below 250, +30 from 250 to below 750, then -30 again. A period of 0 makes t NaN, both
    // comparisons fail and the heading stays at -angle.
    const float angle = (m_timeInterval <= t && t < 3.0f * m_timeInterval) ? m_angle : -m_angle;
    const engine::Vector2 v = RotateByDegrees(m_monster->OriginalVector(), angle);
    const engine::Vector2 pos = m_monster->Pos();
    const float speed = m_monster->MoveSpeed();
    m_monster->SetPos(pos.x + (dt * 0.001f) * (v.x * speed), pos.y + (dt * 0.001f) * (v.y * speed));
}

Curve::Curve(MonsterLogic* monster, const std::vector<int32_t>& param)
    : m_angle(param.at(0)), m_intervalTime(param.at(1)), m_monster(monster) {
    Init(monster);
}

void Curve::Move(int32_t deltaTime) {
    HOTFIX_HOOK(methods::Curve::Move, void, this, deltaTime);
    if (deltaTime < 1) {
        return;
    }
    m_time += static_cast<float>(deltaTime);
    // One turn per step, however far the step overshoots the interval.
    if (m_time > static_cast<float>(m_intervalTime)) {
        // The remainder is kept, so turns do not drift late: with interval 500, a first step of
        // 600 ms leaves 100 on the clock.
        m_time -= static_cast<float>(m_intervalTime);
        m_changeCount += 1;
        // Rotates the original vector by the total angle instead of turning m_curDir further, so
        // rounding errors do not add up. At 20 degrees per turn the third turn gives 60.
        m_curDir = RotateByDegrees(m_monster->OriginalVector(), static_cast<float>(WrapMul(m_angle, m_changeCount)));
    }
    // Before the first turn m_curDir has no heading of its own and follows the spawn direction.
    if (m_changeCount == 0) {
        m_curDir = m_monster->OriginalVector();
    }
    m_monster->SetPos(m_monster->Pos() +
                      ((m_curDir * m_monster->MoveSpeed()) * static_cast<float>(deltaTime)) * 0.001f);
}

// m_monster is declared after m_curDir and is not yet set when m_curDir is built, hence the use of
// the parameter. The starting heading is the full amplitude, matching phase 0, where the cosine is
// 1.
SinX::SinX(MonsterLogic* monster, const std::vector<int32_t>& param)
    : m_angle(param.at(0)),
      m_frequency(param.at(1)),
      m_changeAnglePre(param.at(2)),
      m_curDir(RotateByDegrees(monster->OriginalVector(), static_cast<float>(param.at(0)))),
      m_monster(monster) {
    Init(monster);
}

void SinX::Move(int32_t deltaTime) {
    HOTFIX_HOOK(methods::SinX::Move, void, this, deltaTime);
    if (deltaTime < 1) {
        return;
    }
    m_time += static_cast<float>(deltaTime);
    if (m_time >= static_cast<float>(m_frequency)) {
        m_time -= static_cast<float>(m_frequency);
        // Keeps the phase within one turn: 300 plus a step of 90 becomes 30.
        m_changeAngle = std::fmod(m_changeAngle + static_cast<float>(m_changeAnglePre), 360.0f);
        const double c = std::cos(static_cast<double>(m_changeAngle) * 0.017453292);
        const int32_t birthDirection = m_monster->SpawnMonsterFormConfig()->iMonBirthDirection;
        // The swing is amplitude times the cosine of the phase, added to the birth direction less
        // 90 degrees. Amplitude 30 at phase 60 with birth direction 90 gives 15 + 0 = 15 degrees;
        // a birth direction of 0 centres the swing on -90 degrees, which is (0, -1).
        const float heading =
            static_cast<float>(c * static_cast<double>(m_angle)) + static_cast<float>(WrapSub(birthDirection, 90));
        const float radians = heading * 0.017453292f;
        m_curDir = engine::Vector2(engine::Mathf::Cos(radians), engine::Mathf::Sin(radians));
    }
    StepAlong(*m_monster, m_curDir, deltaTime);
}

// m_monster must be set before aiming, which reads its position and turns it.
Direct2Target::Direct2Target(MonsterLogic* monster) : m_monster(monster) {
    AimAtNearestAirShip();
    Init(monster);
}

void Direct2Target::InitMoveType(int32_t moveType) {
    HOTFIX_HOOK(methods::Direct2Target::InitMoveType, void, this, moveType);
    m_MoveType = moveType;
}

void Direct2Target::AimAtNearestAirShip() {
    HOTFIX_HOOK(methods::Direct2Target::AimAtNearestAirShip, void, this);
    FighterLogicColletion* registry = Registry();
    IAirShipFighter* ship = registry != nullptr ? registry->GetMinDisAirShip(m_monster->Pos()) : nullptr;
    if (ship != nullptr) {
        m_TargetSrl = ship->Srl();
        m_moveDir = (ship->Pos() - m_monster->Pos()).normalized();
    } else {
        m_TargetSrl = 0;
        m_moveDir = engine::Vector2(0.0f, -1.0f);
    }
    m_monster->SetDir(m_moveDir);
}

void Direct2Target::Move(int32_t deltaTime) {
    HOTFIX_HOOK(methods::Direct2Target::Move, void, this, deltaTime);
    if (deltaTime < 1) {
        return;
    }
    // Type 6 aims again only when the target's serial no longer finds a ship; while the ship
    // lives, the course stays straight even if the ship moves. The check precedes the step so that
    // this step already uses the new aim.
    if (m_MoveType == 6) {
        FighterLogicColletion* registry = Registry();
        if (registry == nullptr || registry->GetAirShipBySrl(m_TargetSrl) == nullptr) {
            AimAtNearestAirShip();
        }
    }
    StepAlong(*m_monster, m_moveDir, deltaTime);
}

}  // namespace game
