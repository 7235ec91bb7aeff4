#pragma once

// The five path kinds of a monster, by the iMoveType of its spawn slot: 1 Line (straight
// along its facing), 2 Polyline (a zig-zag about the spawn direction), 3 Curve (a heading
// that turns by a fixed angle at fixed intervals), 4 SinX (a heading that swings about the
// slot's birth direction), 5 and 6 Direct2Target (straight at the nearest air ship; 6
// aims again whenever its target is gone). The bending kinds read their numbers from the
// slot's sMoveParam ("#" between integers). All maths is single-precision float in the
// order of the rules, apart from the one double-precision cosine of SinX.

#include <cstdint>
#include <string_view>
#include <vector>

#include "battle/units/MonsterMovementBase.h"
#include "platform/engine/math/Vector2.h"

namespace game {

// The integers of a path's parameter text. Numbers missing from the text, and pieces that
// are not integers, are logged and read as 0.
std::vector<int32_t> ParseMoveParams(std::string_view text, int32_t count, int32_t slotID);

class Line final : public MonsterMovementBase {
public:
    explicit Line(MonsterLogic* monster);

protected:
    void Move(int32_t deltaTime) override;

private:
    MonsterLogic* m_monster = nullptr;
};

class Polyline final : public MonsterMovementBase {
public:
    // angle (degrees) and period (ms)
    Polyline(MonsterLogic* monster, const std::vector<int32_t>& param);

protected:
    void Move(int32_t deltaTime) override;

private:
    float m_totalTime = 0;
    float m_angle = 0;
    float m_time = 0;
    float m_timeInterval = 0;
    MonsterLogic* m_monster = nullptr;
};

class Curve final : public MonsterMovementBase {
public:
    // angle (degrees) and interval (ms)
    Curve(MonsterLogic* monster, const std::vector<int32_t>& param);
    engine::Vector2 CurDir() const { return m_curDir; }

protected:
    void Move(int32_t deltaTime) override;

private:
    int32_t m_angle = 0;
    int32_t m_intervalTime = 0;
    int32_t m_changeCount = 0;
    engine::Vector2 m_curDir;
    float m_time = 0;
    MonsterLogic* m_monster = nullptr;
};

class SinX final : public MonsterMovementBase {
public:
    // amplitude (degrees), period (ms) and phase step (degrees)
    SinX(MonsterLogic* monster, const std::vector<int32_t>& param);
    engine::Vector2 CurDir() const { return m_curDir; }

protected:
    void Move(int32_t deltaTime) override;

private:
    int32_t m_angle = 0;
    int32_t m_frequency = 0;
    int32_t m_changeAnglePre = 0;
    float m_time = 0;
    engine::Vector2 m_curDir;
    MonsterLogic* m_monster = nullptr;
    float m_changeAngle = 0;
};

class Direct2Target final : public MonsterMovementBase {
public:
    // Aims at the nearest air ship at once.
    explicit Direct2Target(MonsterLogic* monster);
    void InitMoveType(int32_t moveType);
    engine::Vector2 MoveDir() const { return m_moveDir; }
    uint32_t TargetSrl() const { return m_TargetSrl; }

protected:
    void Move(int32_t deltaTime) override;

private:
    // The unit vector to the nearest air ship ((0, -1) without one), also as the facing.
    void AimAtNearestAirShip();

    MonsterLogic* m_monster = nullptr;
    engine::Vector2 m_moveDir;
    int32_t m_MoveType = 0;
    uint32_t m_TargetSrl = 0;
};

}  // namespace game
