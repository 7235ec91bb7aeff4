#pragma once

// A monster's path: the monster's AI advances it once per logic step with the step time
// in ms, and it moves the monster only through MonsterLogic::SetPos. A monster under a
// LimitMove buff does not move, and its path's timers stand still. Path objects are plain
// objects, made anew for each installation and owned by their monster.

#include <cstdint>

#include "core/boot/IClear.h"
#include "platform/engine/math/Vector2.h"

namespace game {

class MonsterLogic;

class MonsterMovementBase : public IClear {
public:
    ~MonsterMovementBase() override = default;
    MonsterMovementBase(const MonsterMovementBase&) = delete;
    MonsterMovementBase& operator=(const MonsterMovementBase&) = delete;

    void Clear() override;
    // Move, unless a buff holds the owner still.
    void UpdateMove(int32_t deltaTime);
    // False while the owner's buffs carry LimitMove; true also without a buff component.
    virtual bool CheckIsCanMove() const;
    MonsterLogic* Owner() const { return m_Owner; }

protected:
    MonsterMovementBase() = default;
    // Every kind's constructor calls it last.
    void Init(MonsterLogic* owner);
    virtual void Move(int32_t deltaTime) = 0;
    // The straight step of the line, sine and direct paths: the monster moves along dir at
    // its speed for deltaTime ms, as (dir * speed * 0.001) * deltaTime in that float order.
    static void StepAlong(MonsterLogic& monster, engine::Vector2 dir, int32_t deltaTime);

    MonsterLogic* m_Owner = nullptr;
};

}  // namespace game
