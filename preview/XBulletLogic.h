#pragma once

// A preview bullet: one per bullet of a cast. It waits for its delay, then shows its view
// and flies as its movement says until its life is over or its caster is gone (for a
// bullet tied to its caster's life). It only looks like the real shot: no checker, hits,
// damage, events, summons or buffs. Its hit shape is made at the start and only the laser
// movements read it.
//
// Pooled; registered in the preview's registry, which returns it to its pool at the step
// after it ended. It owns its attribute copies, caster snapshot, shape and movement.

#include <cstdint>

#include "preview/XInertFighter.h"
#include "battle/weapons/BulletAttrData.h"
#include "battle/weapons/EBulletDisappearReason.h"
#include "battle/weapons/PooledList.h"
#include "battle/weapons/SkillAttrData.h"
#include "preview/XSkillCaster.h"
#include "preview/movements/BulletMovement.h"

namespace game::NerroBattle {

class XBulletLogic final : public XInertFighter {
public:
    // IFighter
    engine::Vector2 Pos() const override { return m_Pos; }
    engine::Vector2 Dir() const override { return m_Dir; }
    engine::Vector2 CannonDir() const override { return engine::Vector2::zero(); }
    uint32_t Srl() const override { return m_Srl; }
    ShapeBase* Shape() const override { return m_Shape; }
    bool IsExist() const override { return m_IsExist; }
    int32_t ConfigID() const override { return 0; }
    int32_t SkinModeID() const override { return 0; }
    EFighterType FighterType() const override { return EFighterType::Bullet; }
    EFactionType FactionType() const override { return m_FactionType; }
    engine::Vector2 GetBarrelPos() const override { return m_Pos; }
    void Update(int32_t deltaTime) override;
    void Clear() override;

    void Init(int32_t index, const game::BulletAttrData& bulletAttr, const game::SkillAttrData& skillAttr,
              float separateAngle, IFighter* caster, uint32_t srl);
    void SetStartPos();
    void SetStartDir();
    void SetPos(engine::Vector2 pos);
    void SetDir(engine::Vector2 dir);
    void SetDisappear(EBulletDisappearReason reason);
    // The skill's offset of this bullet's index; (0, 0) when the list has none.
    engine::Vector2 GetLocalOffset() const;

    // For the movements.
    void SetPosition(engine::Vector2 pos) { m_Pos = pos; }
    void SetDirection(engine::Vector2 dir) { m_Dir = dir; }
    XSkillCaster* Caster() const { return m_Caster.get(); }
    const game::SkillAttrData* SkillAttrData() const { return m_SkillAttrData.get(); }
    const game::BulletAttrData* BulletAttrData() const { return m_BulletAttrData.get(); }
    float RoundRadius() const { return m_RoundRadius; }
    void SetRoundRadius(float value) { m_RoundRadius = value; }
    bool IsRunning() const { return m_IsRunning; }
    int32_t Index() const { return m_Index; }
    float SeparateAngle() const { return m_SeparateAngle; }
    int32_t ExistTime() const { return m_ExistTime; }
    int32_t DelayTime() const { return m_DelayTime; }
    int32_t Hp() const { return m_Hp; }
    int32_t AcrossCount() const { return m_AcrossCount; }
    BulletMovement* Movement() const { return m_Movement.get(); }

private:
    void CheckDelayTime(int32_t deltaTime);
    void UpdateTime(int32_t deltaTime);
    void CreateView();
    void ReleaseShape();

    uint32_t m_Srl = 0;
    int32_t m_Index = 0;
    float m_SeparateAngle = 0;
    Pooled<game::BulletAttrData> m_BulletAttrData;
    Pooled<game::SkillAttrData> m_SkillAttrData;
    int32_t m_SkillID = 0;
    int32_t m_SkillLevel = 0;
    Pooled<XSkillCaster> m_Caster;
    EFactionType m_FactionType = EFactionType::None;
    engine::Vector2 m_Pos{0.0f, 0.0f};
    engine::Vector2 m_Dir{0.0f, 0.0f};
    float m_RoundRadius = 0;
    ShapeBase* m_Shape = nullptr;
    Pooled<BulletMovement> m_Movement;
    int32_t m_DelayTime = 0;
    int32_t m_PassTime = 0;
    bool m_IsRunning = false;
    int32_t m_ExistTime = 0;
    bool m_IsExist = false;
    int32_t m_Hp = 0;
    int32_t m_AcrossCount = 1;
};

}  // namespace game::NerroBattle
