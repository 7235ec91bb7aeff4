#pragma once

// The gravity well: for its life time it puts its buffs on the fighters of one kind and
// side within its range (once, when they enter) and takes them off when they leave or
// it ends; at intervals it pulls the monsters among them toward its point. Its view is
// three timed effects, each shown once. Pooled; the registry owns it while registered.

#include <cstdint>

#include "battle/weapons/SummonsLogicBase.h"
#include "config/tables/CSVGravitySummons.h"

namespace game {

class GravitySummonsLogic final : public SummonsLogicBase {
public:
    // Row `configID` of CSVGravitySummons, which the spawner has checked.
    void Init(int32_t configID, engine::Vector2 pos, EFactionType factionType);
    void Update(int32_t deltaTime) override;
    void Clear() override;

private:
    void UpdateLife(int32_t deltaTime);
    void UpdateEffects();
    void UpdateInterval(int32_t deltaTime);
    void UpdateAttract(int32_t deltaTime);
    void AddBuffs(IFighter& fighter) const;
    // Off every fighter of the serial that is still registered.
    void RemoveBuffs(uint32_t srl) const;

    CSV::CSVGravitySummons::Ptr m_Config;
    int32_t m_TotalLifeTime = 0;
    int32_t m_CurLifeTime = 0;
    int32_t m_TotalIntervalTime = 0;
    int32_t m_CurIntervalTime = 0;
    int32_t m_TotalAttractTime = 0;
    int32_t m_CurAttractTime = 0;
    bool m_IsAttractRunning = false;
    PooledList<uint32_t> m_OldTargetList;
    PooledList<EFighterType> m_TargetTypes;
    EFactionType m_TargetFaction = EFactionType::None;
    bool m_CreateStartEffect = false;
    bool m_CreateSustainEffect = false;
    bool m_CreateRemoveEffect = false;
};

}  // namespace game
