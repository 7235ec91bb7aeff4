/*
 * Drives a plane form through its runway phases as states of its machine. Creating the view leads
 * straight into the take-off, which moves the form by speed and time and ends in PatrolState;
 * landing steers back to the hangar's ReturnPos, then places the form by elapsed share of the
 * roll, and ends in RecycleState. Durations are in ms and come from hangar distances divided by
 * the row's runway speed. Taking off, landing and recycling each add the runway buff in Enter and
 * remove it in Exit, so the two must stay paired. Zoom goes only to the presenter and does not
 * affect the movement.
 */
#include "battle/units/PlaneRunStates.h"

#include <string>

#include <fmt/format.h>

#include "battle/units/HangarLogic.h"
#include "battle/units/PlaneAnimation.h"
#include "battle/units/PlaneBase.h"
#include "battle/units/PlaneData.h"
#include "battle/units/PlaneLogic.h"
#include "battle/units/PlaneStateMethodNumbers.h"
#include "battle/units/RunPresenter.h"
#include "core/log/Log.h"
#include "platform/engine/math/Mathf.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

namespace {

// The runway speed of the form's row; a row without one is logged, and its runs take no time.
float RunwaySpeed(const PlaneBase& form) {
    const float speed = form.Config() ? form.Config()->fTakeOffSpeed : 0.0f;
    // The negated test also catches NaN. RunTime applies the same test, so such a speed yields 0
    // ms and not a division by zero.
    if (!(speed > 0.0f)) {
        Log::err(
            fmt::format("CSVMechaConfig row {0} has no take-off speed: its runway runs take no time", form.ConfigID()));
    }
    return speed;
}

// The ms a run of the distance takes at the runway speed.
float RunTime(float distance, float speed) { return speed > 0.0f ? distance * 1000.0f / speed : 0.0f; }

void SyncScale(uint32_t srl, float scale) { RunPresenter(EBattleFieldPresenterFunc::CbaSyncScale, srl, scale); }

void PlayIdle(const PlaneBase& form) {
    PlaneAnimation::Play(form, form.AiConfig() ? form.AiConfig()->sIdle : std::nullopt, true,
                         PlaneAnimation::IdleTrack);
}

}  // namespace

// PlaneInitState

void PlaneInitState::Enter() {
    HOTFIX_HOOK(methods::PlaneInitState::Enter, void, this);
    PlaneBaseState::Enter();
    const PlaneLogic& plane = *m_Plane->Plane();
    const MechaInfo* info = plane.PlaneData() ? plane.PlaneData()->GetMechaInfo() : nullptr;
    RunPresenter(EBattleFieldPresenterFunc::CreateCba, plane.FactionType(), plane.Srl(),
                 plane.PlaneData() ? plane.PlaneData()->OwnerSrl() : 0u, m_Plane->ConfigID(),
                 m_Plane->Hangar() ? m_Plane->Hangar()->HangarId : 0, info ? info->Position() : 0);
    PlayIdle(*m_Plane);
    // Comes last because it leaves this state: the view object must have been requested before the
    // take-off sends its first zoom for the same Srl.
    ChangeState("TakeOffState");
}

// PlaneTakeOffState

