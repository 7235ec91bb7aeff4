// The registry's list queries: walks of the kind lists in their current order.

#include <stdexcept>

#include <fmt/format.h>

#include "battle/core/BattleData.h"
#include "battle/core/FighterLogicColletion.h"
#include "battle/core/IAirShipFighter.h"
#include "battle/core/IFighterRegistryHost.h"
#include "battle/core/IMonsterFighter.h"
#include "battle/core/IMotherShip.h"
#include "battle/core/ISuperWeaponFighter.h"
#include "battle/core/RandomUtils.h"
#include "battle/core/SuperWeaponInfo.h"
#include "core/log/Log.h"
#include "network/PlayerManager.h"
#include "platform/engine/math/Mathf.h"
#include "battle/core/BattleCoreMethodNumbers.h"
#include "battle/core/IFighter.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

namespace {

// Answers questions about the registered fighters by walking the list of one kind from front to
// back, so result order and every "first match" follow the list's current order. The filling
// queries append to the caller's list and leave earlier entries in place; GetSuperWeapon is the
// exception and clears it first. Single lookups give null or false when nothing fits. Ship lists
// hold plain IFighter pointers, so a query that needs ship data goes through the two cast helpers
// and skips entries whose cast gives null. GetRandomAirShip also uses a member as scratch space,
// which is why it is not const.
IAirShipFighter* AsAirShip(IFighter* fighter) { return dynamic_cast<IAirShipFighter*>(fighter); }

// The air ship when it is a mother ship, else null.
IAirShipFighter* AsMotherShip(IFighter* fighter) {
    // The IMotherShip cast is just a test; the pointer handed back is the IAirShipFighter side of
    // the same object. A null fighter yields null, since dynamic_cast passes null through.
    return dynamic_cast<IMotherShip*>(fighter) != nullptr ? AsAirShip(fighter) : nullptr;
}

// Compares the side and nothing else: fighters that no longer exist or are stealthed are added
// too, so callers needing those checks must make them themselves.
void AddOfFaction(const std::vector<IFighter*>& fighters, EFactionType factionType, ListRecycle<IFighter*>& list) {
    for (IFighter* fighter : fighters) {
        if (fighter->FactionType() == factionType) {
            list.Add(fighter);
        }
    }
}

// A whole ship in durability units, so one unit is a hundredth of a percent and 7500 means three
// quarters.
constexpr int32_t kDurabilityScale = 10000;

}  // namespace

// Results are grouped by the order of fighterTypes, then by list order within a kind. A kind named
// twice adds its fighters twice, because nothing removes duplicates.
void FighterLogicColletion::GetFightersByTypes(EFactionType factionType, const std::vector<EFighterType>& fighterTypes,
                                               ListRecycle<IFighter*>& list) const {
    HOTFIX_HOOK(methods::FighterLogicColletion::GetFightersByTypes, void, const_cast<FighterLogicColletion*>(this),
                factionType, fighterTypes, list);
    for (EFighterType fighterType : fighterTypes) {
        for (IFighter* fighter : GetFightersByType(fighterType)) {
            // Existence is tested first, so side and stealth are asked just of fighters still in
            // play.
            if (fighter->IsExist() && fighter->FactionType() == factionType && !IsStealthed(*fighter)) {
                list.Add(fighter);
            }
        }
    }
}

// Unlike the overload taking several kinds, this one keeps stealthed fighters. Passing a
// one-element vector instead would therefore change the result.
void FighterLogicColletion::GetFightersByTypes(EFactionType factionType, EFighterType fighterType,
                                               ListRecycle<IFighter*>& list) const {
    HOTFIX_HOOK(methods::FighterLogicColletion::GetFightersByTypes2, void, const_cast<FighterLogicColletion*>(this),
                factionType, fighterType, list);
    for (IFighter* fighter : GetFightersByType(fighterType)) {
        if (fighter->IsExist() && fighter->FactionType() == factionType) {
            list.Add(fighter);
        }
    }
}

