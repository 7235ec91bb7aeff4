/*
 * Books what one player's fighters report into entries found by serial, and keeps the player's
 * totals in step with them. A ship or plane entry is named from the battle data, owned by one
 * vector and listed in a second one that gets sorted by damage; the dictionaries hold plain
 * pointers to it. Weapon entries go to their ship instead, so a ship has to be registered before
 * its weapons. Damage and hurt reports look up the ship or plane first and change the totals only
 * when it exists, so an unregistered fighter leaves no trace in them.
 */
#include "battle/core/PlayerFightInfo.h"

#include "battle/core/IFightDataSource.h"
#include "battle/core/MultiPlayerInfo.h"
#include "battle/core/SuperWeaponFightData.h"
#include "core/events/GameEventCenter.h"
#include "battle/core/BattleCoreMethodNumbers.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

namespace {

template <class Entry>
Entry* Known(const Dictionary<uint32_t, Entry*>& entries, uint32_t srl) {
    // Find yields the address of the stored pointer, hence the second dereference; an absent
    // serial gives null and adds nothing to the dictionary.
    Entry* const* found = entries.Find(srl);
    return found ? *found : nullptr;
}

// Takes the setter as a member pointer of the common base, so one lookup serves ships and planes
// alike.
template <class Entry>
void Update(const Dictionary<uint32_t, Entry*>& entries, uint32_t srl, void (EntityFightData::*update)(int32_t),
            int32_t value) {
    if (Entry* entry = Known(entries, srl)) (entry->*update)(value);
}

}  // namespace

// The id is copied, so it stays readable after Clear has dropped the info pointer.
PlayerFightInfo::PlayerFightInfo(const MultiPlayerInfo& info, std::shared_ptr<const BattleData> battleData)
    : playerId(info.playerId), multiPlayerInfo(&info), m_BattleData(std::move(battleData)) {}

template <class Entry, class... Args>
std::unique_ptr<Entry> PlayerFightInfo::NamedEntry(Args... args) const {
    // Needs battle data that is not null. The name is set before the entry reaches a list or a
    // dictionary.
    auto entry = std::make_unique<Entry>(args...);
    entry->SetEntityName(*m_BattleData);
    return entry;
}

template <class Entry>
Entry* PlayerFightInfo::Keep(std::unique_ptr<Entry> entry) {
    HOTFIX_HOOK(methods::PlayerFightInfo::Keep, Entry*, this, entry);
    // The plain pointer is read before the move empties `entry`. The object itself stays where it
    // is on the heap, so the pointer remains good when either vector grows or the list is sorted.
    Entry* kept = entry.get();
    m_entityFightDataLst.push_back(kept);
    m_entities.push_back(std::move(entry));
    return kept;
}

void PlayerFightInfo::SetAirShip(uint32_t shipSrl, int32_t configId, int32_t shipId, bool subShip) {
    HOTFIX_HOOK(methods::PlayerFightInfo::SetAirShip, void, this, shipSrl, configId, shipId, subShip);
    // A repeated serial leaves the first entry and its figures untouched, even when the other
    // arguments differ.
    if (airshipFightDatas.ContainsKey(shipSrl)) return;
    AirShipFightData* ship = Keep(NamedEntry<AirShipFightData>(shipSrl, configId, shipId, subShip));
    airshipFightDatas.Add(shipSrl, ship);
    if (!subShip) mainshipFightDatas[shipSrl] = ship;
}

template <class Weapon>
void PlayerFightInfo::AddWeapon(uint32_t shipSrl, uint32_t weaponSrl, int32_t configId) {
    HOTFIX_HOOK(methods::PlayerFightInfo::AddWeapon, void, this, shipSrl, weaponSrl, configId);
    AirShipFightData* ship = Known(airshipFightDatas, shipSrl);
    // Turrets and super weapons are both checked against this one dictionary, so a serial found
    // there blocks either kind on the same ship.
    if (!ship || ship->cannonFightDatas.ContainsKey(weaponSrl)) return;
    ship->AddWeapon(NamedEntry<Weapon>(weaponSrl, configId, shipSrl));
}