void PlaneTakeOffState::Enter() {
    HOTFIX_HOOK(methods::PlaneTakeOffState::Enter, void, this);
    PlaneBaseState::Enter();
    m_deltaTime = 0.0f;
    m_scaleTime1 = 0.0f;
    m_scaleTime2 = 0.0f;
    // Without a hangar the three points coincide with the form's position, so distances and times
    // are 0 and the state lasts only the closing m_scaleTime.
    const game::HangarLogic* hangar = m_Plane->Hangar();
    const engine::Vector2 appear = hangar ? hangar->AppearPos : m_Plane->Pos();
    const engine::Vector2 takeOff = hangar ? hangar->TakeOffPos : m_Plane->Pos();
    const engine::Vector2 back = hangar ? hangar->ReturnPos : m_Plane->Pos();
    m_moveDir = (back - appear).normalized();
    m_taxiDis = (takeOff - appear).magnitude();
    m_flyUpDis = (back - takeOff).magnitude();
    m_totalDis = (back - appear).magnitude();
    m_takeOffSpeed = RunwaySpeed(*m_Plane);
    // With AppearPos (0,0), TakeOffPos (0,3), ReturnPos (0,10) and speed 5, the total is 2000 ms,
    // the climb 1400 ms and the taxi 600 ms.
    m_totalTime = RunTime(m_totalDis, m_takeOffSpeed);
    m_flyTime = RunTime(m_flyUpDis, m_takeOffSpeed);
    m_taxiTime = RunTime(m_taxiDis, m_takeOffSpeed);
    AddRunwayBuff();
    SetEntityDir(m_moveDir);
}

void PlaneTakeOffState::Update(int32_t deltaTime) {
    HOTFIX_HOOK(methods::PlaneTakeOffState::Update, void, this, deltaTime);
    // Returning before the clock advances pauses position, zoom and the end of the run together,
    // so a held robot resumes where it stopped.
    if (HeldByLimitMove() && !m_Plane->CheckIsCanMove()) {
        return;
    }
    const float dt = static_cast<float>(deltaTime);
    m_deltaTime += dt;
    SetEntityPos(m_Plane->Pos() + m_moveDir * (m_takeOffSpeed * 0.001f * dt));
    // m_scaleTime is a fixed 300 ms on top of the run. The form keeps moving during it, so at
    // speed 5 it ends about 1.5 units beyond ReturnPos.
    if (m_deltaTime >= m_totalTime + m_scaleTime) {
        ChangeState("PatrolState");
        return;
    }
    const CSV::CSVMechaConfig* row = m_Plane->Config().get();
    const float initialZoom = row ? row->fInitialZoom : 1.0f;
    const float takeOffZoom = row ? row->fTakeOffZoom : 1.0f;
    const uint32_t srl = m_Plane->Plane()->Srl();
    // Climb phase, from the end of the taxi to the end of the run. In the example above with 100
    // ms ticks, m_deltaTime 1300 gives m_scaleTime1 700 and k 0.5, halfway between the two zooms.
    if (m_taxiTime < m_deltaTime && m_deltaTime < m_totalTime) {
        m_scaleTime1 += dt;
        const float k = engine::Mathf::Clamp(m_scaleTime1 / m_flyTime, 0.0f, 1.0f);
        SyncScale(srl, initialZoom + k * (takeOffZoom - initialZoom));
    }
    // Closing phase: the zoom goes from the take-off value back to 1 over 300 ms. The check above
    // has already returned once that time is over.
    if (m_deltaTime >= m_totalTime) {
        m_scaleTime2 += dt;
        const float k = engine::Mathf::Clamp(m_scaleTime2 / m_scaleTime, 0.0f, 1.0f);
        SyncScale(srl, takeOffZoom + k * (1.0f - takeOffZoom));
    }
}

// The scale is forced to 1 here because the last tick need not land on k = 1, and a take-off cut
// short would otherwise keep its partial zoom.
void PlaneTakeOffState::Exit() {
    HOTFIX_HOOK(methods::PlaneTakeOffState::Exit, void, this);
    SyncScale(m_Plane->Plane()->Srl(), 1.0f);
    m_scaleTime1 = 0.0f;
    m_scaleTime2 = 0.0f;
    m_Plane->SetPlaneState(EPlaneState::Fly);
    RemoveRunwayBuff();
}

// PlaneLandingState

