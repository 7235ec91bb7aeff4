/*
 * Fills an air ship's numbers from a battle record or from its mother ship, then changes hp and
 * shield through setters that post events. Both init methods set the serial and base maxima first,
 * derive the maxima through the SetIncreased methods, and then let InitFromShipRow read the
 * attribute store and the design row. The maxima setters are virtual, so the same init code runs
 * without events on a compare record. A mother ship has to be initialised before its sub-ships,
 * which read its id, maxima, attack and attribute store.
 */
#include "battle/units/AirShipData.h"

#include <cmath>

#include <fmt/format.h>

#include "battle/core/AirShipInfo.h"
#include "battle/units/UnitsMethodNumbers.h"
#include "config/tables/CSVAirShipConfig.h"
#include "config/tables/CSVSubShipConfig.h"
#include "core/events/GameEventCenter.h"
#include "core/log/Log.h"
#include "core/lua/LuaScriptManager.h"
#include "core/util/NumberParse.h"
#include "core/util/StringUtil.h"
#include "platform/engine/math/Mathf.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

namespace {

using Method = methods::AirShipData;
using CompareMethod = methods::AirShipCompareData;

void Post(GameEventID id, uint32_t srl, int32_t value) { GameEventCenter::Instance().Post(id, srl, value); }

// A language id without text yields an empty name, not a failure.
std::string LangText(int32_t langId) { return LuaScriptManager::Instance().GetLang(langId).value_or(""); }

// Only a list of exactly two numbers counts, read as x then y; a missing list or another length
// gives a zero offset.
engine::Vector2 EffectOffset(const CSV::CSVAirShipConfig& row) {
    const auto& offset = row.fListEffectOffset;
    return offset && offset->size() == 2 ? engine::Vector2((*offset)[0], (*offset)[1]) : engine::Vector2::zero();
}

}  // namespace

bool AirShipData::InitMotherShip(uint32_t airShipSrl, int32_t airShipID, const AirShipInfo& info) {
    HOTFIX_HOOK(Method::InitMotherShip, bool, this, airShipSrl, airShipID, &info);
    m_AirShipSrl = airShipSrl;
    m_AirShipID = airShipID;
    PosIndex = info.PosIndex;
    m_BaseMaxHp = info.MaxHp;
    // Needs the serial and base hp set above: it computes the maximum and posts it under that
    // serial.
    SetIncreasedMaxHp(0);
    // Written directly, so initialisation posts no hp event, only the ones for the maxima.
    m_Hp = info.Hp;
    m_Shield = info.Shield;
    m_BaseMaxShield = info.MaxShield;
    Attack = info.Attack;
    // Must precede InitFromShipRow, which reads regeneration and the speed factor from this store.
    m_AttrData = info.AttrData;
    SetIncreasedMaxShield(0);
    if (!InitFromShipRow(airShipID)) {
        return false;
    }
    // A missing row has already made InitFromShipRow return false, which is why this one is used
    // without a null check.
    CSV::CSVAirShipConfig::Ptr row = CSV::CSVAirShipConfig::Get(airShipID);
    Name = !info.Name.empty() ? info.Name : LangText(row->iName);
    PlayerId = info.PlayerId;
    nomalAttack = info.nomalAttack;
    AlarmCheckID = row->iCheckerId;
    EffectOffsetXY = EffectOffset(*row);
    return true;
}

// Goes from the mother ship's row to the slot's text entry and on to the sub-ship row. An entry
// such as "1#205#7" is split at '#', and part 1 gives row id 205; the other parts are ignored
// here.
CSV::CSVSubShipConfig::Ptr AirShipData::FindSubShipRow(int32_t slot, int32_t motherShipID, int32_t* subShipID) {
    CSV::CSVAirShipConfig::Ptr motherRow = CSV::CSVAirShipConfig::Get(motherShipID);
    if (!motherRow) {
        Log::err(fmt::format("CSVAirShipConfig has no row {0}", motherShipID));
        return nullptr;
    }
    const auto& slots = motherRow->sListSubship;
    // A row without a slot list counts as having 0 slots, so every slot number is rejected below.
    const int32_t count = slots ? static_cast<int32_t>(slots->size()) : 0;
    if (slot < 0 || slot >= count) {
        Log::err(
            fmt::format("CSVAirShipConfig {0} sListSubship has no slot {1} ({2} slots)", motherShipID, slot, count));
        return nullptr;
    }
    std::vector<std::string> parts = Split((*slots)[slot], '#');
    int32_t rowId = 0;
    // The size test comes first so that parts[1] is read only when it exists.
    if (parts.size() < 2 || !TryParseInt(parts[1], rowId)) {
        Log::err(fmt::format("CSVAirShipConfig {0} sListSubship slot {1} is malformed: \"{2}\"", motherShipID, slot,
                             (*slots)[slot]));
        return nullptr;
    }
    CSV::CSVSubShipConfig::Ptr subRow = CSV::CSVSubShipConfig::Get(rowId);
    if (!subRow) {
        Log::err(fmt::format("CSVSubShipConfig has no row {0}", rowId));
        return nullptr;
    }
    // Written only on success; after a failure the caller's variable keeps its former value.
    if (subShipID != nullptr) {
        *subShipID = rowId;
    }
    return subRow;
}

