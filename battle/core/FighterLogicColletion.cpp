/*
 * Builds fighters through the host's classes, keeps them registered while they live, steps them
 * and hands them back to the class pools. The Spawn methods end in Register2Pool, which checks the
 * serial through AdmitSpawned, then files the fighter in the grid, m_FighterDic, m_FighterList and
 * a list for its kind, and tells the presenter if there is one. Removal runs through
 * UnRegisterFromPool, which undoes this except for m_FighterList: its callers, DeSpawnFighter and
 * Update, take the fighter out of that list themselves. Dispose empties the whole registry at once
 * without calling the presenter.
 */
#include "battle/core/FighterLogicColletion.h"

#include <algorithm>

#include <fmt/format.h>

#include "battle/core/AirShipInfo.h"
#include "battle/core/BattleData.h"
#include "battle/core/FighterDepartures.h"
#include "battle/core/IAirShipFightRecorder.h"
#include "battle/core/IAirShipFighter.h"
#include "battle/core/ICannonFighter.h"
#include "battle/core/IFighterClasses.h"
#include "battle/core/IFighterPresenter.h"
#include "battle/core/IFighterRegistryHost.h"
#include "battle/core/IMonsterFighter.h"
#include "battle/core/IMotherShip.h"
#include "battle/core/ISuperWeaponFighter.h"
#include "core/log/Log.h"
#include "core/pool/ObjectPoolManager.h"
#include "battle/core/BattleCoreMethodNumbers.h"
#include "battle/core/IFighter.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

namespace {

BrennoAsset::ObjectPoolManager& Pools() { return BrennoAsset::ObjectPoolManager::Instance(); }

// The list's last element takes the freed place.
template <class Fighter>
void RemoveAtBySwap(std::vector<Fighter*>& list, std::size_t index) {
    // Needs index < size. With [A, B, C, D] and index 1 the list becomes [A, D, C]: constant time,
    // but the order changes. When index is the last place, the element is copied onto itself and
    // then popped.
    list[index] = list.back();
    list.pop_back();
}

// The first fighter of the serial, front to back; a missing serial changes nothing.
template <class Fighter>
void RemoveBySrl(std::vector<Fighter*>& list, uint32_t srl) {
    // Asks entries for their serial until one matches, so the list must not hold a fighter that
    // has already gone back to its pool.
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i]->Srl() == srl) {
            RemoveAtBySwap(list, i);
            return;
        }
    }
}

// A null playerInfo skips the statistics but not the ship, which is spawned and registered all the
// same. Sub-ships are recorded with the mother ship's playerInfo and told apart by the subShip
// flag.
void RecordShip(IAirShipFightRecorder* playerInfo, uint32_t srl, int32_t configId, const AirShipInfo& data,
                bool subShip) {
    if (playerInfo == nullptr) {
        return;
    }
    playerInfo->SetAirShip(srl, configId, data.ShipID, subShip);
    playerInfo->UpdateAirShipHp(srl, data.Hp);
    playerInfo->UpdateAirShipMaxHp(srl, data.MaxHp);
    playerInfo->UpdateAirShipShield(srl, data.Shield);
    playerInfo->UpdateAirShipMaxShield(srl, data.MaxShield);
}

// Whether a spawned fighter may be registered: its serial is not 0 and not registered
// yet. A refused fighter is logged and goes back to its pool at once; nothing else
// changes.
bool AdmitSpawned(const std::unordered_map<uint32_t, IFighter*>& registered, IFighter* fighter) {
    // The serial is read and the refusal logged while the fighter is still out of its pool. After
    // a false answer the caller must not touch the pointer again.
    const uint32_t srl = fighter->Srl();
    if (srl != 0 && !registered.contains(srl)) {
        return true;
    }
    if (srl == 0) {
        Log::err(fmt::format("a fighter of type {0} spawned under serial 0 (its serial range is used up) is refused",
                             static_cast<int32_t>(fighter->FighterType())));
    } else {
        Log::err(fmt::format("重复注册Fighter {0}", srl));
    }
    Pools().DespawnClass(fighter);
    return false;
}

