#pragma once

// The view of a monster of a wave (drifting flotsam included): its idle, skill and
// death animations, the spin of drifting monsters, the boss events, and a death that
// keeps it on screen until its animation time has passed. Only that death ends it: the
// recycle mark does not.

#include <cstdint>
#include <string>

#include "battle/view/EntityBase.h"
#include "config/tables/CSVMonsterConfig_N.h"

namespace game {

// Monster types of the monster table.
enum class EMonsterType : int32_t { PuTong = 1, JingYing = 2, ShouLing = 3, PiaoLiu = 4 };

class MonsterEntity final : public EntityBase {
public:
    EEntityType EntityType() const override { return EEntityType::Monster; }
    void Init(EFactionType factionType, uint32_t monsterSrl, int32_t monsterId);
    void Dead();
    bool Update(int32_t detalTime) override;
    void UsedSkill(int32_t skillId) override;
    void OnLoaded() override;
    void Clear() override;

    const CSV::CSVMonsterConfig_N::Ptr& MonsterConfig_N() const { return m_MonsterConfig_N; }
    bool IsDead() const { return m_IsDead; }
    int32_t DeadAniTime() const { return m_DeadAniTime; }

private:
    int32_t MonsterType() const { return m_MonsterConfig_N ? m_MonsterConfig_N->iMonsterType : 0; }
    // The monster's own step has work while it spins, plays a skill animation or dies.
    void KeepOwnStepWork() { SetOwnStepWork(m_IsAutoRotation || m_CurAnimTime > 0 || m_IsDead); }

    CSV::CSVMonsterConfig_N::Ptr m_MonsterConfig_N;
    bool m_IsDead = false;
    int32_t m_DeadAniDurTime = 0;
    int32_t m_DeadAniTime = 0;
    int32_t m_CurAnimTime = 0;
    int32_t m_CurAnimDurTime = 0;
    std::string m_NextAnim;
    bool m_IsAutoRotation = false;
};

}  // namespace game
