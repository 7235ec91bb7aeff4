#pragma once

// The view-only effects: one that follows a buff on its owner, one with a fixed life
// time (deaths, hits, summons), a ship's permanent model effect and a skill's effect.
// Effects have no side; their serials come from the effect range of the battle's
// serial generator (buff effects use the buff's own).

#include <cstdint>

#include "battle/view/EntityBase.h"
#include "config/tables/CSVSkillConfig_N.h"

namespace game {

class BuffEffectEntity final : public EntityBase {
public:
    EEntityType EntityType() const override { return EEntityType::Effect; }
    void Init(uint32_t effectSrl, int32_t assetId);
    // Out of its owner's children, before the centre removes it.
    void RemoveFromParentEntity();
};

class limitedTimeEffectEntity final : public EntityBase {
public:
    EEntityType EntityType() const override { return EEntityType::Effect; }
    void Init(uint32_t effectSrl, int32_t assetId, int32_t effectLifeTime, float x, float y);
    // The recycle mark does not end it; its life time does.
    bool Update(int32_t detalTime) override;

private:
    int32_t m_DurTime = 0;
    int32_t m_LifeTime = 0;
};

class ModelEffectEntity final : public EntityBase {
public:
    EEntityType EntityType() const override { return EEntityType::Effect; }
    void Init(uint32_t effectSrl, int32_t assetId);
    // Sits exactly on its ship.
    void OnSetParent() override;
};

class SkillEffectEntity final : public EntityBase {
public:
    EEntityType EntityType() const override { return EEntityType::Effect; }
    // `ownerEntity` may be null: the offset is then a world position.
    void Init(uint32_t effectSrl, const CSV::CSVSkillConfig_N& skillConfig, EntityBase* ownerEntity);
    bool Update(int32_t detalTime) override;
    // Aligned with an aircraft; under anything else it turns with its parent.
    void OnSetParent() override;

private:
    int32_t m_DurTime = 0;
    int32_t m_LifeTime = 0;
};

}  // namespace game
