#pragma once

// Decides once per running step whom a bullet hits, and calls the bullet's OnHit for each.
// The kind follows the bullet's type: direct hit, piercing, area and blast. Candidates
// come from the registry's spatial queries; the last test is the overlap of the bullet's
// hit shape with the candidate's. Pooled; owned by its bullet.

#include <cstdint>

#include "battle/weapons/PooledList.h"
#include "core/boot/IClear.h"
#include "core/pool/ListRecycle.h"

namespace game {

class BulletDamageCheckerData;
class BulletLogic;
class IFighter;

class DamageChecker : public IClear {
public:
    virtual void Init(const BulletDamageCheckerData& damagerCheckData, BulletLogic* bullet, uint32_t bulletBlackSrl);
    virtual void GetTargets(ListRecycle<IFighter*>& list) = 0;
    virtual void CheckDamage(int32_t deltaTime) = 0;
    // False for the excluded serial; else the overlap of the two hit shapes.
    bool CheckCollider(IFighter* target) const;
    void Clear() override;

protected:
    // The fighters of the bullet's target faction and kinds under its shape; for a
    // relation of Self the owner (a turret's or super weapon's ship).
    void GetColliderTargets(ListRecycle<IFighter*>& list) const;
    static bool IsStealthed(IFighter* fighter);

    const BulletDamageCheckerData* m_DamageCheckData = nullptr;
    BulletLogic* m_Bullet = nullptr;
    uint32_t m_BulletBlackSrl = 0;
    PooledList<IFighter*> m_CheckDamageTargets;
};

}  // namespace game
