#pragma once

// One skill of a preview cannon: its own copies of the skill and bullet attributes
// (changed by the equipment's cards), its magazine, cool-down, limit time and spread.
// A cast spends a round (a new runtime starts empty, so its first cast reloads), restarts
// the timers and spawns the skill's bullets in the preview's registry; each bullet copies
// the attributes. The spread draws from the preview's own random numbers.
//
// Pooled; owned by its skill component. The caster is borrowed for the cast.

#include <cstdint>

#include "battle/core/IUpdate.h"
#include "battle/weapons/BulletAttrData.h"
#include "battle/weapons/PooledList.h"
#include "battle/weapons/SkillAttrData.h"
#include "config/tables/CSVSkillConfig_N.h"
#include "core/boot/IClear.h"

namespace game {
class IFighter;
}

namespace game::NerroBattle {

class XSkillRuntime final : public IUpdate, public IClear {
public:
    // False when the skill or bullet attributes of that level have no row.
    bool Init(int32_t skillId, int32_t skillLevel, IFighter* owner);
    void Cast(IFighter* caster);
    void ResetCD();
    void CreateBullets();
    float GetSeparateAngle();
    void AmmoReload();
    bool CheckIsCasting() const;
    void Update(int32_t deltaTime) override;
    void UpdateAutoReload(int32_t deltaTime);
    void UpdateCD(int32_t deltaTime);
    void UpdateLimitTime(int32_t deltaTime);
    void Clear() override;

    int32_t SkillID() const { return m_SkillID; }
    int32_t SkillLevel() const { return m_SkillLevel; }
    game::SkillAttrData* SkillAttrData() const { return m_SkillAttrData.get(); }
    game::BulletAttrData* BulletAttrData() const { return m_BulletAttrData.get(); }
    int32_t CountDown() const { return m_CountDown; }
    bool IsRoload() const { return m_IsRoload; }
    void SetIsRoload(bool value) { m_IsRoload = value; }
    int32_t LimitTime() const { return m_SkillAttrData ? m_SkillAttrData->LimitTime : 0; }
    int32_t CD() const { return m_SkillAttrData ? m_SkillAttrData->AttackSpeed : 0; }
    int32_t ReloadTime() const { return m_SkillAttrData ? m_SkillAttrData->ReloadTime : 0; }
    int32_t m_AmmoTotalCount() const { return m_SkillAttrData ? m_SkillAttrData->AmmoCount : 0; }
    int32_t CurAmmoCount() const { return m_CurAmmoCount; }
    int32_t RemainingLimitTime() const { return m_LimitTime; }
    float CurSeparateAngle() const { return m_CurSeparateAngle; }
    int32_t OutOfCombatTime() const { return OUT_OF_COMBAT_TIME; }

private:
    float SpreadAngle(size_t index) const;

    int32_t m_SkillID = 0;
    int32_t m_SkillLevel = 0;
    Pooled<game::SkillAttrData> m_SkillAttrData;
    Pooled<game::BulletAttrData> m_BulletAttrData;
    CSV::CSVSkillConfig_N::Ptr m_Config;
    IFighter* m_Caster = nullptr;
    int32_t m_CurAmmoCount = 0;
    bool m_IsRoload = false;
    int32_t m_CountDown = 0;
    int32_t m_LimitTime = 0;
    float m_CurSeparateAngle = 0;
    int32_t m_CurOutOfCombatTime = 0;
    int32_t OUT_OF_COMBAT_TIME = 0;
};

}  // namespace game::NerroBattle