// One count for all registries of the process. It rises before a ship or a Mecha fighter is
// unregistered, and by one for a whole Dispose or destructor: disposing of three ships adds 1, not
// 3. A changed value therefore says that such fighters may have gone, not how many. Fighters
// refused by AdmitSpawned are not counted.
uint64_t g_ShipAndPlaneDepartures = 0;

}  // namespace

uint64_t ShipAndPlaneDepartures() { return g_ShipAndPlaneDepartures; }

FighterLogicColletion::FighterLogicColletion(IFighterRegistryHost& host) : m_Host(host) {}

// m_FighterList decides what is deleted; the dictionary and the kind lists hold the same pointers
// and own nothing. After Dispose the list is empty, so nothing is deleted here.
FighterLogicColletion::~FighterLogicColletion() {
    ++g_ShipAndPlaneDepartures;
    for (IFighter* fighter : m_FighterList) {
        delete fighter;
    }
}

void FighterLogicColletion::InitPve(BattleData& battleData) {
    HOTFIX_HOOK(methods::FighterLogicColletion::InitPve, void, this, battleData);
    InitShips(battleData, false);
}

void FighterLogicColletion::InitPvp(BattleData& battleData) {
    HOTFIX_HOOK(methods::FighterLogicColletion::InitPvp, void, this, battleData);
    InitShips(battleData, true);
}

// A ship that could not be spawned gets Srl 0 in its record, and the loop goes on with the next
// one.
void FighterLogicColletion::InitShips(BattleData& battleData, bool keepShipFactions) {
    HOTFIX_HOOK(methods::FighterLogicColletion::InitShips, void, this, battleData, keepShipFactions);
    for (auto& info : battleData.AirShipInfos) {
        EFactionType factionType = keepShipFactions ? info->FactionType : EFactionType::Defense;
        info->Srl = SpawnAirShip(*info, factionType, false);
    }
    for (SuperWeaponInfo* info : battleData.SuperWeaponInfos) {
        // Register2Pool has no case for super weapons, so their list is filled here. One spawned
        // by a direct call of SpawnSuperWeapon is registered and stepped but not entered in
        // m_SuperWeaponLogicList by that call.
        if (ISuperWeaponFighter* superWeapon = SpawnSuperWeapon(info)) m_SuperWeaponLogicList.push_back(superWeapon);
    }
}

uint32_t FighterLogicColletion::SpawnAirShip(AirShipInfo& data, EFactionType factionType, bool isFriendAid) {
    HOTFIX_HOOK(methods::FighterLogicColletion::SpawnAirShip, uint32_t, this, data, factionType, isFriendAid);
    IFighterClasses& classes = m_Host.FighterClasses();
    bool startAI = m_Host.BattleType() != EBattleType::PVE;

    // The serial is drawn before the ship is built; if the build or the registration fails, it is
    // not handed back.
    uint32_t srl = m_SrlGenerator.GenAirShipSrl();
    IAirShipFighter* motherShip = classes.SpawnAirShipLogic(srl, data, factionType, isFriendAid);
    // A ship the classes could not build (its design rows are missing) has been logged
    // and spawns nothing: neither the ship nor its sub-ships.
    if (motherShip == nullptr || !Register2Pool(motherShip, true)) {
        return 0;
    }
    IAirShipFightRecorder* playerInfo = m_Host.GetPlayerFightInfo(data.PlayerId);
    RecordShip(playerInfo, srl, motherShip->ConfigID(), data, false);

    std::vector<uint32_t> subShipSrls;
    for (auto& subShipInfo : data.SubAirShips) {
        uint32_t subSrl = m_SrlGenerator.GenSubAirShipSrl();
        // The record carries the serial before the sub-ship is built from it, and is set back to 0
        // below if the sub-ship is refused.
        subShipInfo->Srl = subSrl;
        IAirShipFighter* subShip = classes.SpawnSubAirShipLogic(subSrl, *subShipInfo, motherShip, factionType);
        // The check is made here, ahead of the one in Register2Pool, so that a refused sub-ship
        // neither starts its AI nor enters subShipSrls. With sub-ship serials 11, 12 and 13 and 12
        // refused, the mother ship receives 11 and 13.
        if (subShip == nullptr || !AdmitSpawned(m_FighterDic, subShip)) {
            subShipInfo->Srl = 0;
            continue;
        }
        if (startAI) {
            subShip->StartAI();
        }
        subShipSrls.push_back(subSrl);
        // The answer is not read because AdmitSpawned has just passed this serial. This relies on
        // StartAI above registering nothing under the same serial.
        Register2Pool(subShip, true);
        RecordShip(playerInfo, subSrl, subShip->ConfigID(), *subShipInfo, true);
    }

    // The list is handed over even when it is empty, and before the mother ship's AI starts, so
    // that the AI begins with its sub-ships known. A ship that is not an IMotherShip has no list
    // to receive.
    if (auto* mother = dynamic_cast<IMotherShip*>(motherShip)) {
        mother->SetSubShipSrls(subShipSrls);
    }
    if (startAI) {
        motherShip->StartAI();
    }
    return srl;
}

