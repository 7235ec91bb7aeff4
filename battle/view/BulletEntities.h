#pragma once

// The views of bullets: sprites or particles (BulletEntity) and lasers drawn as lines
// (BulletLREntity), on a common base with the bullet's sounds and the thumbnail mode, in
// which bullets are drawn as plain shapes in their damage checker's colours.

#include <cstdint>
#include <memory>
#include <vector>

#include "battle/view/EntityBase.h"
#include "config/tables/CSVBulletAttrConfig.h"
#include "config/tables/CSVDamageCheckerConfig.h"
#include "platform/engine/LineRenderer.h"
#include "platform/engine/Ref.h"
#include "platform/tasks/Task.h"

namespace game {

class BulletEntityBase : public EntityBase {
public:
    // The asset table's shapes of the thumbnail mode.
    static constexpr int32_t kThumbnailCircle = 99994;
    static constexpr int32_t kThumbnailRect = 99995;
    static constexpr int32_t kThumbnailLine = 99996;

    EEntityType EntityType() const override { return EEntityType::Bullet; }
    void ChangeAssetID(int32_t& assetId) override;
    void Clear() override;

    void InitBullet(EFactionType factionType, uint32_t bulletSrl, int32_t assetId, int32_t skillId, int32_t skillLevel);
    void PlayHitSound();
    void StopSound();

    const CSV::CSVBulletAttrConfig::Ptr& BulletAttrConfig() const { return m_BulletAttrConfig; }
    int32_t SkillId() const { return m_SkillId; }
    int32_t SkillLevel() const { return m_SkillLevel; }
    uint32_t LoopSoundSrl() const { return m_LoopSoundSrl; }

protected:
    // The damage checker row of the bullet, or null.
    CSV::CSVDamageCheckerConfig::Ptr DamageChecker() const;

private:
    // The loop sound of the life `life`: started, not awaited; a loop that starts after
    // the bullet's object went back is stopped at once, and so is one that starts after
    // the bullet was cleared or reused.
    tasks::Task<> InitLoopSound(uint32_t life);

    CSV::CSVBulletAttrConfig::Ptr m_BulletAttrConfig;
    int32_t m_SkillId = 0;
    int32_t m_SkillLevel = 0;
    uint32_t m_LoopSoundSrl = 0;
    // Counts the bullet's lives, so a late loop sound knows whose it is.
    uint32_t m_Life = 0;
};

class BulletEntity final : public BulletEntityBase {
public:
    void Init(EFactionType factionType, uint32_t bulletSrl, int32_t assetId, int32_t skillId, int32_t skillLevel);
    void OnLoaded() override;
};

class BulletLREntity final : public BulletEntityBase {
public:
    // The start point is not used: the laser's points come with its position commands.
    void Init(EFactionType factionType, uint32_t bulletSrl, int32_t assetId, int32_t skillId, int32_t skillLevel,
              float x, float y);
    void OnLoaded() override;
    void Clear() override;

    void ResetLineRender();
    void SetLineRenderPosition(int32_t index, float x, float y, float z);
    void SetLineRenderPointCount(int32_t count);
    void SetBulletJiGuangPos(engine::Vector2 start, engine::Vector2 end);
    void SetBulletJiGuangPos(const std::vector<engine::Vector2>& points);

    engine::Transform* HitPointEffect() const { return trans_HitPointEffect.get(); }

private:
    engine::Vector3 ToLocal(engine::Vector2 world) const;

    engine::Ref<engine::Transform> trans_HitPointEffect;
    std::vector<engine::Ref<engine::LineRenderer>> m_LineRenderers;
};

}  // namespace game
