#pragma once

// The three damage checker kinds.

#include <cstdint>
#include <set>

#include "battle/weapons/DamageChecker.h"

namespace game {

// A direct hit: the bullet's target, once; the bullet ends with the hit.
class Point2PointChecker final : public DamageChecker {
public:
    void GetTargets(ListRecycle<IFighter*>& list) override;
    void CheckDamage(int32_t deltaTime) override;
};

// Piercing: every fighter the shape passes, each once.
class AcrossDamageChecker final : public DamageChecker {
public:
    void GetTargets(ListRecycle<IFighter*>& list) override;
    void CheckDamage(int32_t deltaTime) override;
    void Clear() override;

private:
    std::set<uint32_t> m_HitedTargetsHashSet;
};

// Area and blast: everything inside the shape, every interval, the first time at once.
class AreaDamageChecker final : public DamageChecker {
public:
    void Init(const BulletDamageCheckerData& damagerCheckData, BulletLogic* bullet, uint32_t bulletBlackSrl) override;
    void GetTargets(ListRecycle<IFighter*>& list) override;
    void CheckDamage(int32_t deltaTime) override;
    void Clear() override;

private:
    void DoDamage();

    int32_t m_Time = 0;
};

}  // namespace game
