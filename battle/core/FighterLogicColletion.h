#pragma once

// The registry of all live fighters of one battle. It spawns them through their classes,
// gives each its serial, files it by serial, by kind and in the spatial grid, tells the
// view when a fighter is created or dies, runs every fighter's logic step and answers
// the queries of the AI, skills, bullets, result controllers and screens.
//
// Kind lists keep insertion order until a removal, which moves the list's last fighter
// into the freed place. The step walks the fighters back to front, so a fighter spawned
// during a step is first stepped in the next one. Fighter pointers handed out are valid
// while the fighter is registered.
//
// Main thread only. The spatial queries share the registry's scratch serial list and
// the grid's scratch set: they must not be nested.

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "battle/core/EFactionType.h"
#include "battle/core/EFighterType.h"
#include "battle/core/EShipTactics.h"
#include "battle/core/ESummonsType.h"
#include "battle/core/FighterGridMgr.h"
#include "battle/core/IUpdate.h"
#include "battle/core/SrlGenerator.h"
#include "core/pool/ListRecycle.h"
#include "platform/engine/math/Vector2.h"
#include "protocol/messages/common.pb.h"

namespace game {

class AirShipData;
class BattleData;
class BulletAttrData;
class CannonInitData;
class IAirShipFighter;
class ICannonFighter;
class IFighter;
class IFighterPresenter;
class IFighterRegistryHost;
class ISuperWeaponFighter;
class PlaneData;
class SkillAttrData;
class SuperWeaponInfo;
struct AirShipInfo;
struct Sector;

class FighterLogicColletion : public IUpdate {
public:
    using FighterList = std::vector<IFighter*>;

    // The host outlives the registry.
    explicit FighterLogicColletion(IFighterRegistryHost& host);
    // Fighters still registered are deleted, not pooled.
    ~FighterLogicColletion() override;
    FighterLogicColletion(const FighterLogicColletion&) = delete;
    FighterLogicColletion& operator=(const FighterLogicColletion&) = delete;

    // Set-up: every ship of the data in order, its Srl written back, then the data's
    // super weapons. PVE ships are all of the Defense side; InitPvp keeps each ship's own.
    void InitPve(BattleData& battleData);
    void InitPvp(BattleData& battleData);

    // Spawns the mother ship and its sub-ships (their serials written into their
    // records), records them in the fight statistics of a known player and, outside PVE
    // battles, starts their AI (sub-ships first). Answers the mother ship's serial.
    // Every spawn refuses a fighter whose serial is 0 or taken (see Register2Pool) and
    // then answers 0 or null: a refused mother ship spawns no sub-ships, a refused
    // sub-ship is left out of its mother's list, and neither starts its AI.
    uint32_t SpawnAirShip(AirShipInfo& data, EFactionType factionType, bool isFriendAid);
    uint32_t SpawnMonster(int32_t monsterAttrScaleID, int32_t monFormID, int32_t roundID, engine::Vector2 bornPos,
                          engine::Vector2 monDir);
    IFighter* SpawnPlane(PlaneData* planeData, EFactionType factionType);
    uint32_t SpawnBullet(int32_t index, BulletAttrData* bulletAttrdata, SkillAttrData* skillAttrData,
                         float separateAngle, uint32_t ownerSrl, IFighter* caster, uint32_t targetSrl,
                         const std::vector<EFighterType>& damageTargetTypes, uint32_t bulletBlackSrl, int32_t delayTime,
                         engine::Vector2 initPos, engine::Vector2 initDir);
    // Turrets get no grid entry.
    ICannonFighter* SpawnCannon(CannonInitData* initData, AirShipData* airShipData, EFactionType factionType,
                                engine::Vector2 pos, engine::Vector2 dir);
    // Null unless summonType is Gravity.
    IFighter* SpawnGravitySummons(int32_t gravitySummonsID, ESummonsType summonType, engine::Vector2 pos,
                                  EFactionType factionType);
    ISuperWeaponFighter* SpawnSuperWeapon(SuperWeaponInfo* data);

    // Removes and unregisters the fighter when its kind is fighterType; another kind is
    // logged and keeps it; an unknown serial does nothing.
    void DeSpawnFighter(uint32_t fighterSrl, EFighterType fighterType);

    // The logic step: existing fighters are stepped, the others removed.
    void Update(int32_t deltaTime) override;
    // Every fighter back to its pool, every list and the grid emptied, serials reset.
    void Dispose();
    // A kept battle parks: the views of its fighters go, its bullets are unregistered and
    // its skills forget their targets; every other fighter stays registered as it is.
    void Save();
    // A kept battle resumes: the views of its ships, monsters, live planes and turrets are
    // made again where the fighters stand. Summons stay without a view.
    void Load();

    bool TryGetFighter(uint32_t srl, IFighter*& fighter) const;
    // The live list of kind Monster, AirShip, Mecha, Bullet or Cannon; an empty list
    // for any other kind.
    const FighterList& GetFightersByType(EFighterType fighterType) const;
    FighterGridMgr& GridMgr() { return m_GridMgr; }
    SrlGenerator& srlGenerator() { return m_SrlGenerator; }
    // Re-files the fighter in the grid; fighters call it whenever they move or turn.
    void OnFighterMoveOrRotate(IFighter* fighter);