bool AirShipData::InitSubShip(const AirShipInfo& subShipInfo, const AirShipData& motherShipData) {
    HOTFIX_HOOK(Method::InitSubShip, bool, this, &subShipInfo, const_cast<AirShipData*>(&motherShipData));
    CSV::CSVSubShipConfig::Ptr subRow = FindSubShipRow(subShipInfo.PosIndex, motherShipData.AirShipID(), &SubShipID);
    if (!subRow) {
        return false;
    }
    m_AirShipSrl = subShipInfo.Srl;
    m_AirShipID = subShipInfo.ShipID;
    // The scale is in ten-thousandths of the mother ship's full maximum, increases included, and
    // the result is rounded down: a scale of 2500 with a maximum of 4002 gives 1000.5, stored as
    // 1000.
    m_BaseMaxHp = engine::Mathf::FloorToInt((static_cast<float>(subRow->iHpScale) * 1e-4f) *
                                            static_cast<float>(motherShipData.MaxHp()));
    SetIncreasedMaxHp(0);
    // A sub-ship starts with full hp, and below with full shield.
    m_Hp = m_BaseMaxHp;
    m_BaseMaxShield = engine::Mathf::FloorToInt((static_cast<float>(subRow->iShieldScale) * 1e-4f) *
                                                static_cast<float>(motherShipData.MaxShield()));
    m_Shield = m_BaseMaxShield;
    // Shares the store through the shared pointer instead of building one; it has to be in place
    // before InitFromShipRow.
    m_AttrData = motherShipData.AttrData();
    SetIncreasedMaxShield(0);
    Attack = motherShipData.Attack;
    if (!InitFromShipRow(m_AirShipID)) {
        return false;
    }
    CSV::CSVAirShipConfig::Ptr row = CSV::CSVAirShipConfig::Get(m_AirShipID);
    Name = LangText(row->iName);
    PlayerId = subShipInfo.PlayerId;
    nomalAttack = subShipInfo.nomalAttack;
    AlarmCheckID = row->iCheckerId;
    EffectOffsetXY = EffectOffset(*row);
    return true;
}

bool AirShipData::InitFromShipRow(int32_t airShipID) {
    HOTFIX_HOOK(Method::InitFromShipRow, bool, this, airShipID);
    // Without a store the regeneration values are 0, while the speed factor below falls back to 1
    // so that it leaves the speed unchanged.
    auto attr = [this](EAttrType type) { return m_AttrData ? m_AttrData->GetAttrValue(type) : 0.0f; };
    HpRecover = engine::Mathf::ToInt32Truncate(attr(EAttrType::Hp_Recover_Abl));
    ShieldRecover = engine::Mathf::ToInt32Truncate(attr(EAttrType::Shield_Recover_Abl));
    HpRecoverPPT = engine::Mathf::ToInt32Truncate(attr(EAttrType::Hp_Pct_max));
    ShieldRecoverPPT = engine::Mathf::ToInt32Truncate(attr(EAttrType::Shield_Recover));
    m_MoveAccelerate = m_AttrData ? m_AttrData->GetSpecialAttrValue(EAttrType::MoveAccelerate) : 1.0f;
    CSV::CSVAirShipConfig::Ptr row = CSV::CSVAirShipConfig::Get(airShipID);
    if (!row) {
        Log::err(fmt::format("CSVAirShipConfig has no row {0}", airShipID));
        return false;
    }
    SelfRotationSpeed = row->fSelfAngleSpeed;
    // Only this speed takes the factor: a row speed of 2 with a factor of 1.5 gives 3, while
    // MoveSpeed stays as the row has it. The product is computed once here, so a later attribute
    // change does not reach it.
    RotateTargetMoveSpeed = row->fGlobalSpeed * m_MoveAccelerate;
    CirlePathRadius = static_cast<float>(row->iCircleRange);
    CircleRangeMin = static_cast<float>(row->iCircleRangeMin);
    CircleRangeMax = static_cast<float>(row->iCircleRangeMax);
    MoveSpeed = row->fSpeed;
    CircleRangeInterval = row->fCircleRangeInterval;
    CollideVelocityScale = row->fCollideVelocityScale;
    return true;
}

