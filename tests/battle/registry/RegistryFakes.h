#pragma once

// Fighters of every kind and the battle around a registry, reduced to what the registry
// reads of them. They write what happens to them into one journal, so tests can check
// the order of view commands, AI starts, steps and pool returns.

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "battle/core/AirShipInfo.h"
#include "battle/core/BattleData.h"
#include "battle/core/FighterLogicColletion.h"
#include "battle/core/IAirShipFightRecorder.h"
#include "battle/core/IAirShipFighter.h"
#include "battle/core/ICannonFighter.h"
#include "battle/core/IFighterClasses.h"
#include "battle/core/IFighterPresenter.h"
#include "battle/core/IFighterRegistryHost.h"
#include "battle/core/IMonsterFighter.h"
#include "battle/core/IMotherShip.h"
#include "battle/core/ISuperWeaponFighter.h"
#include "battle/core/ShapeBase.h"
#include "core/pool/ObjectPoolManager.h"

namespace game::testing {

using Journal = std::vector<std::string>;

// Stands in for a buff component; the battle reads its stealth flag.
struct FakeBuffs {
    bool stealth = false;
};

// What every fake fighter is made of, whatever its contract.
struct FakeState {
    // Being polymorphic lets a contract pointer be cross-cast to FakeState with dynamic_cast.
    virtual ~FakeState() = default;

    // Borrowed from the battle and set by Setup. Update and Clear write through it unchecked, so a
    // fake must be set up before either runs.
    Journal* journal = nullptr;
    uint32_t srl = 0;
    EFighterType kind = EFighterType::None;
    EFactionType faction = EFactionType::None;
    engine::Vector2 pos;
    engine::Vector2 dir;
    int32_t configId = 0;
    int32_t skinModeId = 0;
    // A test sets this to false to make the registry see a dead fighter; Clear puts it back for
    // the next user of the pooled object.
    bool exist = true;
    // While false, GetBuffCmp answers null, as for a fighter without a buff component.
    bool hasBuffs = false;
    FakeBuffs buffs;
    // Null for a fighter set up with radius 0. Otherwise the fighter holds it until Clear returns
    // it to the pool.
    ShapeBase* shape = nullptr;
    // Lets a test act in the middle of the registry's update, for instance to spawn or kill a
    // fighter there.
    std::function<void()> onUpdate;

    void SetStealth(bool stealth) {
        // Without this the flag could not be reached. SetStealth(false) thus leaves a component
        // whose flag is off, which differs from having none.
        hasBuffs = true;
        buffs.stealth = stealth;
    }
};

template <class Contract>
class FakeFighterOf : public Contract, public FakeState {
public:
    // Does the work of a constructor, because pooled objects are reused. It leaves the existence
    // flag, buffs, skin and update hook alone and relies on Clear having reset them. The earlier
    // shape must have been given back too, since the pointer is overwritten.
    void Setup(Journal* log, uint32_t serial, EFighterType fighterKind, EFactionType side, engine::Vector2 at,
               engine::Vector2 facing, int32_t config, float shapeRadius) {
        journal = log;
        srl = serial;
        kind = fighterKind;
        faction = side;
        pos = at;
        dir = facing;
        configId = config;
        if (shapeRadius > 0.0f) {
            shape = ShapeBase::Create(EShapeType::Circle, at, facing, {shapeRadius});
        }
    }

    // Moves the fighter and re-files it, as a fighter does when it moves.
    void MoveTo(FighterLogicColletion& registry, engine::Vector2 at) {
        // Position and shape have to be moved before the registry is told, as it files the fighter
        // by what it reads from them.
        pos = at;
        if (shape != nullptr) {
            shape->SetPos(at);
        }
        registry.OnFighterMoveOrRotate(this);
    }

