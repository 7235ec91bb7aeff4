/*
 * Gives tests a carrier whose interface calls lead to plain records that a test can set and read
 * directly. The carrier answers one turret id with its turret and one skill id with its skill, and
 * the skill returns its two records by reference. A change made through the interfaces therefore
 * shows at once in the public fields, with no copy to fetch back.
 */
#pragma once

// A ship with one turret (its real view data) carrying one skill (its real records), as
// the card set-up reaches them.

#include <cstdint>
#include <vector>

#include "battle/core/ICannonCarrier.h"
#include "battle/core/ICarriedCannon.h"
#include "battle/core/ISkillRuntime.h"
#include "battle/units/CannonData.h"
#include "battle/weapons/BulletAttrData.h"
#include "battle/weapons/SkillAttrData.h"

namespace game::testing {

class RecordSkill final : public ISkillRuntime {
public:
    game::SkillAttrData& SkillAttrData() const override { return skill; }
    game::BulletAttrData& BulletAttrData() const override { return bullet; }
    // Mutable because the const accessors above return non-const references to these records.
    mutable game::SkillAttrData skill;
    mutable game::BulletAttrData bullet;
};

class RecordTurret final : public ICarriedCannon {
public:
    static constexpr int32_t kTurretId = 101;
    int32_t ConfigID() const override { return kTurretId; }
    ISkillComponent* GetSkillCmp() const override { return nullptr; }
    game::CannonData* CannonData() const override { return &view; }
    void StartAI() override {}
    void OnAirShipPosOrDirChanged(engine::Vector2, engine::Vector2) override {}
    void OnAirShipDead() override {}
    mutable game::CannonData view;
};

class RecordShip final : public ICannonCarrier {
public:
    static constexpr int32_t kSkillId = 3001;

    int32_t SkinConfigID() const override { return 0; }
    const std::vector<ICarriedCannon*>& CannonLogicList() const override { return m_Turrets; }
    void SpawnCannon(const CannonInitData&) override {}
    ICarriedCannon* GetCannonByID(int32_t cannonID) const override {
        return cannonID == RecordTurret::kTurretId ? &turret : nullptr;
    }
    // Ignores the cannon id and appends to result without clearing it. An id listed twice adds the
    // skill twice; ids other than kSkillId add nothing.
    void GetCannonSkillsByCannonID(int32_t, const std::vector<int32_t>& skillIDs,
                                   ListRecycle<ISkillRuntime*>& result) const override {
        for (int32_t id : skillIDs) {
            if (id == kSkillId) result.Add(&skill);
        }
    }

    mutable RecordSkill skill;
    mutable RecordTurret turret;

private:
    std::vector<ICarriedCannon*> m_Turrets{&turret};
};

}  // namespace game::testing