void PlayerFightInfo::SetConnonLogic(uint32_t shipSrl, uint32_t cannonSrl, int32_t configId) {
    HOTFIX_HOOK(methods::PlayerFightInfo::SetConnonLogic, void, this, shipSrl, cannonSrl, configId);
    AddWeapon<CannonFightData>(shipSrl, cannonSrl, configId);
}

void PlayerFightInfo::SetSuperWeaponLogic(uint32_t shipSrl, uint32_t superWeaponSrl, int32_t configId) {
    HOTFIX_HOOK(methods::PlayerFightInfo::SetSuperWeaponLogic, void, this, shipSrl, superWeaponSrl, configId);
    AddWeapon<SuperWeaponFightData>(shipSrl, superWeaponSrl, configId);
}

void PlayerFightInfo::SetPlaneLogic(uint32_t planeSrl, int32_t configId) {
    HOTFIX_HOOK(methods::PlayerFightInfo::SetPlaneLogic, void, this, planeSrl, configId);
    if (planeFightDatas.ContainsKey(planeSrl)) return;
    planeFightDatas.Add(planeSrl, Keep(NamedEntry<PlaneFightData>(planeSrl, configId)));
}

void PlayerFightInfo::AddAirShipDamage(uint32_t shipSrl, uint32_t weaponSrl, int64_t damage,
                                       ESkillDamageType damageType) {
    HOTFIX_HOOK(methods::PlayerFightInfo::AddAirShipDamage, void, this, shipSrl, weaponSrl, damage, damageType);
    AirShipFightData* ship = Known(airshipFightDatas, shipSrl);
    if (!ship) return;
    ship->AddDamage(damage);
    // A weapon without an entry is passed over, yet the hit still counts: 300 damage from such a
    // weapon adds 300 to the ship and to damageValue, and both events go out.
    if (CannonFightData* weapon = Known(ship->cannonFightDatas, weaponSrl)) weapon->AddDamage(damage, damageType);
    damageValue += damage;
    GameEventCenter& events = GameEventCenter::Instance();
    // Posted after the totals have changed, so a handler that runs at once reads the new figures.
    events.Post(GameEventID::ShipDamageChanged, shipSrl);
    events.Post(GameEventID::CannonDamageChanged, weaponSrl);
}

void PlayerFightInfo::AddPlaneDamage(uint32_t planeSrl, int64_t damage, ESkillDamageType damageType) {
    HOTFIX_HOOK(methods::PlayerFightInfo::AddPlaneDamage, void, this, planeSrl, damage, damageType);
    PlaneFightData* plane = Known(planeFightDatas, planeSrl);
    if (!plane) return;
    plane->AddDamage(damage, damageType);
    damageValue += damage;
    GameEventCenter::Instance().Post(GameEventID::MechaDamageChanged, planeSrl);
}

void PlayerFightInfo::AddAirShipHurt(uint32_t shipSrl, int64_t hurt) {
    HOTFIX_HOOK(methods::PlayerFightInfo::AddAirShipHurt, void, this, shipSrl, hurt);
    // The ship and the player's total change together or not at all; unlike damage, hurt posts no
    // event here.
    if (AirShipFightData* ship = Known(airshipFightDatas, shipSrl)) {
        ship->AddHurt(hurt);
        hurtValue += hurt;
    }
}

void PlayerFightInfo::AddPlaneHurt(uint32_t planeSrl, int64_t hurt) {
    HOTFIX_HOOK(methods::PlayerFightInfo::AddPlaneHurt, void, this, planeSrl, hurt);
    if (PlaneFightData* plane = Known(planeFightDatas, planeSrl)) {
        plane->AddHurt(hurt);
        hurtValue += hurt;
    }
}