    engine::Vector2 Pos() const override { return pos; }
    engine::Vector2 Dir() const override { return dir; }
    engine::Vector2 CannonDir() const override { return dir; }
    uint32_t Srl() const override { return srl; }
    ShapeBase* Shape() const override { return shape; }
    bool IsExist() const override { return exist; }
    int32_t ConfigID() const override { return configId; }
    int32_t SkinModeID() const override { return skinModeId; }
    int32_t AttackBaseValue() const override { return 0; }
    BattleAttrDataBase* BattleAttrData() const override { return nullptr; }
    EFighterType FighterType() const override { return kind; }
    EFactionType FactionType() const override { return faction; }
    engine::Vector2 GetBarrelPos() const override { return pos; }
    void OnDamage(DamageInfo) override {}
    void GetFightersInView(ERelationType, const std::vector<EFighterType>&, ListRecycle<IFighter*>&) override {}
    ISkillComponent* GetSkillCmp() const override { return nullptr; }
    BuffComponent* GetBuffCmp() const override {
        // The pointer really leads to a FakeBuffs and must not be used as a BuffComponent;
        // FakeBattle::HasStealthFlag casts it back before reading it.
        return hasBuffs ? reinterpret_cast<BuffComponent*>(const_cast<FakeBuffs*>(&buffs)) : nullptr;
    }
    uint32_t AttackPriorityTargetSrl() const override { return 0; }
    uint32_t HealTargetPrioritySrl() const override { return 0; }

    void Update(int32_t) override {
        // Written before the hook runs, so whatever the hook causes appears after this line in the
        // journal.
        journal->push_back(fmt::format("Update {0}", srl));
        if (onUpdate) {
            onUpdate();
        }
    }

    void Clear() override {
        // The line has to come before the reset below, or it would show serial 0 instead of the
        // fighter's own.
        journal->push_back(fmt::format("Clear {0}", srl));
        if (shape != nullptr) {
            BrennoAsset::ObjectPoolManager::Instance().DespawnClass(shape);
        }
        shape = nullptr;
        // From here on, the fields that Setup does not write return to their defaults, so that
        // nothing carries over to the next fighter. Position, direction, kind, side and config id
        // may stay because Setup overwrites them.
        srl = 0;
        exist = true;
        hasBuffs = false;
        buffs = {};
        skinModeId = 0;
        onUpdate = nullptr;
    }
};

using FakeFighter = FakeFighterOf<IFighter>;

class FakeMonster final : public FakeFighterOf<IMonsterFighter> {
public:
    int32_t BronRoundId() const override { return roundId; }
    // Changes the position alone; unlike MoveTo it neither moves the shape nor re-files the
    // monster.
    void SetPos(engine::Vector2 to) override { pos = to; }
    int32_t roundId = 0;
};

class FakeCannon final : public FakeFighterOf<ICannonFighter> {
public:
    int32_t ModelID() const override { return modelId; }
    uint32_t AirShipSrl() const override { return airShipSrl; }
    int64_t PlayerId() const override { return 0; }
    int32_t modelId = 0;
    uint32_t airShipSrl = 0;
};

class FakeSuperWeapon final : public FakeFighterOf<ISuperWeaponFighter> {
public:
    int64_t PlayerId() const override { return playerId; }
    const SuperWeaponInfo* GetSuperWeaponInfo() const override { return info; }
    // Has the same effect as a test writing the flag directly.
    void SetExistFalse() override { exist = false; }
    int64_t playerId = 0;
    // Points at the record the weapon was spawned from and does not own it, so the record must
    // outlive the weapon.
    const SuperWeaponInfo* info = nullptr;
};

// A sub-ship; FakeMotherShip adds what only mother ships have.
class FakeAirShip : public FakeFighterOf<IAirShipFighter> {
public:
    // Copies the values, so a later change to the record does not reach the ship. Every field
    // declared in this class is written, which is why a reused ship keeps nothing from its last
    // battle.
    void SetData(const AirShipInfo& data) {
        skinModeId = data.SkinID;
        mainShip = data.IsMain;
        // Type 1 alone counts as a supply ship.
        supplyShip = data.ShipType == 1;
        playerId = data.PlayerId;
        posIndex = data.PosIndex;
        normalAttack = data.nomalAttack;
        hp = data.Hp;
        maxHp = data.MaxHp;
    }

