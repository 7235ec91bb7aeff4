#pragma once

// An air ship's combat numbers: hp and shield with their maxima, regeneration, attack,
// the movement and circling values its AI uses, its name, owner and buff-effect offset.
// A mother ship fills it from its battle record and the design tables; a sub-ship takes
// a share of its mother ship's hp and shield. The hp and shield setters post their change
// events, through which the ship, the HUD and the statistics follow the numbers; the
// battle data check uses AirShipCompareData, whose setters are silent.
//
// Pooled; the mother ship's Clear returns it. A sub-ship shares its mother ship's
// attribute store.

#include <cstdint>
#include <memory>
#include <string>

#include "battle/core/EAttrType.h"
#include "battle/core/IBattleCheckUnits.h"
#include "battle/core/OutsideAttrData.h"
#include "config/tables/CSVSubShipConfig.h"
#include "platform/engine/math/Vector2.h"

namespace game {

struct AirShipInfo;

class AirShipData : public ICompareShipData {
public:
    // False (logged with the table and id) when the ship's design row is missing; the
    // record then has no ship numbers.
    bool InitMotherShip(uint32_t airShipSrl, int32_t airShipID, const AirShipInfo& info);
    // False (logged) when the sub-ship's slot, its slot entry or one of its two rows is
    // missing.
    bool InitSubShip(const AirShipInfo& subShipInfo, const AirShipData& motherShipData);
    // The sub-ship row of a slot of the mother ship's row (part 1 of the slot's entry),
    // and its id; null, logged with the table and id, when the row, the slot or the entry
    // is missing.
    static CSV::CSVSubShipConfig::Ptr FindSubShipRow(int32_t slot, int32_t motherShipID, int32_t* subShipID = nullptr);
    int32_t GetAttrTotalValue(EAttrType attrType) const;
    void Clear() override;

    uint32_t AirShipSrl() const { return m_AirShipSrl; }
    int32_t AirShipID() const { return m_AirShipID; }
    int32_t BaseMaxHp() const { return m_BaseMaxHp; }
    int32_t IncreasedMaxHp() const { return m_IncreasedMaxHp; }
    void SetIncreasedMaxHp(int32_t value);
    int32_t IncreasedMaxShield() const { return m_IncreasedMaxShield; }
    int32_t BaseMaxShield() const { return m_BaseMaxShield; }
    const std::shared_ptr<OutsideAttrData>& AttrData() const { return m_AttrData; }

    virtual void SetMaxHp(int32_t value);
    int32_t MaxHp() const override { return m_MaxHp; }
    // Holds hp at or below MaxHp; it may go to 0 or below.
    virtual void SetHp(int32_t value);
    int32_t Hp() const { return m_Hp; }
    void SetIncreasedMaxShield(int32_t value);
    virtual void SetMaxShield(int32_t value);
    int32_t MaxShield() const override { return m_MaxShield; }
    // Unbounded: a shield may go negative.
    virtual void SetShield(int32_t value);
    int32_t Shield() const { return m_Shield; }
    float MoveAccelerate() const override { return m_MoveAccelerate; }

    int32_t HpRecover = 0;
    int32_t HpRecoverPPT = 0;
    int32_t ShieldRecover = 0;
    int32_t ShieldRecoverPPT = 0;
    int32_t Attack = 0;
    float RotateTargetMoveSpeed = 0.0f;
    float SelfRotationSpeed = 0.0f;
    float MoveSpeed = 0.0f;
    float CirlePathRadius = 0.0f;
    float CircleRangeMin = 0.0f;
    float CircleRangeMax = 0.0f;
    float CircleRangeInterval = 0.0f;
    float CollideVelocityScale = 0.0f;
    int32_t AlarmCheckID = 0;
    int32_t PosIndex = 0;
    std::string Name;
    engine::Vector2 EffectOffsetXY;
    int32_t SubShipID = 0;
    int64_t PlayerId = 0;
    bool nomalAttack = true;

protected:
    uint32_t m_AirShipSrl = 0;
    int32_t m_AirShipID = 0;
    int32_t m_BaseMaxHp = 0;
    int32_t m_IncreasedMaxHp = 0;
    int32_t m_MaxHp = 0;
    int32_t m_Hp = 0;
    int32_t m_MaxShield = 0;
    int32_t m_Shield = 0;
    int32_t m_IncreasedMaxShield = 0;
    int32_t m_BaseMaxShield = 0;
    std::shared_ptr<OutsideAttrData> m_AttrData;
    float m_MoveAccelerate = 1.0f;

private:
    // Regeneration, the speed factor and the ship row's movement and circling values.
    bool InitFromShipRow(int32_t airShipID);
};

// The ship record of the battle data check: the same numbers, no events.
class AirShipCompareData final : public AirShipData {
public:
    void SetMaxHp(int32_t value) override;
    void SetHp(int32_t value) override;
    void SetMaxShield(int32_t value) override;
    void SetShield(int32_t value) override;
};

}  // namespace game
