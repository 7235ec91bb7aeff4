#pragma once

// One player's statistics in a battle: an entry per ship, turret, super weapon and plane,
// made when the fighter starts, and the player's totals. Updates for a serial without an
// entry do nothing, and no serial gets two entries. Main thread.

#include <cstdint>
#include <memory>
#include <vector>

#include "battle/core/AirShipFightData.h"
#include "battle/core/ESkillDamageType.h"
#include "battle/core/IAirShipFightRecorder.h"
#include "battle/core/PlaneFightData.h"
#include "core/util/Dictionary.h"

namespace game {

class BattleData;
struct MultiPlayerInfo;

class PlayerFightInfo : public IAirShipFightRecorder {
public:
    // `info` lives in `battleData`, which the record keeps.
    PlayerFightInfo(const MultiPlayerInfo& info, std::shared_ptr<const BattleData> battleData);
    PlayerFightInfo(const PlayerFightInfo&) = delete;
    PlayerFightInfo& operator=(const PlayerFightInfo&) = delete;

    void SetAirShip(uint32_t shipSrl, int32_t configId, int32_t shipId, bool subShip) override;
    void SetConnonLogic(uint32_t shipSrl, uint32_t cannonSrl, int32_t configId);
    void SetSuperWeaponLogic(uint32_t shipSrl, uint32_t superWeaponSrl, int32_t configId);
    void SetPlaneLogic(uint32_t planeSrl, int32_t configId);

    // A hit by a weapon of the ship; posts ShipDamageChanged and CannonDamageChanged when the ship is known.
    void AddAirShipDamage(uint32_t shipSrl, uint32_t weaponSrl, int64_t damage, ESkillDamageType damageType);
    // Posts MechaDamageChanged when the plane is known.
    void AddPlaneDamage(uint32_t planeSrl, int64_t damage, ESkillDamageType damageType);
    void AddAirShipHurt(uint32_t shipSrl, int64_t hurt);
    void AddPlaneHurt(uint32_t planeSrl, int64_t hurt);

    void UpdateAirShipHp(uint32_t shipSrl, int32_t value) override;
    void UpdateAirShipShield(uint32_t shipSrl, int32_t value) override;
    void UpdateAirShipMaxHp(uint32_t shipSrl, int32_t value) override;
    void UpdateAirShipMaxShield(uint32_t shipSrl, int32_t value) override;
    void UpdatePlaneHp(uint32_t planeSrl, int32_t value);
    void UpdatePlaneShield(uint32_t planeSrl, int32_t value);
    void UpdatePlaneMaxHp(uint32_t planeSrl, int32_t value);
    void UpdatePlaneMaxShield(uint32_t planeSrl, int32_t value);

    // A turret of the ship starts reloading now (battle time), for `reloadTime` ms.
    void RefreshReloadTime(uint32_t shipSrl, uint32_t cannonSrl, int32_t reloadTime);
    // Damage per ms of `time`, the fraction dropped; 0 for a time of 0.
    void SetDamageDps(int32_t time);

    // The ships and planes, largest damage first.
    const std::vector<EntityFightData*>& entityFightDataLst();

    // Empties the ship and plane dictionaries and drops the player info; the entries
    // themselves stay readable in the entity list while the record lives.
    void Clear();

    int64_t playerId = 0;
    int64_t damageValue = 0;
    int64_t hurtValue = 0;
    int64_t damageDps = 0;
    // Null after Clear.
    const MultiPlayerInfo* multiPlayerInfo = nullptr;
    Dictionary<uint32_t, AirShipFightData*> airshipFightDatas;
    Dictionary<uint32_t, AirShipFightData*> mainshipFightDatas;
    Dictionary<uint32_t, PlaneFightData*> planeFightDatas;

private:
    template <class Weapon>
    void AddWeapon(uint32_t shipSrl, uint32_t weaponSrl, int32_t configId);
    template <class Entry, class... Args>
    std::unique_ptr<Entry> NamedEntry(Args... args) const;
    // Owns a ship or plane entry and lists it.
    template <class Entry>
    Entry* Keep(std::unique_ptr<Entry> entry);

    std::shared_ptr<const BattleData> m_BattleData;
    std::vector<std::unique_ptr<EntityFightData>> m_entities;
    std::vector<EntityFightData*> m_entityFightDataLst;
};

}  // namespace game