uint32_t FighterLogicColletion::SpawnMonster(int32_t monsterAttrScaleID, int32_t monFormID, int32_t roundID,
                                             engine::Vector2 bornPos, engine::Vector2 monDir) {
    HOTFIX_HOOK(methods::FighterLogicColletion::SpawnMonster, uint32_t, this, monsterAttrScaleID, monFormID, roundID,
                bornPos, monDir);
    uint32_t srl = m_SrlGenerator.GenMonsterSrl();
    // A null from the classes may go straight in: Register2Pool answers false for it, and the
    // result is 0.
    const bool registered = Register2Pool(
        m_Host.FighterClasses().SpawnMonsterLogic(srl, monsterAttrScaleID, monFormID, roundID, bornPos, monDir), true);
    return registered ? srl : 0;
}

IFighter* FighterLogicColletion::SpawnPlane(PlaneData* planeData, EFactionType factionType) {
    HOTFIX_HOOK(methods::FighterLogicColletion::SpawnPlane, IFighter*, this, hotfix::Opaque(planeData), factionType);
    IFighter* plane = m_Host.FighterClasses().SpawnPlaneLogic(m_SrlGenerator.GenCbaSrl(), planeData, factionType);
    return Register2Pool(plane, true) ? plane : nullptr;
}

uint32_t FighterLogicColletion::SpawnBullet(int32_t index, BulletAttrData* bulletAttrdata, SkillAttrData* skillAttrData,
                                            float separateAngle, uint32_t ownerSrl, IFighter* caster,
                                            uint32_t targetSrl, const std::vector<EFighterType>& damageTargetTypes,
                                            uint32_t bulletBlackSrl, int32_t delayTime, engine::Vector2 initPos,
                                            engine::Vector2 initDir) {
    HOTFIX_HOOK(methods::FighterLogicColletion::SpawnBullet, uint32_t, this, index, hotfix::Opaque(bulletAttrdata),
                hotfix::Opaque(skillAttrData), separateAngle, ownerSrl, caster, targetSrl, damageTargetTypes,
                bulletBlackSrl, delayTime, initPos, initDir);
    IFighter* bullet = m_Host.FighterClasses().SpawnBulletLogic(index, bulletAttrdata, skillAttrData, separateAngle,
                                                                ownerSrl, caster, targetSrl, damageTargetTypes,
                                                                bulletBlackSrl, delayTime, initPos, initDir);
    // The serial is read before registration because a refused bullet is already back in its pool
    // when Register2Pool returns.
    const uint32_t srl = bullet != nullptr ? bullet->Srl() : 0;
    return Register2Pool(bullet, true) ? srl : 0;
}