    bool IsMainShip() const override { return mainShip; }
    bool IsSupplyShipType() const override { return supplyShip; }
    int64_t PlayerId() const override { return playerId; }
    int32_t PosIndex() const override { return posIndex; }
    bool nomalAttack() const override { return normalAttack; }
    int32_t HP() const override { return hp; }
    int32_t MaxHp() const override { return maxHp; }
    void StartAI() override { journal->push_back(fmt::format("StartAI {0}", srl)); }
    void SetJoystickAIStateIsOn(bool) override {}

    bool mainShip = false;
    bool supplyShip = false;
    int64_t playerId = 0;
    int32_t posIndex = 0;
    bool normalAttack = true;
    int32_t hp = 0;
    int32_t maxHp = 0;
};

// Being an IMotherShip is what sets it apart from a sub-ship, which is a plain FakeAirShip.
class FakeMotherShip final : public FakeAirShip, public IMotherShip {
public:
    void SetSubShipSrls(const std::vector<uint32_t>& subShipSrlList) override {
        // Ship 1 with sub-ships 1001 and 1002 gives "SubShips 1: 1001,1002"; an empty list leaves
        // nothing after the colon.
        journal->push_back(fmt::format("SubShips {0}: {1}", srl, fmt::join(subShipSrlList, ",")));
    }
    void RegisterSuperWeapon(uint32_t) override {}
};

// One player's statistics, journalled.
class FakeRecorder final : public IAirShipFightRecorder {
public:
    explicit FakeRecorder(Journal& journal) : m_Journal(journal) {}
    void SetAirShip(uint32_t srl, int32_t configId, int32_t shipId, bool subShip) override {
        // fmt prints the flag as true or false, so a mother ship's line ends in "false".
        m_Journal.push_back(fmt::format("SetAirShip {0} {1} {2} {3}", srl, configId, shipId, subShip));
    }
    void UpdateAirShipHp(uint32_t srl, int32_t value) override { Write("Hp", srl, value); }
    void UpdateAirShipMaxHp(uint32_t srl, int32_t value) override { Write("MaxHp", srl, value); }
    void UpdateAirShipShield(uint32_t srl, int32_t value) override { Write("Shield", srl, value); }
    void UpdateAirShipMaxShield(uint32_t srl, int32_t value) override { Write("MaxShield", srl, value); }

private:
    // Gives the four value updates one form: 1000 hit points for ship 1 become "Hp 1 1000".
    void Write(const char* what, uint32_t srl, int32_t value) {
        m_Journal.push_back(fmt::format("{0} {1} {2}", what, srl, value));
    }
    // A reference to the battle's journal, so the recorder must not outlive the battle.
    Journal& m_Journal;
};

// The running battle: its type, data, view, statistics and the fighter classes.
class FakeBattle final : public IFighterRegistryHost, public IFighterClasses, public IFighterPresenter {
public:
    static constexpr int32_t kCannonModel = 77;

    EBattleType BattleType() const override { return battleType; }
    const BattleData* GetBattleData() const override { return battleData; }
    // Switching hasView off gives the registry a battle without a view, and no view commands can
    // be journalled.
    IFighterPresenter* GetBridge() override { return hasView ? this : nullptr; }
    IAirShipFightRecorder* GetPlayerFightInfo(int64_t playerId) override {
        // An unknown player gets null. The address of a known one stays valid as more are added,
        // because std::map does not move its elements.
        auto found = players.find(playerId);
        return found != players.end() ? &found->second : nullptr;
    }
    FighterLogicColletion* GetFighterLogicCollection() override { return current; }
    IFighterClasses& FighterClasses() override { return *this; }

    // A second call for the same player changes nothing, since emplace keeps the existing entry.
    void KnowPlayer(int64_t playerId) { players.emplace(playerId, FakeRecorder(journal)); }