    // Spatial queries: grid candidates, then the filters. Results are appended.
    void GetFightersInRangeByType(engine::Vector2 pos, float distance, EFactionType factionType,
                                  const std::vector<EFighterType>& fighterTypes, ListRecycle<IFighter*>& list,
                                  bool isCheckSteath);
    void GetFightersInSectorByTypes(const Sector& sector, const std::vector<EFighterType>& fighterTypes,
                                    EFactionType factionType, ListRecycle<IFighter*>& list);
    bool IsHasFighterInSectorByType(const Sector& sector, EFactionType factionType,
                                    const std::vector<EFighterType>& fighterTypes);
    // Candidates under the bullet's shape box; the caller tests the shapes.
    void GetBulletColliderTarget(IFighter* bullet, EFactionType factionType,
                                 const std::vector<EFighterType>& fighterTypes, ListRecycle<IFighter*>& list);
    // Every air ship near the ship's shape box, the ship itself included.
    void GetAirShipColliderTarget(IFighter* airShip, ListRecycle<IFighter*>& list);

    // List queries, in kind-list order. Results are appended.
    void GetFightersByTypes(EFactionType factionType, const std::vector<EFighterType>& fighterTypes,
                            ListRecycle<IFighter*>& list) const;
    void GetFightersByTypes(EFactionType factionType, EFighterType fighterType, ListRecycle<IFighter*>& list) const;
    void GetMonsters(ListRecycle<IFighter*>& list) const;
    const FighterList& GetAirShips() const { return m_AirShipList; }
    void GetAirShipByFaction(EFactionType factionType, ListRecycle<IFighter*>& list) const;
    // Free: all ships of the side; Master: its main ships; Supply: its supply ships. Any
    // other tactics raises std::out_of_range once a ship of the side is met.
    void GetAirShipByFaction(EFactionType factionType, EShipTactics tactics, ListRecycle<IFighter*>& list) const;
    void GetMontherAirShipByFaction(EFactionType factionType, ListRecycle<IFighter*>& list) const;
    // Ships whose owner is the battle data's player marked self.
    void GetSelfAirShip(ListRecycle<IFighter*>& list) const;
    bool CheckAirshipIsSelf(IFighter* fighter) const;
    bool CheckPlayerDeath(int64_t playerId) const;
    // The first main ship of the Defense side when it is a mother ship; null otherwise.
    IAirShipFighter* GetSelfMainAirShip() const;
    IAirShipFighter* GetEnemyMainAirShip() const;
    IAirShipFighter* GetAirShipBySrl(uint32_t srl) const;
    // The first mother ship in the formation slot; airShip is not to be used on false.
    bool TryGetAirShipByPosIndex(int32_t posIndex, IAirShipFighter*& airShip) const;
    // The nearest air ship (first wins ties), or null.
    IAirShipFighter* GetMinDisAirShip(engine::Vector2 pos) const;
    bool IsExistAirShipInViewRange(engine::Vector2 pos, float rangeSqr) const;
    // A mother ship of the side drawn from the battle's random stream; null, with no
    // draw, when there is none.
    IAirShipFighter* GetRandomAirShip(EFactionType faction);
    void GetPlaneLogicByFaction(EFactionType faction, ListRecycle<IFighter*>& list) const;
    IFighter* GetPlaneLogicBySrl(uint32_t srl) const;
    // Empties the list, then adds the battle data's super weapons of the side that exist,
    // have a skill of their own and belong to the signed-in player.
    void GetSuperWeapon(EFactionType factionType, ListRecycle<IFighter*>& list) const;
    bool IsMonsterExist() const { return !m_MonsterLogicList.empty(); }
    bool CheckRoundMonsterExist(int32_t roundId) const;
    // Asks the current battle's registry: true unless the serial is a mother ship whose
    // data switches normal attack off.
    bool GetNomalAttack(uint32_t AirShipSrl) const;
    // Key: severSrl; value: the hit points lost in 1/10000 of the maximum, 10000 when no
    // air ship has the serial.
    pb::Long2Int GetShipDurability(uint32_t srl, int64_t severSrl, int32_t shipID) const;

private:
    // False, and the fighter back in its pool, when its serial is 0 (the answer of a
    // used-up serial range) or already registered; else the registration.
    bool Register2Pool(IFighter* fighter, bool inGrid);
    void UnRegisterFromPool(uint32_t srl);
    void InitShips(BattleData& battleData, bool keepShipFactions);
    // Fills m_TargetSrlList with the grid's serials of the kinds in kindMask around pos.
    void CollectGridCandidates(engine::Vector2 pos, float rangeX, float rangeY, uint32_t kindMask);
    void LoadPlaneView(IFighter& fighter, IFighterPresenter* bridge);
    bool IsStealthed(const IFighter& fighter) const;
    bool IsSelfPlayer(int64_t playerId) const;

    IFighterRegistryHost& m_Host;
    FighterList m_FighterList;
    std::unordered_map<uint32_t, IFighter*> m_FighterDic;
    FighterList m_AirShipList;
    FighterList m_MonsterLogicList;
    FighterList m_PlaneLogicList;
    FighterList m_BulletLogicList;
    FighterList m_ConnonLogicList;
    FighterList m_SummonsLogicList;
    std::vector<ISuperWeaponFighter*> m_SuperWeaponLogicList;
    std::vector<uint32_t> m_TargetSrlList;
    std::vector<uint32_t> tempSrl;
    FighterList m_RandomShipList;
    FighterGridMgr m_GridMgr;
    SrlGenerator m_SrlGenerator;
};

}  // namespace game