ICannonFighter* FighterLogicColletion::SpawnCannon(CannonInitData* initData, AirShipData* airShipData,
                                                   EFactionType factionType, engine::Vector2 pos, engine::Vector2 dir) {
    HOTFIX_HOOK(methods::FighterLogicColletion::SpawnCannon, ICannonFighter*, this, hotfix::Opaque(initData),
                hotfix::Opaque(airShipData), factionType, pos, dir);
    ICannonFighter* cannon = m_Host.FighterClasses().SpawnCannonLogic(initData, airShipData, factionType, pos, dir);
    // The false keeps the cannon out of the grid at registration; it is still found by serial and
    // through the list of its kind.
    return Register2Pool(cannon, false) ? cannon : nullptr;
}

IFighter* FighterLogicColletion::SpawnGravitySummons(int32_t gravitySummonsID, ESummonsType summonType,
                                                     engine::Vector2 pos, EFactionType factionType) {
    HOTFIX_HOOK(methods::FighterLogicColletion::SpawnGravitySummons, IFighter*, this, gravitySummonsID, summonType, pos,
                factionType);
    // Tested before anything is built, so another summon type creates no fighter that would have
    // to be pooled again.
    if (summonType != ESummonsType::Gravity) {
        return nullptr;
    }
    IFighter* summons = m_Host.FighterClasses().SpawnGravitySummonsLogic(gravitySummonsID, pos, factionType);
    return Register2Pool(summons, true) ? summons : nullptr;
}

ISuperWeaponFighter* FighterLogicColletion::SpawnSuperWeapon(SuperWeaponInfo* data) {
    HOTFIX_HOOK(methods::FighterLogicColletion::SpawnSuperWeapon, ISuperWeaponFighter*, this, data);
    ISuperWeaponFighter* superWeapon = m_Host.FighterClasses().SpawnSuperWeaponLogic(data);
    return Register2Pool(superWeapon, true) ? superWeapon : nullptr;
}

// Takes over the fighter: on true it is registered, on false it is null or already pooled. The
// Spawn methods turn false into 0 or null so that no stale pointer gets out.
bool FighterLogicColletion::Register2Pool(IFighter* fighter, bool inGrid) {
    HOTFIX_HOOK(methods::FighterLogicColletion::Register2Pool, bool, this, fighter, inGrid);
    // A kind the classes cannot build yet has been logged by them; nothing is registered.
    if (fighter == nullptr || !AdmitSpawned(m_FighterDic, fighter)) {
        return false;
    }
    uint32_t srl = fighter->Srl();
    if (inGrid) {
        m_GridMgr.RegisterFighter2Grid(fighter);
    }
    // The dictionary serves lookups by serial, the list serves Update; a live fighter must be in
    // both. The insertion cannot meet an existing key, since AdmitSpawned has just ruled that out.
    m_FighterDic.emplace(srl, fighter);
    m_FighterList.push_back(fighter);

    // The bridge may be null, and the fighter is then registered without a view. It is called
    // after the fighter is filed, so a lookup by this serial from inside the call succeeds.
    IFighterPresenter* bridge = m_Host.GetBridge();
    switch (fighter->FighterType()) {
        case EFighterType::Monster:
            m_MonsterLogicList.push_back(fighter);
            if (bridge != nullptr) {
                bridge->CreateMonster(fighter->FactionType(), srl, fighter->ConfigID(), fighter->Pos(), fighter->Dir());
            }
            break;
        case EFighterType::AirShip:
            m_AirShipList.push_back(fighter);
            if (bridge != nullptr) {
                bridge->CreatAirShip(fighter->FactionType(), srl, fighter->ConfigID(), fighter->SkinModeID(),
                                     fighter->Pos(), fighter->Dir());
            }
            break;
        // Mecha, bullets and summons are filed without a presenter call here, although
        // UnRegisterFromPool does report their removal.
        case EFighterType::Mecha: m_PlaneLogicList.push_back(fighter); break;
        case EFighterType::Bullet: m_BulletLogicList.push_back(fighter); break;
        case EFighterType::Cannon: {
            m_ConnonLogicList.push_back(fighter);
            // The model and the owning ship's serial are read through ICannonFighter, hence the
            // cast. A fighter of this kind that is not an ICannonFighter stays registered but gets
            // no view.
            auto* cannon = dynamic_cast<ICannonFighter*>(fighter);
            if (bridge != nullptr && cannon != nullptr) {
                bridge->CreateCannon(cannon->FactionType(), srl, cannon->ConfigID(), cannon->ModelID(),
                                     cannon->AirShipSrl(), cannon->Pos(), cannon->Dir());
            }
            break;
        }
        case EFighterType::Summons: m_SummonsLogicList.push_back(fighter); break;
        default: break;
    }
    return true;
}

