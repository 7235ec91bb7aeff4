/*
 * Runs a monster's behaviour as states that share what MonsterAiBase::Enter caches: the fighter
 * registry, the monster and its squared view range. A type 1 monster goes from Init to Move2Target
 * when a ship is in view, on to Attack when a skill has a target, and back to Init once no ship is
 * in view. A type 2 monster does everything in one state until it leaves the map. An Update
 * returns right after a change of state, so the old state does no more work in that step.
 */
#include "battle/units/MonsterAIStates.h"

#include <fmt/format.h>

#include "battle/core/AIFSMMgrBase.h"
#include "battle/core/AirShipBattleMgr.h"
#include "battle/core/FighterLogicColletion.h"
#include "battle/core/RelationManager.h"
#include "battle/core/SceneLogicCtrl.h"
#include "battle/core/ShapeBase.h"
#include "battle/units/MonsterAIFsm.h"
#include "battle/units/MonsterLogic.h"
#include "battle/units/MonsterMethodNumbers.h"
#include "config/tables/CSVSkillConfig_N.h"
#include "core/log/Log.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

namespace {

constexpr float kOutsideMargin = 0.5f;
constexpr float kSelfBoomRange = 5.0f;

}  // namespace

void MonsterAiBase::Enter() {
    HOTFIX_HOOK(methods::MonsterAiBase::Enter, void, this);
    AIFSMBase::Enter();
    FighterCollection = AirShipBattleMgr::Instance().GetFighterLogicCollection();
    // The cast is unchecked, so these states may only be registered for an owner that is a
    // MonsterLogic.
    Monster = static_cast<MonsterLogic*>(m_Owner);
    const float viewRange = Monster->ViewRange();
    // Squared once here for the view test, so a range of 8 is kept as 64. A view range that
    // changes later takes effect when the next state is entered.
    MonsterViewRangeSqr = viewRange * viewRange;
}

void MonsterAiBase::Exit() {
    HOTFIX_HOOK(methods::MonsterAiBase::Exit, void, this);
    AIFSMBase::Exit();
    FighterCollection = nullptr;
    Monster = nullptr;
}

bool MonsterAiBase::CheckOutsideRemove() {
    HOTFIX_HOOK(methods::MonsterAiBase::CheckOutsideRemove, bool, this);
    SceneLogicCtrl* scene = AirShipBattleMgr::Instance().GetSceneLogicCtrl();
    // Without a scene there are no borders to test, and the monster stays.
    if (scene == nullptr) {
        return false;
    }
    const engine::Vector2 pos = Monster->Pos();
    const engine::Vector2 bottomLeft = scene->BottomLeft();
    const engine::Vector2 topRight = scene->TopRight();
    // Being exactly on the margin still counts as inside: with the right edge at x = 10, a monster
    // at 10.5 stays and one at 10.6 leaves.
    if (pos.x < bottomLeft.x - kOutsideMargin || pos.y < bottomLeft.y - kOutsideMargin ||
        pos.x > topRight.x + kOutsideMargin || pos.y > topRight.y + kOutsideMargin) {
        m_StateManager->ChangeState(MonsterTowardType1Fsm::kDestroy);
        return true;
    }
    return false;
}

// Also false without a registry, which sends an attacking type 1 monster back to Init.
bool MonsterAiBase::CheckShipInViewRange() const {
    HOTFIX_HOOK(methods::MonsterAiBase::CheckShipInViewRange, bool, const_cast<MonsterAiBase*>(this));
    return FighterCollection != nullptr &&
           FighterCollection->IsExistAirShipInViewRange(Monster->Pos(), MonsterViewRangeSqr);
}