void PlaneLandingState::Enter() {
    HOTFIX_HOOK(methods::PlaneLandingState::Enter, void, this);
    PlaneBaseState::Enter();
    m_flyTime = 0.0f;
    m_curState = EPlaneLandingState::Before;
    m_deltaTime = 0.0f;
    m_scaleTime = 0;
    AddRunwayBuff();
    HangarLogic = m_Plane->Hangar();
    m_moveDir = HangarLogic ? (HangarLogic->AppearPos - HangarLogic->ReturnPos).normalized() : engine::Vector2::zero();
    // Has to be set before CalTimes, which divides by the stored speed.
    m_takeOffSpeed = RunwaySpeed(*m_Plane);
    CalTimes();
}

// m_flyTime covers only ReturnPos to TakeOffPos, the stretch over which the picture shrinks;
// m_totalTime covers the whole roll to AppearPos.
void PlaneLandingState::CalTimes() {
    if (HangarLogic == nullptr) return;
    m_flyTime = RunTime((HangarLogic->ReturnPos - HangarLogic->TakeOffPos).magnitude(), m_takeOffSpeed);
    m_totalTime = RunTime((HangarLogic->ReturnPos - HangarLogic->AppearPos).magnitude(), m_takeOffSpeed);
}

void PlaneLandingState::Update(int32_t deltaTime) {
    HOTFIX_HOOK(methods::PlaneLandingState::Update, void, this, deltaTime);
    const game::HangarLogic* hangar = m_Plane->Hangar();
    if (hangar == nullptr) {
        return;
    }
    // Set again on each tick because the hangar or its points may differ from the last one, and
    // before FlyBack because MovePath's GetPos steers toward this target.
    m_Plane->MovePath()->SetTargetPos(hangar->ReturnPos);
    if (m_curState == EPlaneLandingState::Before) {
        FlyBack(deltaTime);
    } else if (m_curState == EPlaneLandingState::Ready) {
        RollIn(deltaTime);
    }
}

void PlaneLandingState::FlyBack(int32_t deltaTime) {
    if (m_Plane->Hangar() != HangarLogic) {
        // Handed to another ship: the glide is timed on the new hangar's points.
        HangarLogic = m_Plane->Hangar();
        CalTimes();
    }
    // HangarLogic cannot be null here: Update has returned for a form without a hangar, and the
    // check above has made the two pointers equal.
    const engine::Vector2 back = HangarLogic->ReturnPos;
    if (CheckReachTargetPos(back)) {
        m_moveDir = (HangarLogic->AppearPos - back).normalized();
        // Snaps to the exact point, since RollIn measures its path from ReturnPos and would
        // otherwise start with a jump. Rolling begins on the next tick.
        SetEntityPos(back);
        SetEntityDir(m_moveDir);
        m_curState = EPlaneLandingState::Ready;
        return;
    }
    const engine::Vector2 old = m_Plane->Pos();
    const engine::Vector2 next = m_Plane->MovePath()->GetPos(deltaTime, m_Plane->Speed());
    SetEntityPos(next);
    // Within 1 unit of ReturnPos the form faces the point itself; farther out it faces along its
    // movement. GetDir compares positions, so it is called after SetEntityPos.
    SetEntityDir(engine::Vector2::Distance(old, back) < 1.0f ? (back - next).normalized()
                                                             : m_Plane->DirChange()->GetDir(deltaTime));
}