// Leaves the pointer in m_FighterList. The caller must drop that entry as well, or the next Update
// would step a pooled fighter.
void FighterLogicColletion::UnRegisterFromPool(uint32_t srl) {
    HOTFIX_HOOK(methods::FighterLogicColletion::UnRegisterFromPool, void, this, srl);
    auto found = m_FighterDic.find(srl);
    if (found == m_FighterDic.end()) {
        Log::err(fmt::format("Fighter不存在 {0}", srl));
        return;
    }
    IFighter* fighter = found->second;
    IFighterPresenter* bridge = m_Host.GetBridge();
    switch (fighter->FighterType()) {
        case EFighterType::Monster:
            RemoveBySrl(m_MonsterLogicList, srl);
            if (bridge != nullptr) bridge->MonsterDead(srl);
            break;
        case EFighterType::AirShip:
            ++g_ShipAndPlaneDepartures;
            RemoveBySrl(m_AirShipList, srl);
            if (bridge != nullptr) bridge->AirShipDead(srl);
            break;
        case EFighterType::Mecha:
            ++g_ShipAndPlaneDepartures;
            RemoveBySrl(m_PlaneLogicList, srl);
            if (bridge != nullptr) bridge->CbaDestroy(srl);
            break;
        case EFighterType::Bullet:
            RemoveBySrl(m_BulletLogicList, srl);
            if (bridge != nullptr) bridge->BulletDestroy(srl);
            break;
        case EFighterType::Summons:
            RemoveBySrl(m_SummonsLogicList, srl);
            if (bridge != nullptr) bridge->SummonsDestroy(srl);
            break;
        // Cannons and super weapons leave without a call to the presenter.
        case EFighterType::Cannon: RemoveBySrl(m_ConnonLogicList, srl); break;
        case EFighterType::SuperWeapon: RemoveBySrl(m_SuperWeaponLogicList, srl); break;
        default: break;
    }
    // From here on the fighter must not be read; the steps below use the srl parameter, which is a
    // copy. The grid is cleared after the despawn, so a filing made while the fighter is being
    // reset is removed too.
    Pools().DespawnClass(fighter);
    m_GridMgr.UnRegisterFighterFromGrid(srl);
    m_FighterDic.erase(srl);
}

void FighterLogicColletion::DeSpawnFighter(uint32_t fighterSrl, EFighterType fighterType) {
    HOTFIX_HOOK(methods::FighterLogicColletion::DeSpawnFighter, void, this, fighterSrl, fighterType);
    auto found = m_FighterDic.find(fighterSrl);
    if (found == m_FighterDic.end()) {
        return;
    }
    // The serial alone is not enough: a caller that expects another kind leaves the fighter
    // registered and gets an error in the log.
    if (found->second->FighterType() != fighterType) {
        Log::err("异常移除!!!请程序检查！！！");
        return;
    }
    // Must come before UnRegisterFromPool: the search asks the listed fighters for their serials,
    // and this one would already be back in its pool.
    RemoveBySrl(m_FighterList, fighterSrl);
    UnRegisterFromPool(fighterSrl);
}