void MonsterAiBase::AttackTarget(int32_t skillID, IFighter* target) {
    HOTFIX_HOOK(methods::MonsterAiBase::AttackTarget, void, this, skillID, target);
    CSV::CSVSkillConfig_N::Ptr skillRow = CSV::CSVSkillConfig_N::Get(skillID);
    if (!skillRow) {
        Log::err(fmt::format("CSVSkillConfig_N has no row {0} for monster {1}", skillID, Monster->ConfigID()));
        return;
    }
    const engine::Vector2 from = Monster->Pos();
    const engine::Vector2 to = target->Pos();
    // With iTowardTarget 1 the aim is the true direction, otherwise straight up or down toward the
    // target's height. From (2, 8) to (5, 4) that gives (0.6, -0.8) or (0, -1).
    const engine::Vector2 aim =
        skillRow->iTowardTarget == 1 ? (to - from).normalized() : engine::Vector2(0.0f, to.y - from.y).normalized();
    Monster->SetCannonDir(aim);
    Monster->GetSkillCmp()->UseSkillByID(skillID, target->Srl());
}

bool MonsterAiBase::TryGetSkill(int32_t& skillID, IFighter*& target) {
    // Cleared ahead of the hook, which is not given these two, so the caller has defined values
    // even when a patch answers.
    skillID = 0;
    target = nullptr;
    HOTFIX_HOOK(methods::MonsterAiBase::TryGetSkill, bool, this);
    SkillComponent* skills = Monster->GetSkillCmp();
    return skills != nullptr && skills->TryGetValidSkillInfoInSkillRange(skillID, target, 0, 0);
}

void MonsterAiBase::AdvancePath(int32_t deltaTime) {
    HOTFIX_HOOK(methods::MonsterAiBase::AdvancePath, void, this, deltaTime);
    if (MonsterMovementBase* movement = Monster->Movement()) {
        movement->UpdateMove(deltaTime);
    }
}

void MonsterDestroyState::Enter() {
    HOTFIX_HOOK(methods::MonsterDestroyState::Enter, void, this);
    // Must come first, because it sets Monster, which the next line uses.
    MonsterAiBase::Enter();
    Monster->SetOutBattleField();
}

void TowardType1_Init::Enter() {
    HOTFIX_HOOK(methods::TowardType1_Init::Enter, void, this);
    MonsterAiBase::Enter();
    // Runs again when a monster returns from Attack, putting it back on its default path.
    Monster->SetDefaultPath();
}

void TowardType1_Init::Update(int32_t deltaTime) {
    HOTFIX_HOOK(methods::TowardType1_Init::Update, void, this, deltaTime);
    if (CheckOutsideRemove()) {
        return;
    }
    if (CheckShipInViewRange()) {
        m_StateManager->ChangeState(MonsterTowardType1Fsm::kMove2Target);
        return;
    }
    AdvancePath(deltaTime);
}

void TowardType1_Move2Target::Enter() {
    HOTFIX_HOOK(methods::TowardType1_Move2Target::Enter, void, this);
    MonsterAiBase::Enter();
    Monster->SetPath(5);
}

void TowardType1_Move2Target::Update(int32_t deltaTime) {
    HOTFIX_HOOK(methods::TowardType1_Move2Target::Update, void, this, deltaTime);
    if (CheckOutsideRemove()) {
        return;
    }
    // Moves before looking for a skill, so the range test uses the new position.
    AdvancePath(deltaTime);
    int32_t skillID = 0;
    IFighter* target = nullptr;
    // The skill and target found here are only a signal and are dropped; the attack state searches
    // again on entry.
    if (TryGetSkill(skillID, target)) {
        m_StateManager->ChangeState(MonsterTowardType1Fsm::kAttack);
    }
}

void TowardType1_StopAttack::Enter() {
    HOTFIX_HOOK(methods::TowardType1_StopAttack::Enter, void, this);
    MonsterAiBase::Enter();
    int32_t skillID = 0;
    IFighter* target = nullptr;
    // Fires on entry rather than waiting for the first Update.
    if (TryGetSkill(skillID, target)) {
        AttackTarget(skillID, target);
    }
}