void PlaneLandingState::RollIn(int32_t deltaTime) {
    // The roll's times belong to the old hangar's points, so a change of hangar at this stage ends
    // the landing at once and does not restart it.
    if (m_Plane->Hangar() != HangarLogic) {
        ChangeState("RecycleState");
        return;
    }
    m_deltaTime += static_cast<float>(deltaTime);
    // Also keeps the division below from seeing a zero m_totalTime: a roll that takes no time ends
    // on its first tick.
    if (m_deltaTime >= m_totalTime) {
        ChangeState("RecycleState");
        return;
    }
    const engine::Vector2 back = HangarLogic->ReturnPos;
    // Placed from the hangar's current points and not by adding steps, so the form follows them if
    // they move. With a 2000 ms roll from (0,10) to (0,0), 700 ms gives (0,6.5).
    SetEntityPos(back + (HangarLogic->AppearPos - back) * engine::Mathf::Clamp(m_deltaTime / m_totalTime, 0.0f, 1.0f));
    if (m_deltaTime <= m_flyTime) {
        m_scaleTime += deltaTime;
        const float initialZoom = m_Plane->Config() ? m_Plane->Config()->fInitialZoom : 1.0f;
        // Here m_scaleTime is elapsed time, unlike the fixed length of that name in the take-off.
        // At 700 of 1400 ms k is 0.5, so an initial zoom of 0.5 gives a scale of 0.75.
        const float k = engine::Mathf::Clamp(static_cast<float>(m_scaleTime) / m_flyTime, 0.0f, 1.0f);
        SyncScale(m_Plane->Plane()->Srl(), 1.0f + k * (initialZoom - 1.0f));
    }
}

void PlaneLandingState::Exit() {
    HOTFIX_HOOK(methods::PlaneLandingState::Exit, void, this);
    RemoveRunwayBuff();
}

// PlaneRecycleState

void PlaneRecycleState::Enter() {
    HOTFIX_HOOK(methods::PlaneRecycleState::Enter, void, this);
    PlaneBaseState::Enter();
    AddRunwayBuff();
    // The reference is still needed after Recycle for the Srl sent to the presenter, so neither it
    // nor m_Plane may become unusable during that call.
    PlaneLogic& plane = *m_Plane->Plane();
    if (plane.PlaneData() && plane.PlaneData()->PlaneTimeData()) {
        plane.PlaneData()->PlaneTimeData()->SetBackTime();
    }
    // The form exits: its machine stops, which runs this state's Exit.
    plane.Recycle();
    m_Plane->SetPlaneState(EPlaneState::Destroy);
    RunPresenter(EBattleFieldPresenterFunc::CbaDestroy, plane.Srl());
}

void PlaneRecycleState::Exit() {
    HOTFIX_HOOK(methods::PlaneRecycleState::Exit, void, this);
    RemoveRunwayBuff();
}

// PlaneTransShapeState

void PlaneTransShapeState::Enter() {
    HOTFIX_HOOK(methods::PlaneTransShapeState::Enter, void, this);
    PlaneBaseState::Enter();
    FaceOnEnter();
    // Without a row the target is 0 and the first Update already leaves for PatrolState.
    m_TargetTime = m_Plane->Config() ? m_Plane->Config()->iSwitchAnimTime : 0;
    PlayIdle(*m_Plane);
    PlaneAnimation::Play(*m_Plane, m_Plane->Config() ? m_Plane->Config()->sSwitchAnim : std::nullopt, false,
                         PlaneAnimation::ActionTrack);
}

void PlaneTransShapeState::Update(int32_t deltaTime) {
    HOTFIX_HOOK(methods::PlaneTransShapeState::Update, void, this, deltaTime);
    m_CurTime += deltaTime;
    if (m_CurTime >= m_TargetTime) {
        ChangeState("PatrolState");
    }
}

// Enter does not reset m_CurTime, so this reset, or the one in Clear, is what gives the next
// switch its full duration.
void PlaneTransShapeState::Exit() {
    HOTFIX_HOOK(methods::PlaneTransShapeState::Exit, void, this);
    m_CurTime = 0;
}

void PlaneTransShapeState::Clear() {
    HOTFIX_HOOK(methods::PlaneTransShapeState::Clear, void, this);
    PlaneBaseState::Clear();
    m_CurTime = 0;
    m_TargetTime = 0;
}

void MechaTransShapeState::FaceOnEnter() {
    HOTFIX_HOOK(methods::PlaneTransShapeState::FaceOnEnter, void, this);
    SetEntityDir(engine::Vector2::up());
}

}  // namespace game
