#pragma once

// One skill of one fighter during a battle: its own attribute records, its cool-down,
// magazine, casting time and out-of-combat time in battle milliseconds, and the volley of
// bullets one cast makes (count, delays, spread). Bullets are spawned through the battle's
// fighter registry; casts and reloads are told to the view through the presenter bridge.
// Pooled; owned by its fighter's skill component.

#include <cstdint>
#include <vector>

#include "battle/core/ESkillType.h"
#include "battle/core/ISkillRuntime.h"
#include "battle/core/IUpdate.h"
#include "battle/weapons/BulletAttrData.h"
#include "battle/weapons/PooledList.h"
#include "battle/weapons/SkillAttrData.h"
#include "config/tables/CSVSkillConfig_N.h"
#include "core/boot/IClear.h"
#include "platform/engine/math/Vector2.h"

namespace game {

class IFighter;

class SkillRuntime : public ISkillRuntime, public IUpdate, public IClear {
public:
    // Reads "Disengage" once: a pooled runtime keeps the value it was built with.
    SkillRuntime();

    int32_t SkillID = 0;
    int32_t SkillLevel = 0;
    // True while the countdown is a magazine reload, false while it is a cool-down.
    bool IsRoload = false;
    // Ms until the skill is cool again; cool at 0 or less.
    int32_t CountDown = 0;

    // The records stay null until Init and after Clear.
    game::SkillAttrData& SkillAttrData() const override { return *m_SkillAttrData; }
    game::BulletAttrData& BulletAttrData() const override { return *m_BulletAttrData; }

    // False, with the missing row logged, when the skill's attribute or bullet rows are
    // missing: the skill is not made.
    bool Init(int32_t skillID, int32_t skillLevel, const IFighter& owner);
    // Once the cards have changed the records: the magazine full, the spread at its
    // smallest, and a reload first for a skill that starts reloading.
    void InitAfterCardModify();

    uint32_t OwnerSrl() const { return m_OwnerSrl; }
    int32_t CD() const { return m_SkillAttrData->AttackSpeed; }
    int32_t ReloadTime() const { return m_SkillAttrData->ReloadTime; }
    int32_t LimitTime() const { return m_SkillAttrData->LimitTime; }
    int32_t AttackRange() const { return m_SkillAttrData->AttackRange; }
    ESkillType SkillType() const;
    // The row's child target rule for a bullet skill, else 0.
    int32_t ChildSkillTargetType() const;
    bool IsHealSkill() const;
    int32_t CurAmmoCount() const { return m_CurAmmoCount; }
    float CurSeparateAngle() const { return m_CurSeparateAngle; }

    bool CheckIsCool() const { return CountDown <= 0; }
    bool CheckIsCasting() const { return m_LimitTime > 0; }

    // One cast at one target serial.
    void Cast(IFighter* caster, uint32_t targetSrl, engine::Vector2 initPos, engine::Vector2 initDir,
              uint32_t bulletBlackSrl);
    // One cast with one target per bullet.
    void Cast(IFighter* caster, const std::vector<IFighter*>& targets, engine::Vector2 initPos,
              engine::Vector2 initDir);
    void ResetCD();
    void AmmoReload();
    // The spread of one volley: 0 without a spread, else a random side times a draw up to
    // the present bound, which then grows toward the largest spread.
    float GetSeparateAngle();

    void Update(int32_t deltaTime) override;
    // Every value but the out-of-combat time back to its default; the records go back to
    // their pools.
    void Clear() override;

private:
    void CreateBullets(uint32_t targetSrl, engine::Vector2 initPos, engine::Vector2 initDir, uint32_t bulletBlackSrl);
    void CreateBullets(const std::vector<IFighter*>& targets, uint32_t bulletBlackSrl, engine::Vector2 initPos,
                       engine::Vector2 initDir);
    // The delay of bullet `index` of a fixed volley, after `previous` for random delays.
    int32_t VolleyDelay(int32_t index, int32_t previous) const;
    int32_t RandomBulletDelay() const;
    void SpawnBullet(int32_t index, float separateAngle, uint32_t targetSrl, uint32_t bulletBlackSrl, int32_t delay,
                     engine::Vector2 initPos, engine::Vector2 initDir);
    void UsedSkill() const;

    Pooled<game::SkillAttrData> m_SkillAttrData;
    Pooled<game::BulletAttrData> m_BulletAttrData;
    int32_t m_LimitTime = 0;
    IFighter* m_Caster = nullptr;
    uint32_t m_OwnerSrl = 0;
    float m_CurSeparateAngle = 0;
    int32_t m_CurAmmoCount = 0;
    int32_t m_CurOutOfCombatTime = 0;
    int32_t OUT_OF_COMBAT_TIME;
    CSV::CSVSkillConfig_N::Ptr m_Config;
};

}  // namespace game
