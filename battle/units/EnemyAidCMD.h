#pragma once

// One enemy reinforcement of a freedom or multiplayer battle: an Attacker ship of the
// battle data's aid list that comes once, on its own, in the first step its condition
// holds (a ship's hp past a percentage, or the battle time). Its condition is the fourth
// "#" part of the ship's text in the level's sListReinforceShip; a text or a condition row
// that names no known condition is logged once and the ship never comes.

#include <cstdint>
#include <memory>

#include "battle/core/AirShipInfo.h"
#include "battle/core/IUpdate.h"
#include "config/tables/CSVFreedomBattleEnemyAid.h"

namespace game {

class EnemyAidCMD : public IUpdate {
public:
    class ConditionBase {
    public:
        virtual ~ConditionBase() = default;
        // `made` becomes the condition of the row: type 1 ship hp, type 2 battle time; null
        // (logged) for a missing row or another type.
        static void Create(int32_t conditionID, std::unique_ptr<ConditionBase>& made);
        virtual void Init(CSV::CSVFreedomBattleEnemyAid::Ptr cfg);
        virtual bool Check() = 0;

    protected:
        // The value against the threshold by the row's iSymbol: 1 ==, 2 <, 3 >, 4 <=, 5 >=;
        // any other symbol never holds.
        bool Compare(double value, double threshold) const;

        CSV::CSVFreedomBattleEnemyAid::Ptr m_Cfg;
    };

    // Met once the mother ship in the formation slot is gone, or its hp in percent
    // compares with the threshold.
    class AirShipHpCondition final : public ConditionBase {
    public:
        void Init(CSV::CSVFreedomBattleEnemyAid::Ptr cfg) override;
        bool Check() override;

    private:
        int32_t m_AirShipPosIndex = 0;
        int32_t m_CondHpPct = 0;
    };

    // Met when the battle time (ms) compares with the threshold.
    class BattleTimeCondition final : public ConditionBase {
    public:
        void Init(CSV::CSVFreedomBattleEnemyAid::Ptr cfg) override;
        bool Check() override;

    private:
        int32_t m_CondTime = 0;
    };

    // The ship record outlives the command (the battle data holds it).
    void Init(AirShipInfo& ship, int32_t dungeonID, int32_t index);
    void Update(int32_t ms) override;

    bool IsExecuted() const { return m_IsExecuted; }

private:
    void Reinforce();

    AirShipInfo* m_AirShipInfo = nullptr;
    std::unique_ptr<ConditionBase> m_Condition;
    bool m_IsExecuted = false;
};

}  // namespace game