int32_t AirShipData::GetAttrTotalValue(EAttrType attrType) const {
    HOTFIX_HOOK(Method::GetAttrTotalValue, int32_t, const_cast<AirShipData*>(this), attrType);
    return m_AttrData ? m_AttrData->GetAttrTotalValue(attrType) : 0;
}

// Writes the fields directly, so no events go out. Resetting the pointer drops only this record's
// share of the store; other holders keep it alive.
void AirShipData::Clear() {
    HOTFIX_HOOK(Method::Clear, void, this);
    m_AttrData.reset();
    m_BaseMaxHp = 0;
    m_IncreasedMaxHp = 0;
    m_MaxHp = 0;
    m_Hp = 0;
    m_AirShipSrl = 0;
    m_AirShipID = 0;
}

// Replaces the previous increase and does not add to it: with a base of 1000, calling this twice
// with 200 gives 1200 both times.
void AirShipData::SetIncreasedMaxHp(int32_t value) {
    HOTFIX_HOOK(Method::SetIncreasedMaxHp, void, this, value);
    m_IncreasedMaxHp = value;
    SetMaxHp(value + m_BaseMaxHp);
}

// Leaves the current hp alone; the new limit is applied by the next SetHp.
void AirShipData::SetMaxHp(int32_t value) {
    HOTFIX_HOOK(Method::SetMaxHp, void, this, value);
    m_MaxHp = value;
    Post(GameEventID::AirShipMaxHpChanged, m_AirShipSrl, m_MaxHp);
}

void AirShipData::SetHp(int32_t value) {
    HOTFIX_HOOK(Method::SetHp, void, this, value);
    // With a maximum of 1000, a value of 1200 is stored as 1000 and -50 stays -50. The event
    // carries the stored value, not the requested one.
    m_Hp = std::min(value, m_MaxHp);
    Post(GameEventID::AirShipHpChanged, m_AirShipSrl, m_Hp);
}

void AirShipData::SetIncreasedMaxShield(int32_t value) {
    HOTFIX_HOOK(Method::SetIncreasedMaxShield, void, this, value);
    m_IncreasedMaxShield = value;
    SetMaxShield(value + m_BaseMaxShield);
}

void AirShipData::SetMaxShield(int32_t value) {
    HOTFIX_HOOK(Method::SetMaxShield, void, this, value);
    m_MaxShield = value;
    Post(GameEventID::AirShipMaxShieldChanged, m_AirShipSrl, m_MaxShield);
}

void AirShipData::SetShield(int32_t value) {
    HOTFIX_HOOK(Method::SetShield, void, this, value);
    m_Shield = value;
    Post(GameEventID::AirShipShieldChanged, m_AirShipSrl, m_Shield);
}

// Also reached from SetIncreasedMaxHp through the virtual call, which keeps initialisation of a
// compare record silent too.
void AirShipCompareData::SetMaxHp(int32_t value) {
    HOTFIX_HOOK(CompareMethod::SetMaxHp, void, this, value);
    m_MaxHp = value;
}

void AirShipCompareData::SetHp(int32_t value) {
    HOTFIX_HOOK(CompareMethod::SetHp, void, this, value);
    // Keeps the same upper limit as the base setter, so both kinds of record hold equal hp for
    // equal input.
    m_Hp = std::min(value, m_MaxHp);
}

void AirShipCompareData::SetMaxShield(int32_t value) {
    HOTFIX_HOOK(CompareMethod::SetMaxShield, void, this, value);
    m_MaxShield = value;
}

void AirShipCompareData::SetShield(int32_t value) {
    HOTFIX_HOOK(CompareMethod::SetShield, void, this, value);
    m_Shield = value;
}

}  // namespace game