// Copies the list as it stands, with no test of side, existence or stealth.
void FighterLogicColletion::GetMonsters(ListRecycle<IFighter*>& list) const {
    HOTFIX_HOOK(methods::FighterLogicColletion::GetMonsters, void, const_cast<FighterLogicColletion*>(this), list);
    list.AddRange(m_MonsterLogicList);
}

void FighterLogicColletion::GetAirShipByFaction(EFactionType factionType, ListRecycle<IFighter*>& list) const {
    HOTFIX_HOOK(methods::FighterLogicColletion::GetAirShipByFaction, void, const_cast<FighterLogicColletion*>(this),
                factionType, list);
    AddOfFaction(m_AirShipList, factionType, list);
}

// Narrows the ships of one side by role: Free takes them all, Master the main ships, Supply the
// supply ships.
void FighterLogicColletion::GetAirShipByFaction(EFactionType factionType, EShipTactics tactics,
                                                ListRecycle<IFighter*>& list) const {
    HOTFIX_HOOK(methods::FighterLogicColletion::GetAirShipByFaction2, void, const_cast<FighterLogicColletion*>(this),
                factionType, tactics, list);
    for (IFighter* fighter : m_AirShipList) {
        IAirShipFighter* ship = AsAirShip(fighter);
        // Side is settled before the switch, so the role tests see ships of the wanted side and
        // nothing else.
        if (ship == nullptr || ship->FactionType() != factionType) {
            continue;
        }
        switch (tactics) {
            case EShipTactics::Free: list.Add(ship); break;
            case EShipTactics::Master:
                if (ship->IsMainShip()) list.Add(ship);
                break;
            case EShipTactics::Supply:
                if (ship->IsSupplyShipType()) list.Add(ship);
                break;
            default:
                // Reached when a ship of the wanted side meets an unknown tactics value. If that
                // side has no ship, the same value passes without an exception and the list stays
                // as it was.
                throw std::out_of_range(
                    "Specified argument was out of the range of valid values. (Parameter 'tactics')");
        }
    }
}

// The test is on the mother ship type, not on IsMainShip, so the result can differ from the Master
// query above.
void FighterLogicColletion::GetMontherAirShipByFaction(EFactionType factionType, ListRecycle<IFighter*>& list) const {
    HOTFIX_HOOK(methods::FighterLogicColletion::GetMontherAirShipByFaction, void,
                const_cast<FighterLogicColletion*>(this), factionType, list);
    for (IFighter* fighter : m_AirShipList) {
        if (AsMotherShip(fighter) != nullptr && fighter->FactionType() == factionType) {
            list.Add(fighter);
        }
    }
}

// Says whether the battle's own player records mark this id as self. No battle data, an unknown id
// and an empty record all count as "not self".
bool FighterLogicColletion::IsSelfPlayer(int64_t playerId) const {
    HOTFIX_HOOK(methods::FighterLogicColletion::IsSelfPlayer, bool, const_cast<FighterLogicColletion*>(this), playerId);
    const BattleData* battleData = m_Host.GetBattleData();
    if (battleData == nullptr) {
        return false;
    }
    const auto* info = battleData->multiPlayerInfos.Find(playerId);
    // Find gives a pointer to the stored entry, and that entry is itself a pointer. Both levels
    // need a null test before the flag is read.
    return info != nullptr && *info != nullptr && (*info)->self;
}

void FighterLogicColletion::GetSelfAirShip(ListRecycle<IFighter*>& list) const {
    HOTFIX_HOOK(methods::FighterLogicColletion::GetSelfAirShip, void, const_cast<FighterLogicColletion*>(this), list);
    for (IFighter* fighter : m_AirShipList) {
        if (CheckAirshipIsSelf(fighter)) {
            list.Add(fighter);
        }
    }
}