void TowardType1_StopAttack::Update(int32_t deltaTime) {
    HOTFIX_HOOK(methods::TowardType1_StopAttack::Update, void, this, deltaTime);
    // This state never advances the path. While a ship stays in view the monster holds its place,
    // even when no skill reaches a target.
    if (!CheckShipInViewRange()) {
        m_StateManager->ChangeState(MonsterTowardType1Fsm::kInit);
        return;
    }
    int32_t skillID = 0;
    IFighter* target = nullptr;
    if (TryGetSkill(skillID, target)) {
        AttackTarget(skillID, target);
    }
}

void TowardType2_Init::Enter() {
    HOTFIX_HOOK(methods::TowardType2_Init::Enter, void, this);
    MonsterAiBase::Enter();
    Monster->SetDefaultPath();
    m_SelfIsBoomed = false;
    // Starts from an empty list, so the kinds of an earlier entry do not pile up.
    ListRecycle<EFighterType>& kinds = Emptied(m_BoomTargetFighterTypes);
    if (const auto& boomTypes = Monster->SpawnMonsterFormConfig()->iListBoomType) {
        for (int32_t kind : *boomTypes) {
            kinds.Add(static_cast<EFighterType>(kind));
        }
    }
}

void TowardType2_Init::Exit() {
    HOTFIX_HOOK(methods::TowardType2_Init::Exit, void, this);
    MonsterAiBase::Exit();
    m_SelfIsBoomed = false;
    // IsSelfBoom takes the missing list as having no target.
    m_BoomTargetFighterTypes.reset();
}

void TowardType2_Init::Update(int32_t deltaTime) {
    HOTFIX_HOOK(methods::TowardType2_Init::Update, void, this, deltaTime);
    if (CheckOutsideRemove()) {
        return;
    }
    AdvancePath(deltaTime);
    IFighter* target = nullptr;
    // While a boom target overlaps, the ordinary skills stay silent, even after the boom has been
    // fired; the path still advances. Once the overlap ends, normal fire resumes.
    if (Monster->SpawnMonsterFormConfig()->iIsBoom == 1 && IsSelfBoom(target)) {
        if (!m_SelfIsBoomed) {
            // Set before the attack, so the boom is tried once per entry, whether or not
            // AttackTarget finds its skill row.
            m_SelfIsBoomed = true;
            AttackTarget(Monster->GetSkillCmp()->GetBoomSkillID(), target);
        }
        return;
    }
    int32_t skillID = 0;
    if (TryGetSkill(skillID, target)) {
        AttackTarget(skillID, target);
    }
}

bool TowardType2_Init::IsSelfBoom(IFighter*& target) {
    target = nullptr;
    HOTFIX_HOOK(methods::TowardType2_Init::IsSelfBoom, bool, this);
    if (FighterCollection == nullptr || !m_BoomTargetFighterTypes) {
        return false;
    }
    PooledList<IFighter*> nearby = TakePooled<ListRecycle<IFighter*>>();
    const EFactionType enemy = RelationManager::CalFaction(Monster->FactionType(), ERelationType::Enemy);
    FighterCollection->GetFightersInRangeByType(Monster->Pos(), kSelfBoomRange, enemy, m_BoomTargetFighterTypes->List(),
                                                *nearby, true);
    for (IFighter* fighter : nearby->List()) {
        // The range search only narrows the candidates; touching shapes decide. The first overlap
        // in the list's order wins, not the nearest, and a monster without a shape never finds a
        // target.
        if (Monster->Shape() != nullptr && Monster->Shape()->CheckCollider(fighter->Shape())) {
            target = fighter;
            return true;
        }
    }
    return false;
}

void TowardType2_Init::Clear() {
    HOTFIX_HOOK(methods::TowardType2_Init::Clear, void, this);
    MonsterAiBase::Clear();
    // Enter, Exit and Clear all lower this flag, so a reused state can fire its own boom.
    m_SelfIsBoomed = false;
    // A machine cleared by its pool runs no Exit; the kinds list still goes back.
    m_BoomTargetFighterTypes.reset();
}

}  // namespace game
