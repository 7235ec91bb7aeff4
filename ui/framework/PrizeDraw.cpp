/*
 * Runs a light round a ring in timed steps and slows it onto a chosen slot. `PrizeDrawMgr::Update`
 * passes frame time to the machines whose drawing flag is set; each goes from Move through
 * ThreeWait, TwoWait and OneWait to Finish, reporting its slot to Lua through `CallIndex`. In
 * automatic mode `Auto` counts down and asks Lua for a draw when no machine is drawing.
 * `UIPrizeDraw` is a separate timed effect that shares no state with the machines.
 */
#include "ui/framework/PrizeDraw.h"

#include <numeric>
#include <string>

#include "config/CSVGlobalParam.h"
#include "core/log/Log.h"
#include "core/lua/CSCalLuaEventCenter.h"
#include "platform/engine/ComponentFactory.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/hotfix/PatchRegistry.h"
#include "ui/framework/WidgetsMethodNumbers.h"

namespace UI {
namespace {

namespace methods = game::methods;
using Phase = PrizeDraw::EMoveWaitType;

const bool kRegistered = [] {
    engine::ComponentFactory::Register<UIPrizeDraw>("UIPrizeDraw");
    return true;
}();

std::vector<int32_t> Ring(int32_t size) {
    std::vector<int32_t> ring(static_cast<size_t>(size));
    std::iota(ring.begin(), ring.end(), 1);
    return ring;
}

// "EggsParameter" when it holds the five timings; null (logged) otherwise.
game::CSV::CSVGlobalParam::NumberList EggsParameter() {
    auto numbers = game::CSV::CSVGlobalParam::GetNumberListByKey("EggsParameter");
    if (numbers && numbers->size() >= 5) return numbers;
    game::Log::err("PrizeDrawMgr: the global parameter EggsParameter needs five numbers");
    return nullptr;
}

}  // namespace

PrizeDraw::PrizeDraw(float waitTime, float waitThree, float waitTwo, float waitOne, int32_t index, int32_t poolIndex)
    : item1s(Ring(14)),
      item2s(Ring(12)),
      waitTime(waitTime),
      initWaitTime(waitTime),
      waitThree(waitThree),
      waitTwo(waitTwo),
      waitOne(waitOne),
      m_index(index) {
    // Pool 2 gets 12 slots and any other value 14. The steps use only the ring's size: slots count
    // from 0, although the stored numbers start at 1.
    items = poolIndex == 2 ? item2s : item1s;
}

void PrizeDraw::SetData(int32_t startIndex, int32_t target, int32_t turns) {
    HOTFIX_HOOK(methods::PrizeDraw::SetData, void, this, startIndex, target, turns);
    m_moveWaitType = Phase::Move;
    totalRounds = turns;
    current_index = startIndex;
    waitTime = initWaitTime;
    SetTargetIndex(target);
}

void PrizeDraw::SetTargetIndex(int32_t target) {
    HOTFIX_HOOK(methods::PrizeDraw::SetTargetIndex, void, this, target);
    targetIndex = target;
    // The slow phases take three more steps, so slowing begins `waitNum` slots early, wrapping
    // below zero: on a ring of 14, target 5 gives 2 and target 1 gives 12. `waitNum` has to match
    // the number of slow phases in `Update`.
    targetIndexNew = target - waitNum;
    if (targetIndexNew < 0) targetIndexNew += RingSize();
    if (target < 0 || target >= RingSize()) {
        game::Log::err("PrizeDraw: slot " + std::to_string(target) + " is not on the ring of " +
                       std::to_string(RingSize()) + "; the light will not stop on it");
    }
}

void PrizeDraw::ClearData() {
    HOTFIX_HOOK(methods::PrizeDraw::ClearData, void, this);
    roundNum = 0;
    targetIndexNew = 0;
    targetIndex = 0;
    current_index = 0;
    rounds = 0;
    totalRounds = 0;
    m_moveWaitType = Phase::Default;
}

bool PrizeDraw::GetIsFinish() const {
    HOTFIX_HOOK(methods::PrizeDraw::GetIsFinish, bool, this);
    // Default counts as finished too, so a machine that was never started, or was cleared, can be
    // started.
    return m_moveWaitType == Phase::Finish || m_moveWaitType == Phase::Default;
}

void PrizeDraw::CallIndex(bool isFinish) {
    HOTFIX_HOOK(methods::PrizeDraw::CallIndex, void, this, isFinish);
    game::Gameplay::CSCalLuaEventCenter::Instance().CallDraw(current_index, isFinish, m_index, waitTime);
}

bool PrizeDraw::Waited(float deltaTime) {
    // The overshoot is not carried into the next wait, so even a long frame moves the light by one
    // slot at most.
    waitTime -= deltaTime;
    return waitTime <= 0.0f;
}

void PrizeDraw::StepOn() {
    if (RingSize() == 0) return;
    current_index = (current_index + 1) % RingSize();
    // A turn is counted in steps from the start slot, not by passing slot 0.
    if (++roundNum == RingSize()) {
        roundNum = 0;
        ++rounds;
    }
}

void PrizeDraw::Update(float deltaTime) {
    HOTFIX_HOOK(methods::PrizeDraw::Update, void, this, deltaTime);
    switch (m_moveWaitType) {
        case Phase::Move:
            if (!Waited(deltaTime)) return;
            // Tested before stepping, so the light has already rested a full step on this slot.
            // With 14 slots, start 0, target 5 and 2 turns, it makes 28 steps and 2 more to reach
            // slot 2; the slow phases then light 3, 4 and 5.
            if (totalRounds >= 1 && rounds >= totalRounds && current_index == targetIndexNew) {
                m_moveWaitType = Phase::ThreeWait;
                waitTime = waitThree;
                return;
            }
            // Set before `CallIndex`, which passes `waitTime` on as the time this slot stays lit.
            waitTime = initWaitTime;
            StepOn();
            CallIndex(false);
            return;
        case Phase::ThreeWait:
            if (!Waited(deltaTime)) return;
            StepOn();
            waitTime = waitTwo;
            m_moveWaitType = Phase::TwoWait;
            CallIndex(false);
            return;
        case Phase::TwoWait:
            if (!Waited(deltaTime)) return;
            StepOn();
            waitTime = waitOne;
            m_moveWaitType = Phase::OneWait;
            CallIndex(false);
            return;
        case Phase::OneWait:
            if (!Waited(deltaTime)) return;
            StepOn();
            m_moveWaitType = Phase::Finish;
            CallIndex(false);
            return;
        case Phase::Finish:
            // Reached one update after the last slot was lit, so Lua gets that slot twice, first
            // with false and then with true. The call has to precede `StopPrizeDraw`, which resets
            // `current_index` to 0.
            waitTime = initWaitTime;
            CallIndex(true);
            m_IsPrizeDrawing = false;
            PrizeDrawMgr::Instance().StopPrizeDraw(m_index);
            return;
        case Phase::Default: return;
    }
}

void PrizeDrawMgr::SetStartPrizeDraw(int32_t startIndex, int32_t targetIndex, int32_t totalRounds,
                                     int32_t prizeDrawIndex, int32_t poolIndex) {
    HOTFIX_HOOK(methods::PrizeDrawMgr::SetStartPrizeDraw, void, this, startIndex, targetIndex, totalRounds,
                prizeDrawIndex, poolIndex);
    // At most one machine is made per call, and its index is the list's size before the push. With
    // an empty list, number 1 makes machine 0 and starts it, while number 3 makes machine 0 and
    // starts nothing.
    if (static_cast<int32_t>(prizeDraws.size()) < prizeDrawIndex) {
        if (auto machine = CreatePrizeDraw(static_cast<int32_t>(prizeDraws.size()), poolIndex))
            prizeDraws.push_back(std::move(machine));
    }
    if (prizeDrawIndex < 1 || prizeDrawIndex > static_cast<int32_t>(prizeDraws.size())) return;
    const std::shared_ptr<UI::PrizeDraw> machine = prizeDraws[prizeDrawIndex - 1];
    if (!machine->GetIsFinish()) return;
    // Zeroes `rounds` and `roundNum`, which `SetData` does not touch; turns left from an earlier
    // draw would end the fast phase early.
    machine->ClearData();
    machine->SetIsPrizeDrawing(true);
    machine->SetData(startIndex, targetIndex, totalRounds);
}

void PrizeDrawMgr::SetIsAuto(bool value) {
    HOTFIX_HOOK(methods::PrizeDrawMgr::SetIsAuto, void, this, value);
    isAuto = value;
    if (!value) {
        ClearAllPrizeDrawData();
        return;
    }
    const auto parameters = EggsParameter();
    if (!parameters) {
        isAuto = false;
        return;
    }
    wait_AutoTime = (*parameters)[4];
    wait_InitAutoTime = (*parameters)[4];
    // Opens the gate in `Update`, so the countdown runs even while no machine is drawing.
    IsPrizeDrawing = true;
}

void PrizeDrawMgr::StopPrizeDraw(int32_t index) {
    HOTFIX_HOOK(methods::PrizeDrawMgr::StopPrizeDraw, void, this, index);
    if (index < 0 || index >= static_cast<int32_t>(prizeDraws.size())) return;
    prizeDraws[index]->ClearData();
}

void PrizeDrawMgr::Clear() {
    HOTFIX_HOOK(methods::PrizeDrawMgr::Clear, void, this);
    prizeDraws.clear();
    isAuto = false;
    IsPrizeDrawing = false;
}

std::shared_ptr<UI::PrizeDraw> PrizeDrawMgr::CreatePrizeDraw(int32_t index, int32_t poolIndex) {
    HOTFIX_HOOK(methods::PrizeDrawMgr::CreatePrizeDraw, std::shared_ptr<UI::PrizeDraw>, this, index, poolIndex);
    const auto p = EggsParameter();
    if (!p) return nullptr;
    // The parameter's order differs from the constructor's: entry 3 is the fast step, and entries
    // 0 to 2 are the slow waits in the order they are used.
    return std::make_shared<UI::PrizeDraw>((*p)[3], (*p)[0], (*p)[1], (*p)[2], index, poolIndex);
}

void PrizeDrawMgr::ClearAllPrizeDrawData() {
    HOTFIX_HOOK(methods::PrizeDrawMgr::ClearAllPrizeDrawData, void, this);
    for (const auto& machine : prizeDraws) machine->ClearData();
}

bool PrizeDrawMgr::GetIsHaveIsPrizeDrawing() const {
    HOTFIX_HOOK(methods::PrizeDrawMgr::GetIsHaveIsPrizeDrawing, bool, this);
    for (const auto& machine : prizeDraws) {
        if (machine->IsPrizeDrawing()) return true;
    }
    return false;
}

void PrizeDrawMgr::PrizeDraw() {
    HOTFIX_HOOK(methods::PrizeDrawMgr::PrizeDraw, void, this);
    const float deltaTime = engine::Time::deltaTime();
    // Iterates over a copy because a step calls Lua, which may start another machine and grow
    // `prizeDraws`, invalidating its iterators. The copied pointers also keep each machine alive
    // through its update, and a machine added meanwhile first moves in a later frame.
    for (const auto& machine : std::vector(prizeDraws)) {
        if (machine->IsPrizeDrawing()) machine->Update(deltaTime);
    }
}

bool PrizeDrawMgr::Auto() {
    HOTFIX_HOOK(methods::PrizeDrawMgr::Auto, bool, this);
    wait_AutoTime -= engine::Time::deltaTime();
    if (wait_AutoTime > 0.0f) return false;
    wait_AutoTime = wait_InitAutoTime;
    // The countdown is already rearmed here, so a draw in progress postpones the request by a
    // whole interval.
    if (GetIsHaveIsPrizeDrawing()) return false;
    game::Gameplay::CSCalLuaEventCenter::Instance().CallOnPrizeDraw(-1, true, 1);
    return true;
}

void PrizeDrawMgr::Update() {
    HOTFIX_HOOK(methods::PrizeDrawMgr::Update, void, this);
    if (!GetIsHaveIsPrizeDrawing() && !IsPrizeDrawing) return;
    if (isAuto && Auto()) return;
    PrizeDraw();
}

void UIPrizeDraw::SetIsStartRotate(bool value) {
    HOTFIX_HOOK(methods::UIPrizeDraw::SetIsStartRotate, void, this, value);
    m_isRoate = value;
    m_isOnlyShow = false;
    m_rotateTime = m_rotateInitTime;
}

void UIPrizeDraw::SetIsStartOnlyShow(bool value) {
    HOTFIX_HOOK(methods::UIPrizeDraw::SetIsStartOnlyShow, void, this, value);
    // `m_isRoate` means that the timer runs, in both modes; `m_isOnlyShow` decides whether the
    // object also turns.
    m_isRoate = value;
    m_isOnlyShow = true;
    m_rotateTime = m_rotateInitTime;
}

void UIPrizeDraw::Update() {
    HOTFIX_HOOK(methods::UIPrizeDraw::Update, void, this);
    if (!m_isRoate) return;
    const float deltaTime = engine::Time::deltaTime();
    if (!m_isOnlyShow) transform()->Rotate(engine::Vector3::up(), RoutateSpeed * deltaTime);
    m_rotateTime -= deltaTime;
    if (m_rotateTime <= 0.0f) {
        // Hides the whole object. Neither starter shows it again, so the caller has to activate it
        // before another run.
        gameObject()->SetActive(false);
        m_isRoate = false;
    }
}

}  // namespace UI