// Goes by the ship's player id, not its side, so an allied ship of another player is refused. A
// null fighter or one that is no air ship gives false.
bool FighterLogicColletion::CheckAirshipIsSelf(IFighter* fighter) const {
    HOTFIX_HOOK(methods::FighterLogicColletion::CheckAirshipIsSelf, bool, const_cast<FighterLogicColletion*>(this),
                fighter);
    IAirShipFighter* ship = AsAirShip(fighter);
    return ship != nullptr && IsSelfPlayer(ship->PlayerId());
}

// A player counts as dead when no listed air ship carries the id. Hit points are not looked at, so
// a ship at zero still keeps its player alive until it leaves the list, and an id that never had a
// ship is reported as dead.
bool FighterLogicColletion::CheckPlayerDeath(int64_t playerId) const {
    HOTFIX_HOOK(methods::FighterLogicColletion::CheckPlayerDeath, bool, const_cast<FighterLogicColletion*>(this),
                playerId);
    for (IFighter* fighter : m_AirShipList) {
        IAirShipFighter* ship = AsAirShip(fighter);
        if (ship != nullptr && ship->PlayerId() == playerId) {
            return false;
        }
    }
    return true;
}

// Here "self" means the Defense side, whoever the local player is; CheckAirshipIsSelf is the test
// by player.
IAirShipFighter* FighterLogicColletion::GetSelfMainAirShip() const {
    HOTFIX_HOOK(methods::FighterLogicColletion::GetSelfMainAirShip, IAirShipFighter*,
                const_cast<FighterLogicColletion*>(this));
    for (IFighter* fighter : m_AirShipList) {
        IAirShipFighter* ship = AsAirShip(fighter);
        if (ship != nullptr && ship->IsMainShip() && ship->FactionType() == EFactionType::Defense) {
            // The first main ship of the side ends the search. If it is not a mother ship the
            // answer is null, and later entries are not tried.
            return AsMotherShip(ship);
        }
    }
    return nullptr;
}

// The counterpart for the Attacker side. It returns the main ship without asking for the mother
// ship type.
IAirShipFighter* FighterLogicColletion::GetEnemyMainAirShip() const {
    HOTFIX_HOOK(methods::FighterLogicColletion::GetEnemyMainAirShip, IAirShipFighter*,
                const_cast<FighterLogicColletion*>(this));
    for (IFighter* fighter : m_AirShipList) {
        IAirShipFighter* ship = AsAirShip(fighter);
        if (ship != nullptr && ship->IsMainShip() && ship->FactionType() == EFactionType::Attacker) {
            return ship;
        }
    }
    return nullptr;
}

// Null means either that no listed ship has this srl or that the entry found is not an
// IAirShipFighter.
IAirShipFighter* FighterLogicColletion::GetAirShipBySrl(uint32_t srl) const {
    HOTFIX_HOOK(methods::FighterLogicColletion::GetAirShipBySrl, IAirShipFighter*,
                const_cast<FighterLogicColletion*>(this), srl);
    for (IFighter* fighter : m_AirShipList) {
        if (fighter->Srl() == srl) {
            return AsAirShip(fighter);
        }
    }
    return nullptr;
}

// Only mother ships are compared, so another ship with the same position index is passed over. The
// out parameter is written on both paths and is null whenever the result is false.
bool FighterLogicColletion::TryGetAirShipByPosIndex(int32_t posIndex, IAirShipFighter*& airShip) const {
    HOTFIX_HOOK(methods::FighterLogicColletion::TryGetAirShipByPosIndex, bool, const_cast<FighterLogicColletion*>(this),
                posIndex, airShip);
    for (IFighter* fighter : m_AirShipList) {
        IAirShipFighter* ship = AsMotherShip(fighter);
        if (ship != nullptr && ship->PosIndex() == posIndex) {
            airShip = ship;
            return true;
        }
    }
    airShip = nullptr;
    return false;
}