    IAirShipFighter* SpawnAirShipLogic(uint32_t srl, AirShipInfo& data, EFactionType factionType, bool) override {
        // A queued serial replaces the registry's own. With 9 queued, the next mother ship becomes
        // 9 and the one after it takes the passed serial again. Sub-ships ignore the queue.
        if (!shipSrls.empty()) {
            srl = shipSrls.front();
            shipSrls.pop_front();
        }
        return MakeShip<FakeMotherShip>(srl, data, factionType);
    }
    IAirShipFighter* SpawnSubAirShipLogic(uint32_t srl, AirShipInfo& subShipInfo, IAirShipFighter*,
                                          EFactionType factionType) override {
        return MakeShip<FakeAirShip>(srl, subShipInfo, factionType);
    }
    IMonsterFighter* SpawnMonsterLogic(uint32_t srl, int32_t monsterAttrScaleID, int32_t, int32_t roundID,
                                       engine::Vector2 bornPos, engine::Vector2 monDir) override {
        // Monsters are put on the Attacker side, and the attribute scale id is what ConfigID later
        // answers.
        auto* monster =
            Make<FakeMonster>(srl, EFighterType::Monster, EFactionType::Attacker, bornPos, monDir, monsterAttrScaleID);
        monster->roundId = roundID;
        return monster;
    }
    IFighter* SpawnPlaneLogic(uint32_t srl, PlaneData*, EFactionType factionType) override {
        return Make<FakeFighter>(srl, EFighterType::Mecha, factionType, {}, engine::Vector2::up(), 0);
    }
    IFighter* SpawnBulletLogic(int32_t index, BulletAttrData*, SkillAttrData*, float, uint32_t, IFighter* caster,
                               uint32_t, const std::vector<EFighterType>&, uint32_t, int32_t, engine::Vector2 initPos,
                               engine::Vector2 initDir) override {
        // The argument of value_or is evaluated either way, so the generator advances and
        // `current` must be set even when a serial is forced. The forced serial stays in effect
        // for later bullets until a test resets it.
        uint32_t srl = forcedBulletSrl.value_or(current->srlGenerator().GenBulletSrl());
        // A bullet takes its caster's side; without a caster it counts as the Attacker's.
        EFactionType side = caster != nullptr ? caster->FactionType() : EFactionType::Attacker;
        return Make<FakeFighter>(srl, EFighterType::Bullet, side, initPos, initDir, index);
    }
    ICannonFighter* SpawnCannonLogic(CannonInitData*, AirShipData*, EFactionType factionType, engine::Vector2 pos,
                                     engine::Vector2 dir) override {
        auto* cannon =
            Make<FakeCannon>(current->srlGenerator().GenConnonSrl(), EFighterType::Cannon, factionType, pos, dir, 501);
        cannon->modelId = kCannonModel;
        // The ship comes from the test's setting, not from the ship data passed in, which is
        // ignored.
        cannon->airShipSrl = cannonShipSrl;
        return cannon;
    }
    IFighter* SpawnGravitySummonsLogic(int32_t gravitySummonsID, engine::Vector2 pos,
                                       EFactionType factionType) override {
        return Make<FakeFighter>(current->srlGenerator().GenSummonsSrl(), EFighterType::Summons, factionType, pos,
                                 engine::Vector2::up(), gravitySummonsID);
    }
    ISuperWeaponFighter* SpawnSuperWeaponLogic(SuperWeaponInfo* data) override {
        // Goes round Make, so a super weapon has no shape and is not listed in `spawned`. Its
        // serial comes from the ships' generator.
        auto* superWeapon = Pools().SpawnClass<FakeSuperWeapon>();
        superWeapon->Setup(&journal, current->srlGenerator().GenAirShipSrl(), EFighterType::SuperWeapon,
                           data->FactionType, {}, engine::Vector2::up(), data->SuperWeaponId, 0.0f);
        superWeapon->playerId = data->PlayerId;
        superWeapon->info = data;
        return superWeapon;
    }
    // Undoes the cast in GetBuffCmp, so it may only be given a component that came from one of
    // these fakes.
    bool HasStealthFlag(BuffComponent& buffCmp) const override { return reinterpret_cast<FakeBuffs&>(buffCmp).stealth; }

