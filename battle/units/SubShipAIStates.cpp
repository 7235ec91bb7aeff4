/*
 * Steers a sub-ship outside the shared combat states. While following, it is pinned to a
 * configured offset from the mother ship; once that ship's tactics are no longer Follow, it flies
 * off in a fixed direction for a set time and then waits for a target. In buildup it closes in on
 * the mother ship until a target turns up. Each state reads its CSVSubShipConfig row on Enter, and
 * a missing row leaves zeros.
 */
#include "battle/units/SubShipAIStates.h"

#include "battle/core/FighterLogicColletion.h"
#include "battle/core/IFighter.h"
#include "battle/units/AirShipData.h"
#include "battle/units/AirShipLogic.h"
#include "battle/units/SubAirShipLogic.h"
#include "battle/units/UnitsMethodNumbers.h"
#include "battle/core/VectorRotate.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

namespace {

// An absent list or one that is too short reads as 0, so a partly filled row gives no offset or
// turn instead of an out-of-range read.
float At(const std::optional<std::vector<float>>& list, std::size_t index) {
    return list && index < list->size() ? (*list)[index] : 0.0f;
}

}  // namespace

// SubShipFollowMainShipState

void SubShipFollowMainShipState::Enter() {
    HOTFIX_HOOK(methods::SubShipFollowMainShipState::Enter, void, this);
    m_SubShipLogic = dynamic_cast<SubAirShipLogic*>(&Ship());
    m_MotherShip = m_SubShipLogic != nullptr ? m_SubShipLogic->MotherShip() : nullptr;
    m_SubShipConfig = CSV::CSVSubShipConfig::Get(airShipData->SubShipID);
    m_SubshipLocalPos = m_SubShipConfig
                            ? engine::Vector2(At(m_SubShipConfig->fListPos, 0), At(m_SubShipConfig->fListPos, 1))
                            : engine::Vector2::zero();
    if (m_MotherShip == nullptr || m_MotherShip->Tactics() != EShipTactics::Follow) {
        Change("SeparationState");
    }
}

void SubShipFollowMainShipState::Update(int32_t deltaTime) {
    HOTFIX_HOOK(methods::SubShipFollowMainShipState::Update, void, this, deltaTime);
    // Must come before m_MotherShip is used: the pointer was taken on Enter, and its pooled object
    // may carry another ship by now.
    if (m_SubShipLogic == nullptr || !m_SubShipLogic->CheckMotherShipExist()) {
        return;
    }
    if (m_MotherShip->Tactics() != EShipTactics::Follow) {
        Change("SeparationState");
        return;
    }
    const engine::Vector2 d = m_MotherShip->Dir();
    // The offset turns with the mother ship: x runs along her right, y along her heading. With d =
    // (1, 0) and offset (2, -3) the right is (0, -1), so the sub-ship sits at her position plus
    // (-3, -2).
    const engine::Vector2 pos =
        m_MotherShip->Pos() + engine::Vector2(d.y, -d.x) * m_SubshipLocalPos.x + d * m_SubshipLocalPos.y;
    const float angle = m_SubShipConfig ? At(m_SubShipConfig->fListPos, 2) : 0.0f;
    Ship().SetPosAndDir(pos, RotateByDegrees(d, angle));
}

void SubShipFollowMainShipState::Exit() {
    HOTFIX_HOOK(methods::SubShipFollowMainShipState::Exit, void, this);
    m_SubShipLogic = nullptr;
    m_MotherShip = nullptr;
    m_SubShipConfig.reset();
    m_SubshipLocalPos = engine::Vector2::zero();
}

// SubShipSeparationState

void SubShipSeparationState::Enter() {
    HOTFIX_HOOK(methods::SubShipSeparationState::Enter, void, this);
    CSV::CSVSubShipConfig::Ptr row = CSV::CSVSubShipConfig::Get(m_SubShipID);
    m_Time = row ? row->iTime : 0;
    m_CurTime = 0;
    m_SeparationSpeed = row ? row->fSpeed : 0.0f;
    // Fixed once from the heading at the start; Update moves along it but keeps the ship's own
    // heading, so with an fAngle the ship drifts sideways without turning.
    m_SeparationDir = RotateByDegrees(Ship().Dir(), row ? row->fAngle : 0.0f);
}

void SubShipSeparationState::Update(int32_t deltaTime) {
    HOTFIX_HOOK(methods::SubShipSeparationState::Update, void, this, deltaTime);
    AirShipBase& ship = Ship();
    // The time is tested before it is advanced, so one more step is flown than the division
    // suggests: with iTime 1000 and steps of 100 the ship moves 11 times. Targets are ignored
    // until then.
    if (m_CurTime <= m_Time) {
        m_CurTime += deltaTime;
        ship.SetPosAndDir(ship.Pos() + ((m_SeparationDir * m_SeparationSpeed) * static_cast<float>(deltaTime)) * 0.001f,
                          ship.Dir());
        return;
    }
    if (Target() != nullptr) {
        Change("ApproachTargetState");
    }
}

// SubShipBuildupState

void SubShipBuildupState::Enter() {
    HOTFIX_HOOK(methods::SubShipBuildupState::Enter, void, this);
    CSV::CSVSubShipConfig::Ptr row = CSV::CSVSubShipConfig::Get(m_SubShipID);
    const float distance = row ? row->fBuildupDis : 0.0f;
    m_DisSqr = distance * distance;
}

void SubShipBuildupState::Update(int32_t deltaTime) {
    HOTFIX_HOOK(methods::SubShipBuildupState::Update, void, this, deltaTime);
    if (Target() != nullptr) {
        Change("ApproachTargetState");
        return;
    }
    auto* sub = dynamic_cast<SubAirShipLogic*>(&Ship());
    IFighter* mother = nullptr;
    // The mother ship is looked up by serial on each update, so no pointer to her is held between
    // updates.
    if (sub == nullptr || Registry() == nullptr || !Registry()->TryGetFighter(sub->MotherShipSrl(), mother)) {
        return;
    }
    AirShipBase& ship = Ship();
    const engine::Vector2 toMother = mother->Pos() - ship.Pos();
    // Compared as squares to spare a root; inside the distance both position and heading stay as
    // they are.
    if (toMother.sqrMagnitude() < m_DisSqr) {
        return;
    }
    const engine::Vector2 dir = GetDir(*mother, deltaTime);
    ship.SetPosAndDir(ship.Pos() + ((toMother.normalized() * m_Speed) * static_cast<float>(deltaTime)) / 1000.0f, dir);
}

}  // namespace game