// Compares squared distances, which order ships just as real distances do and spare the root: an
// offset of (3, 4) counts as 25. Null comes back when the list holds no ship.
IAirShipFighter* FighterLogicColletion::GetMinDisAirShip(engine::Vector2 pos) const {
    HOTFIX_HOOK(methods::FighterLogicColletion::GetMinDisAirShip, IAirShipFighter*,
                const_cast<FighterLogicColletion*>(this), pos);
    IAirShipFighter* nearest = nullptr;
    float nearestSqr = 0.0f;
    for (IFighter* fighter : m_AirShipList) {
        IAirShipFighter* ship = AsAirShip(fighter);
        if (ship == nullptr) {
            continue;
        }
        float sqr = (ship->Pos() - pos).sqrMagnitude();
        // The null test lets the first ship in whatever its distance; without it the starting
        // value 0 would beat every ship. The strict comparison keeps the earlier ship on a tie.
        if (nearest == nullptr || sqr < nearestSqr) {
            nearest = ship;
            nearestSqr = sqr;
        }
    }
    return nearest;
}

// The range must arrive already squared: for a radius of 10 pass 100. A ship exactly on the edge
// is outside, because the comparison is strict.
bool FighterLogicColletion::IsExistAirShipInViewRange(engine::Vector2 pos, float rangeSqr) const {
    HOTFIX_HOOK(methods::FighterLogicColletion::IsExistAirShipInViewRange, bool,
                const_cast<FighterLogicColletion*>(this), pos, rangeSqr);
    for (IFighter* fighter : m_AirShipList) {
        if ((fighter->Pos() - pos).sqrMagnitude() < rangeSqr) {
            return true;
        }
    }
    return false;
}

// Gathers the side's mother ships in m_RandomShipList, then draws one index from it. The member is
// emptied before use and again after the pick, so no fighter pointers stay behind between calls.
IAirShipFighter* FighterLogicColletion::GetRandomAirShip(EFactionType faction) {
    HOTFIX_HOOK(methods::FighterLogicColletion::GetRandomAirShip, IAirShipFighter*, this, faction);
    m_RandomShipList.clear();
    for (IFighter* fighter : m_AirShipList) {
        if (AsMotherShip(fighter) != nullptr && fighter->FactionType() == faction) {
            m_RandomShipList.push_back(fighter);
        }
    }
    // Must come before the draw: with no ships the upper bound below would be -1.
    if (m_RandomShipList.empty()) {
        return nullptr;
    }
    // The bounds are the first and last valid index, so three ships give 0 and 2.
    int32_t index = RandomUtils::RandomRange(0, static_cast<int32_t>(m_RandomShipList.size()) - 1);
    IAirShipFighter* picked = AsAirShip(m_RandomShipList[static_cast<std::size_t>(index)]);
    m_RandomShipList.clear();
    return picked;
}

void FighterLogicColletion::GetPlaneLogicByFaction(EFactionType faction, ListRecycle<IFighter*>& list) const {
    HOTFIX_HOOK(methods::FighterLogicColletion::GetPlaneLogicByFaction, void, const_cast<FighterLogicColletion*>(this),
                faction, list);
    AddOfFaction(m_PlaneLogicList, faction, list);
}

// A miss is logged as a warning as well as answered with null, so this is a poor way to probe
// whether a plane exists.
IFighter* FighterLogicColletion::GetPlaneLogicBySrl(uint32_t srl) const {
    HOTFIX_HOOK(methods::FighterLogicColletion::GetPlaneLogicBySrl, IFighter*, const_cast<FighterLogicColletion*>(this),
                srl);
    for (IFighter* plane : m_PlaneLogicList) {
        if (plane->Srl() == srl) {
            return plane;
        }
    }
    Log::w(fmt::format("没有对应{0} 的小飞机", srl));
    return nullptr;
}