LUA_BINDING(PrizeDraw) {
    using UI::PrizeDrawMgr;
    using UI::UIPrizeDraw;
    lua::Class<PrizeDrawMgr, engine::Behaviour>(state, "UI.PrizeDrawMgr")
        .StaticProperty("Instance", [] { return &PrizeDrawMgr::Instance(); })
        .Field("isAuto", &PrizeDrawMgr::isAuto)
        .Field("IsPrizeDrawing", &PrizeDrawMgr::IsPrizeDrawing)
        .Method<&PrizeDrawMgr::SetStartPrizeDraw>("SetStartPrizeDraw")
        .Method<&PrizeDrawMgr::SetIsAuto>("SetIsAuto")
        .Method<&PrizeDrawMgr::StopPrizeDraw>("StopPrizeDraw")
        .Method<&PrizeDrawMgr::ClearAllPrizeDrawData>("ClearAllPrizeDrawData")
        .Method<&PrizeDrawMgr::GetIsHaveIsPrizeDrawing>("GetIsHaveIsPrizeDrawing")
        .Method<&PrizeDrawMgr::PrizeDraw>("PrizeDraw")
        .Method<&PrizeDrawMgr::Update>("Update");
    lua::Class<UIPrizeDraw, engine::Behaviour>(state, "UI.UIPrizeDraw")
        .Method<&UIPrizeDraw::SetIsStartRotate>("SetIsStartRotate")
        .Method<&UIPrizeDraw::SetIsStartOnlyShow>("SetIsStartOnlyShow");
}