void FighterLogicColletion::Update(int32_t deltaTime) {
    HOTFIX_HOOK(methods::FighterLogicColletion::Update, void, this, deltaTime);
    // The index is signed so that an empty list starts at -1 and the loop does not run; an
    // unsigned size minus one would wrap around.
    for (auto i = static_cast<int32_t>(m_FighterList.size()) - 1; i >= 0; --i) {
        // A fighter's step may remove others; the walk never reads past the end.
        i = std::min(i, static_cast<int32_t>(m_FighterList.size()) - 1);
        // If ten fighters shrink to six during the step at index 9, i falls to 8 and is cut to 5.
        // If the list was emptied, it is cut to -1 and the walk ends here before indexing.
        if (i < 0) {
            break;
        }
        IFighter* fighter = m_FighterList[static_cast<std::size_t>(i)];
        if (fighter->IsExist()) {
            fighter->Update(deltaTime);
        } else {
            UnRegisterFromPool(fighter->Srl());
            // Removed by index, without reading the fighter, which is already pooled. The last
            // fighter moves into place i; with five fighters and i = 2, the one from index 4,
            // already passed, lands at 2 and the walk goes on at 1.
            RemoveAtBySwap(m_FighterList, static_cast<std::size_t>(i));
        }
    }
}

void FighterLogicColletion::Dispose() {
    HOTFIX_HOOK(methods::FighterLogicColletion::Dispose, void, this);
    ++g_ShipAndPlaneDepartures;
    // Clearing a fighter may ask the registry about the others; it must not move this walk.
    FighterList fighters;
    // The dictionary and the kind lists stay filled until the loop is over, so lookups made
    // meanwhile still answer, possibly with a fighter that is already pooled.
    fighters.swap(m_FighterList);
    for (IFighter* fighter : fighters) {
        Pools().DespawnClass(fighter);
    }
    m_FighterList.clear();
    m_FighterDic.clear();
    m_AirShipList.clear();
    m_MonsterLogicList.clear();
    m_PlaneLogicList.clear();
    m_BulletLogicList.clear();
    m_ConnonLogicList.clear();
    m_SummonsLogicList.clear();
    m_SuperWeaponLogicList.clear();
    m_TargetSrlList.clear();
    tempSrl.clear();
    m_RandomShipList.clear();
    m_GridMgr.Dispose();
    // Reset after the registry is emptied, so that restarted serials do not meet registered ones.
    // A serial kept elsewhere from before may later name a different fighter.
    m_SrlGenerator.ResetSrl();
}

bool FighterLogicColletion::TryGetFighter(uint32_t srl, IFighter*& fighter) const {
    HOTFIX_HOOK(methods::FighterLogicColletion::TryGetFighter, bool, const_cast<FighterLogicColletion*>(this), srl,
                fighter);
    auto found = m_FighterDic.find(srl);
    bool registered = found != m_FighterDic.end();
    // The output is overwritten on a miss too, so the caller's earlier pointer does not survive a
    // false answer.
    fighter = registered ? found->second : nullptr;
    return registered;
}

// Answers a reference to the registry's own list, not a copy: spawning or removing a fighter of
// that kind changes it under a caller's loop. Summons and super weapons fall to the default and
// give the shared empty list, even when some are registered.
const FighterLogicColletion::FighterList& FighterLogicColletion::GetFightersByType(EFighterType fighterType) const {
    static const FighterList kNoList;
    switch (fighterType) {
        case EFighterType::Monster: return m_MonsterLogicList;
        case EFighterType::AirShip: return m_AirShipList;
        case EFighterType::Mecha: return m_PlaneLogicList;
        case EFighterType::Bullet: return m_BulletLogicList;
        case EFighterType::Cannon: return m_ConnonLogicList;
        default: return kNoList;
    }
}

// Does not check that the fighter is registered; the grid files whatever it is given. A fighter
// filed here without being registered would not be taken out by UnRegisterFromPool, which returns
// early on an unknown serial.
void FighterLogicColletion::OnFighterMoveOrRotate(IFighter* fighter) {
    HOTFIX_HOOK(methods::FighterLogicColletion::OnFighterMoveOrRotate, void, this, fighter);
    m_GridMgr.RegisterFighter2Grid(fighter);
}

}  // namespace game
