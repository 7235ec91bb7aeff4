/*
 * Gates a path's step on the owner's buffs and holds the shared straight step; UpdateMove asks
 * CheckIsCanMove first, and the derived kind's Move does the rest.
 */
#include "battle/units/MonsterMovementBase.h"

#include "battle/units/MonsterLogic.h"
#include "battle/units/MonsterMethodNumbers.h"
#include "battle/weapons/BuffComponent.h"
#include "battle/weapons/ECtrlFlag.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

using Method = methods::MonsterMovementBase;

void MonsterMovementBase::Init(MonsterLogic* owner) {
    HOTFIX_HOOK(Method::Init, void, this, owner);
    m_Owner = owner;
}

void MonsterMovementBase::UpdateMove(int32_t deltaTime) {
    HOTFIX_HOOK(Method::UpdateMove, void, this, deltaTime);
    if (CheckIsCanMove()) {
        Move(deltaTime);
    }
}

// A missing owner, as after Clear, also counts as free to move.
bool MonsterMovementBase::CheckIsCanMove() const {
    HOTFIX_HOOK(Method::CheckIsCanMove, bool, const_cast<MonsterMovementBase*>(this));
    BuffComponent* buffs = m_Owner != nullptr ? m_Owner->GetBuffCmp() : nullptr;
    return buffs == nullptr || !buffs->HasCtrlFlag(static_cast<int32_t>(ECtrlFlag::LimitMove));
}

// The length of dir scales the step, so callers pass a unit vector for true speed. With dir (0,
// -1), speed 200 and 50 ms the monster moves 200 * 0.001 * 50 = 10 units towards negative y.
void MonsterMovementBase::StepAlong(MonsterLogic& monster, engine::Vector2 dir, int32_t deltaTime) {
    HOTFIX_HOOK(methods::MonsterMovementSteps::StepAlong, void, &monster, dir, deltaTime);
    monster.SetPos(monster.Pos() + ((dir * monster.MoveSpeed()) * 0.001f) * static_cast<float>(deltaTime));
}

void MonsterMovementBase::Clear() {
    HOTFIX_HOOK(Method::Clear, void, this);
    m_Owner = nullptr;
}

}  // namespace game