void PlayerFightInfo::UpdateAirShipHp(uint32_t shipSrl, int32_t value) {
    HOTFIX_HOOK(methods::PlayerFightInfo::UpdateAirShipHp, void, this, shipSrl, value);
    Update(airshipFightDatas, shipSrl, &EntityFightData::UpdateHp, value);
}
void PlayerFightInfo::UpdateAirShipShield(uint32_t shipSrl, int32_t value) {
    HOTFIX_HOOK(methods::PlayerFightInfo::UpdateAirShipShield, void, this, shipSrl, value);
    Update(airshipFightDatas, shipSrl, &EntityFightData::UpdateShieldValue, value);
}
void PlayerFightInfo::UpdateAirShipMaxHp(uint32_t shipSrl, int32_t value) {
    HOTFIX_HOOK(methods::PlayerFightInfo::UpdateAirShipMaxHp, void, this, shipSrl, value);
    Update(airshipFightDatas, shipSrl, &EntityFightData::UpdateMaxHp, value);
}
void PlayerFightInfo::UpdateAirShipMaxShield(uint32_t shipSrl, int32_t value) {
    HOTFIX_HOOK(methods::PlayerFightInfo::UpdateAirShipMaxShield, void, this, shipSrl, value);
    Update(airshipFightDatas, shipSrl, &EntityFightData::UpdateMaxShiledValue, value);
}
void PlayerFightInfo::UpdatePlaneHp(uint32_t planeSrl, int32_t value) {
    HOTFIX_HOOK(methods::PlayerFightInfo::UpdatePlaneHp, void, this, planeSrl, value);
    Update(planeFightDatas, planeSrl, &EntityFightData::UpdateHp, value);
}
void PlayerFightInfo::UpdatePlaneShield(uint32_t planeSrl, int32_t value) {
    HOTFIX_HOOK(methods::PlayerFightInfo::UpdatePlaneShield, void, this, planeSrl, value);
    Update(planeFightDatas, planeSrl, &EntityFightData::UpdateShieldValue, value);
}
void PlayerFightInfo::UpdatePlaneMaxHp(uint32_t planeSrl, int32_t value) {
    HOTFIX_HOOK(methods::PlayerFightInfo::UpdatePlaneMaxHp, void, this, planeSrl, value);
    Update(planeFightDatas, planeSrl, &EntityFightData::UpdateMaxHp, value);
}
void PlayerFightInfo::UpdatePlaneMaxShield(uint32_t planeSrl, int32_t value) {
    HOTFIX_HOOK(methods::PlayerFightInfo::UpdatePlaneMaxShield, void, this, planeSrl, value);
    Update(planeFightDatas, planeSrl, &EntityFightData::UpdateMaxShiledValue, value);
}

void PlayerFightInfo::RefreshReloadTime(uint32_t shipSrl, uint32_t cannonSrl, int32_t reloadTime) {
    HOTFIX_HOOK(methods::PlayerFightInfo::RefreshReloadTime, void, this, shipSrl, cannonSrl, reloadTime);
    AirShipFightData* ship = Known(airshipFightDatas, shipSrl);
    // A missing ship and a missing turret both end as a null cannon, and nothing is changed.
    CannonFightData* cannon = ship ? Known(ship->cannonFightDatas, cannonSrl) : nullptr;
    if (!cannon) return;
    const IFightDataSource* source = IFightDataSource::Current();
    // Without a current source the start time falls back to 0.
    cannon->startRoloadTime = source ? source->GetBattleDurTime() : 0;
    cannon->reloadPartName = FightDataNames::ReloadPartName(cannon->configId);
    cannon->reloadTime = reloadTime;
}

void PlayerFightInfo::SetDamageDps(int32_t time) {
    HOTFIX_HOOK(methods::PlayerFightInfo::SetDamageDps, void, this, time);
    // Whole-number division: 90000 damage over a time of 40000 gives 2. The result is a snapshot
    // that later damage does not change until the next call.
    damageDps = time == 0 ? 0 : damageValue / time;
}

const std::vector<EntityFightData*>& PlayerFightInfo::entityFightDataLst() {
    // Sorts the member list in place and returns a reference to it, so a later call or a newly
    // added ship or plane can reorder or reallocate what a caller is still walking.
    SortByDamage(m_entityFightDataLst);
    return m_entityFightDataLst;
}

void PlayerFightInfo::Clear() {
    HOTFIX_HOOK(methods::PlayerFightInfo::Clear, void, this);
    // With both dictionaries empty, later damage and hurt reports find no entry, so the totals
    // stay at their last values.
    airshipFightDatas.Clear();
    planeFightDatas.Clear();
    multiPlayerInfo = nullptr;
}

}  // namespace game
