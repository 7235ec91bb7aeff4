#pragma once

// A fleet's galaxy skill buffs of one kind: contributions summed per condition value.
// Values are integers (percentages in 1/10000). The energy speed bonus is looked up by
// threshold instead of by exact condition.

#include <cstdint>
#include <memory>
#include <vector>

#include "core/util/Dictionary.h"

namespace game {

enum class ESkillBuffType : std::int32_t {
    IncreaseSpeed = 1,
    ReduceCostSpeed = 2,
    Rsvd1 = 3,
    RecoverDiscount = 4,
    Rsvd3 = 5,
    Rsvd4 = 6,
    BuyDiscount = 7,
    AddBagGrid = 8,
    Rsvd7 = 9,
    Rsvd8 = 10,
    Rsvd9 = 11,
    MiningTimeAdditionalValue = 12,
    MiningDurationReduce = 13,
    MiningPower = 14,
    Energy2MoveSpeedAdd = 17,
    MiningDurationAdd = 19,
    MinePriceAdd = 20,
    EnergyPriceLower = 22,
    MaxBattleNum = 24,
    SelfMaxStarPortNum = 25,
    CarryShipMaxNum = 26,
    IncreaseCostSpeed = 102,
    Restrain = 103,
    HideTrace = 104,
    rsvd12 = 105,
    ProtectionCover = 106,
    ReturnToCity = 107,
    ConsumeEnergy = 108,
    ConsumeEnergyPer = 109,
    AddEnergyPer = 110,
    AddCombatReadiness = 111,
    AddMiningTimePer = 112,
    ViewValue = 113,
    HideTraceStatic = 114,
    GalaxyChallengeCnt = 1109,
};

class BuffData {
public:
    BuffData(std::int32_t key, std::int32_t conditionValue) : Key(key), ConditionValue(conditionValue) {}
    void AddValue(std::int32_t data);
    // Never below 0.
    void RemoveValue(std::int32_t data);

    std::int32_t Key;
    std::int32_t ConditionValue;
    std::int32_t Value = 0;
};

class SkillBuffData {
public:
    explicit SkillBuffData(ESkillBuffType buffType);

    // conditionValue + (buff type << 16), wrapping in 32 bits.
    std::int32_t GetKey(std::int32_t conditionValue) const;
    void AddBuffValue(std::int32_t value, std::int32_t conditionValue);
    // An unknown condition changes nothing.
    void RemoveBuffValue(std::int32_t value, std::int32_t conditionValue);
    // The unconditional entry plus the entry of exactly `conditionValue`; the energy
    // kind answers by threshold.
    std::int32_t GetBuffValue(std::int32_t conditionValue) const;
    // The value of the highest threshold not above `conditionValue`; 0 for other kinds.
    std::int32_t GetSpecialConditionBuffValue(std::int32_t conditionValue) const;
    // Some entry is above 0.
    bool CheckSkillBuffExist() const;

    ESkillBuffType mBuffType;
    bool mIsSpecialConditionBuff;
    Dictionary<std::int32_t, std::shared_ptr<BuffData>> mBuffValueDic;
    std::vector<std::shared_ptr<BuffData>> mSpecialConditionBuffList;
};

}  // namespace game
