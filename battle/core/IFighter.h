#pragma once

// The contract of every battle entity (air ship, sub-ship, turret, plane, monster,
// bullet, summons, super weapon, virtual player). The registry files and queries
// fighters only through it; skills, buffs and bullets address each other by serial and
// reach the target through it.
//
// A fighter comes from its class pool and goes back there when it is unregistered, so a
// fighter pointer is valid only while the fighter is registered (hold the serial
// across steps). IFighter already is an IClear: a fighter class must not list IClear
// as a second base, or the pools could not tell which one to reset.

#include <cstdint>
#include <vector>

#include "battle/core/DamageInfo.h"
#include "battle/core/EFactionType.h"
#include "battle/core/EFighterType.h"
#include "battle/core/ERelationType.h"
#include "battle/core/IUpdate.h"
#include "core/boot/IClear.h"
#include "core/pool/ListRecycle.h"
#include "platform/engine/math/Vector2.h"

namespace game {

class BattleAttrDataBase;
class BuffComponent;
class ShapeBase;
class ISkillComponent;

class IFighter : public IUpdate, public IClear {
public:
    // Position, facing and weapon facing on the battle plane (map units).
    virtual engine::Vector2 Pos() const = 0;
    virtual engine::Vector2 Dir() const = 0;
    virtual engine::Vector2 CannonDir() const = 0;
    // Unique among the living fighters of a battle and fixed for the fighter's life; 0 means none.
    virtual uint32_t Srl() const = 0;
    // Null for a fighter without a hit shape (it then has no grid entry).
    virtual ShapeBase* Shape() const = 0;
    // False once the fighter is gone; the registry removes it at its next step.
    virtual bool IsExist() const = 0;
    virtual int32_t ConfigID() const = 0;
    virtual int32_t SkinModeID() const = 0;
    virtual int32_t AttackBaseValue() const = 0;
    virtual BattleAttrDataBase* BattleAttrData() const = 0;
    virtual EFighterType FighterType() const = 0;
    virtual EFactionType FactionType() const = 0;
    virtual engine::Vector2 GetBarrelPos() const = 0;
    virtual void OnDamage(DamageInfo damageInfo) = 0;
    // Appends the fighters of the relation and kinds that it can see.
    virtual void GetFightersInView(ERelationType relationType, const std::vector<EFighterType>& fighterTypes,
                                   ListRecycle<IFighter*>& resultList) = 0;
    // Null for a fighter without skills, or without buffs (never stealthed then).
    virtual ISkillComponent* GetSkillCmp() const = 0;
    virtual BuffComponent* GetBuffCmp() const = 0;
    // Targets to prefer; 0 for none.
    virtual uint32_t AttackPriorityTargetSrl() const = 0;
    virtual uint32_t HealTargetPrioritySrl() const = 0;
};

}  // namespace game