    void CreatAirShip(EFactionType factionType, uint32_t srl, int32_t airShipId, int32_t skinModeId, engine::Vector2,
                      engine::Vector2) override {
        // The side is written as its number, and the position and direction are left out of the
        // line.
        Write(
            fmt::format("CreatAirShip {0} {1} {2} {3}", static_cast<int32_t>(factionType), srl, airShipId, skinModeId));
    }
    void AirShipDead(uint32_t srl) override { Write(fmt::format("AirShipDead {0}", srl)); }
    void CreateCannon(EFactionType factionType, uint32_t srl, int32_t turretId, int32_t modelID, uint32_t airshipSrl,
                      engine::Vector2, engine::Vector2) override {
        Write(fmt::format("CreateCannon {0} {1} {2} {3} {4}", static_cast<int32_t>(factionType), srl, turretId, modelID,
                          airshipSrl));
    }
    void BulletDestroy(uint32_t srl) override { Write(fmt::format("BulletDestroy {0}", srl)); }
    void CreateMonster(EFactionType factionType, uint32_t srl, int32_t monsterId, engine::Vector2 pos,
                       engine::Vector2) override {
        // The position is part of the line here, unlike in the other creation commands.
        Write(fmt::format("CreateMonster {0} {1} {2} ({3},{4})", static_cast<int32_t>(factionType), srl, monsterId,
                          pos.x, pos.y));
    }
    void MonsterDead(uint32_t srl) override { Write(fmt::format("MonsterDead {0}", srl)); }
    void SummonsDestroy(uint32_t srl) override { Write(fmt::format("SummonsDestroy {0}", srl)); }
    void CbaDestroy(uint32_t srl) override { Write(fmt::format("CbaDestroy {0}", srl)); }
    // Sent only when a kept battle resumes.
    void ModifyTowardType(uint32_t, int32_t) override {}
    void CreateCba(EFactionType, uint32_t, uint32_t, int32_t, int32_t, int32_t) override {}
    void CbaSyncPos(uint32_t, engine::Vector2) override {}
    void CbaSyncDir(uint32_t, engine::Vector2) override {}
    void CbaSyncScale(uint32_t, float) override {}

    EBattleType battleType = EBattleType::PVE;
    const BattleData* battleData = nullptr;
    bool hasView = true;
    // Must be set before a bullet, cannon, summons or super weapon is spawned, as their serials
    // come from its generator. Null plays a battle that has no registry.
    FighterLogicColletion* current = nullptr;
    std::map<int64_t, FakeRecorder> players;
    // Fighters and recorders keep its address, so the battle must stay where it is and outlive
    // them.
    Journal journal;
    std::optional<uint32_t> forcedBulletSrl;
    // Serials the next mother ships take instead of the generator's, oldest first.
    std::deque<uint32_t> shipSrls;
    // Every fighter handed to the registry, in spawning order.
    std::vector<IFighter*> spawned;
    // The ship that new cannons claim to belong to; 1 fits the first mother ship of a fresh
    // registry.
    uint32_t cannonShipSrl = 1;
    // Applies to fighters made from now on; 0 makes them without a shape.
    float shapeRadius = 0.5f;

private:
    static BrennoAsset::ObjectPoolManager& Pools() { return BrennoAsset::ObjectPoolManager::Instance(); }

    void Write(std::string line) { journal.push_back(std::move(line)); }

    template <class Fake>
    Fake* Make(uint32_t srl, EFighterType kind, EFactionType faction, engine::Vector2 pos, engine::Vector2 dir,
               int32_t configId) {
        auto* fighter = Pools().SpawnClass<Fake>();
        fighter->Setup(&journal, srl, kind, faction, pos, dir, configId, shapeRadius);
        // Entries are not removed, so one may point to a fighter already back in the pool, whose
        // serial Clear has set to 0.
        spawned.push_back(fighter);
        return fighter;
    }

    template <class Ship>
    Ship* MakeShip(uint32_t srl, const AirShipInfo& data, EFactionType factionType) {
        // The record's ShipID becomes the config id. Ships start at the default position facing
        // up, so a test that needs them apart uses MoveTo.
        auto* ship = Make<Ship>(srl, EFighterType::AirShip, factionType, {}, engine::Vector2::up(), data.ShipID);
        ship->SetData(data);
        return ship;
    }
};

}  // namespace game::testing