// Collects the super weapons of the local player on one side. The list is emptied first, so
// results gathered in it by an earlier query are lost.
void FighterLogicColletion::GetSuperWeapon(EFactionType factionType, ListRecycle<IFighter*>& list) const {
    HOTFIX_HOOK(methods::FighterLogicColletion::GetSuperWeapon, void, const_cast<FighterLogicColletion*>(this),
                factionType, list);
    list.Clear();
    int64_t playerId = Player::PlayerManager::Instance().GetPlayerID();
    for (ISuperWeaponFighter* superWeapon : m_SuperWeaponLogicList) {
        const SuperWeaponInfo* info = superWeapon->GetSuperWeaponInfo();
        // The info pointer is tested ahead of IsOwnSkill, which reads through it. Side and player
        // must both match, so weapons of allied players stay out.
        if (superWeapon->FactionType() == factionType && info != nullptr && info->IsOwnSkill() &&
            superWeapon->IsExist() && superWeapon->PlayerId() == playerId) {
            list.Add(superWeapon);
        }
    }
}

// True while a listed monster carries this round id. Being listed is enough, as IsExist is not
// asked.
bool FighterLogicColletion::CheckRoundMonsterExist(int32_t roundId) const {
    HOTFIX_HOOK(methods::FighterLogicColletion::CheckRoundMonsterExist, bool, const_cast<FighterLogicColletion*>(this),
                roundId);
    for (IFighter* fighter : m_MonsterLogicList) {
        auto* monster = dynamic_cast<IMonsterFighter*>(fighter);
        if (monster != nullptr && monster->BronRoundId() == roundId) {
            return true;
        }
    }
    return false;
}

// Answers true unless a mother ship is found that says otherwise: no collection, an unknown srl
// and a fighter of another type all give true.
bool FighterLogicColletion::GetNomalAttack(uint32_t AirShipSrl) const {
    HOTFIX_HOOK(methods::FighterLogicColletion::GetNomalAttack, bool, const_cast<FighterLogicColletion*>(this),
                AirShipSrl);
    // The lookup runs in the collection the host hands out now, which need not be this object.
    FighterLogicColletion* current = m_Host.GetFighterLogicCollection();
    IFighter* fighter = nullptr;
    if (current == nullptr || !current->TryGetFighter(AirShipSrl, fighter)) {
        return true;
    }
    IAirShipFighter* motherShip = AsMotherShip(fighter);
    return motherShip == nullptr || motherShip->nomalAttack();
}

// The value is the share of hit points lost, not the share left: 0 is an undamaged ship, 10000 a
// lost one. The key carries severSrl, while srl finds the ship.
pb::Long2Int FighterLogicColletion::GetShipDurability(uint32_t srl, int64_t severSrl, int32_t shipID) const {
    HOTFIX_HOOK(methods::FighterLogicColletion::GetShipDurability, pb::Long2Int,
                const_cast<FighterLogicColletion*>(this), srl, severSrl, shipID);
    pb::Long2Int durability;
    durability.SetKey(severSrl);
    // Set before the lookup, so both early returns report a ship that is completely lost.
    durability.SetValue(kDurabilityScale);
    IAirShipFighter* ship = GetAirShipBySrl(srl);
    if (ship == nullptr) {
        return durability;
    }
    int32_t maxHp = ship->MaxHp();
    if (maxHp <= 0) {
        // Without maximum hit points nothing is left of the ship: it counts as lost.
        Log::err(fmt::format("air ship {0} has no maximum hp ({1})", srl, maxHp));
        return durability;
    }
    // Negative hit points count as 0, which caps the loss at the whole ship. The casts come before
    // the division, since dividing integers would drop the fraction. With 500 of 2000 left, 1500 /
    // 2000 gives 0.75.
    float lost = static_cast<float>(maxHp - engine::Mathf::Max(ship->HP(), 0)) / static_cast<float>(maxHp);
    // Fractions are cut off, not rounded: 1 of 3 hit points lost gives 3333.
    durability.SetValue(engine::Mathf::ToInt32Truncate(lost * static_cast<float>(kDurabilityScale)));
    return durability;
}

}  // namespace game
