/*
 * Tracks one plane's wait between sorties with a state, a time stamp and a filling time. Init and
 * SetBackTime stamp the battle time, Use marks the plane as out, and CanUse compares the stamp
 * plus the filling time with the present.
 */
#include "battle/units/PlaneTimeData.h"

#include <limits>

#include "battle/core/AirShipBattleMgr.h"
#include "battle/units/PlaneMethodNumbers.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

namespace {

using Method = methods::PlaneTimeData;

constexpr int32_t kFirstFillingTime = 10000;

}  // namespace

int32_t PlaneTimeData::Now() { return AirShipBattleMgr::Instance().GetBattleDurTime(); }

void PlaneTimeData::Init(int32_t fillingTime) {
    HOTFIX_HOOK(Method::Init, void, this, fillingTime);
    m_FillingTime = fillingTime;
    m_InitFillingTime = fillingTime;
    m_IsFirst = true;
    m_LastUseTime = Now();
    State = PlaneUsingState::InCache;
}

int32_t PlaneTimeData::GetFillingTime() const {
    HOTFIX_HOOK(Method::GetFillingTime, int32_t, const_cast<PlaneTimeData*>(this));
    return m_IsFirst ? kFirstFillingTime : m_FillingTime;
}

bool PlaneTimeData::InCd() const {
    HOTFIX_HOOK(Method::InCd, bool, const_cast<PlaneTimeData*>(this));
    if (m_FillingTime < 0) {
        return true;
    }
    // The limit itself still counts as waiting: back at 5000 with a filling time of 3000, the
    // plane is held at 8000 and free at 8001.
    return m_LastUseTime + GetFillingTime() >= Now();
}

bool PlaneTimeData::CanUse() const {
    HOTFIX_HOOK(Method::CanUse, bool, const_cast<PlaneTimeData*>(this));
    return State == PlaneUsingState::InCache && !InCd();
}

void PlaneTimeData::Use() {
    HOTFIX_HOOK(Method::Use, void, this);
    State = PlaneUsingState::InUse;
    // m_LastUseTime is not touched: the wait runs from the return, which SetBackTime stamps, and
    // not from the launch.
    m_IsFirst = false;
}

void PlaneTimeData::SetBackTime() {
    HOTFIX_HOOK(Method::SetBackTime, void, this);
    m_LastUseTime = Now();
    State = PlaneUsingState::InCache;
}

void PlaneTimeData::ReduceFillingTime(int32_t time) {
    HOTFIX_HOOK(Method::ReduceFillingTime, void, this, time);
    // Starts from the initial value, so calls replace each other and do not add up: 30000 with
    // -5000 gives 25000, and a later -2000 gives 28000. It also overrides ChangeFillingTime.
    m_FillingTime = m_InitFillingTime + time;
}

void PlaneTimeData::ChangeFillingTime(int32_t fillingTime) {
    HOTFIX_HOOK(Method::ChangeFillingTime, void, this, fillingTime);
    m_FillingTime = fillingTime;
}

int32_t PlaneTimeData::GetRemainFillingTime() const {
    HOTFIX_HOOK(Method::GetRemainFillingTime, int32_t, const_cast<PlaneTimeData*>(this));
    if (m_FillingTime < 0) {
        return std::numeric_limits<int32_t>::max();
    }
    return Now() - m_LastUseTime;
}

void PlaneTimeData::Clear() {
    HOTFIX_HOOK(Method::Clear, void, this);
    m_LastUseTime = 0;
    m_InitFillingTime = 0;
    m_IsFirst = true;
    State = PlaneUsingState::InCache;
}

}  // namespace game
