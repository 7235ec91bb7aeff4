#pragma once

// The units' fighter classes with the bullets a battle asks for written down instead of
// built: index, target, delay and spread of each, in the order they were asked for.

#include <cstdint>
#include <vector>

#include "battle/units/UnitFighterClasses.h"

namespace game::battletest {

class BulletSpy final : public UnitFighterClasses {
public:
    struct Shot {
        int32_t index;
        uint32_t targetSrl;
        int32_t delay;
        float separateAngle;
    };

    IFighter* SpawnBulletLogic(int32_t index, BulletAttrData*, SkillAttrData*, float separateAngle, uint32_t, IFighter*,
                               uint32_t targetSrl, const std::vector<EFighterType>&, uint32_t, int32_t delayTime,
                               engine::Vector2, engine::Vector2) override {
        shots.push_back({index, targetSrl, delayTime, separateAngle});
        return nullptr;
    }

    std::vector<uint32_t> Targets() const {
        std::vector<uint32_t> targets;
        for (const Shot& shot : shots) targets.push_back(shot.targetSrl);
        return targets;
    }
    std::vector<int32_t> Delays() const {
        std::vector<int32_t> delays;
        for (const Shot& shot : shots) delays.push_back(shot.delay);
        return delays;
    }

    std::vector<Shot> shots;
};

}  // namespace game::battletest
