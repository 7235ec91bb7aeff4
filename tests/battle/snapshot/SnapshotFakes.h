/*
 * Stands in for the fighters and the host around a FighterLogicColletion, and writes what the
 * registry asks of them into one journal. The registry calls a Spawn method of SnapBattle, which
 * takes a pooled fake, binds it to that journal and returns it. Later calls to save, load or show
 * a fighter append a line each, so a test can compare their order and arguments as plain text.
 * SnapBattle::current has to point at the registry before bullets, cannons or summons are spawned,
 * because their serials are drawn from it.
 */
#pragma once

// Fighters that park and resume, and a battle around a registry whose view commands
// are all journalled, for the tests of a kept battle's save and load.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "battle/core/AirShipInfo.h"
#include "battle/core/FighterLogicColletion.h"
#include "battle/core/IAirShipFighter.h"
#include "battle/core/IMotherShip.h"
#include "battle/core/IPlaneFighter.h"
#include "battle/core/ISnapable.h"
#include "battle/core/MechaInfo.h"
#include "battle/core/ISkillComponent.h"
#include "tests/battle/registry/RegistryFakes.h"

namespace game::testing {

class FakeSkills final : public ISkillComponent {
public:
    void InitAfterCardModify() override {}
    // The owner's serial in the line shows whose skills were cleared, and at what point between
    // the view commands.
    void ClearOnSnap() override { journal->push_back(fmt::format("ClearOnSnap {0}", owner)); }
    ISkillRuntime* GetSkillByID(int32_t) const override { return nullptr; }
    Journal* journal = nullptr;
    uint32_t owner = 0;
};

// A fighter of the contract that may carry skills.
template <class Contract>
class SkilledFighter : public FakeFighterOf<Contract> {
public:
    // Null until GiveSkills is called, so a test chooses which fighters have skill targets to
    // clear.
    ISkillComponent* GetSkillCmp() const override { return hasSkills ? &skills : nullptr; }
    // Copies the journal and serial the fighter has now, so it must be called after the fighter
    // has been spawned and set up.
    void GiveSkills() {
        hasSkills = true;
        skills.journal = this->journal;
        skills.owner = this->srl;
    }
    // The pool hands the same object out again, so the skills are switched off here; otherwise the
    // next fighter would inherit them.
    void Clear() override {
        FakeFighterOf<Contract>::Clear();
        hasSkills = false;
    }
    bool hasSkills = false;
    // Mutable because the const GetSkillCmp hands out a pointer through which the skills can be
    // changed.
    mutable FakeSkills skills;
};

// The shield collider as ships and monsters park it: disabled on save, its state back on load.
template <class Contract>
class SnapFighter : public SkilledFighter<Contract>, public ISnapable {
public:
    // The state is copied before the collider is switched off. A second save without a load
    // between would keep false and lose the real state.
    void SnapSave() override {
        this->journal->push_back(fmt::format("SnapSave {0}", this->srl));
        colliderKept = colliderEnabled;
        colliderEnabled = false;
    }
    // Puts back whatever the last save kept. Without a save since Clear that is false, which
    // switches the collider off.
    void SnapLoad() override {
        this->journal->push_back(fmt::format("SnapLoad {0}", this->srl));
        colliderEnabled = colliderKept;
    }
    // Goes back to the field defaults, so a pooled fighter that was parked doesn't start its next
    // life with its collider off.
    void Clear() override {
        SkilledFighter<Contract>::Clear();
        colliderEnabled = true;
        colliderKept = false;
    }
    bool colliderEnabled = true;
    bool colliderKept = false;
};

// Always a main ship without a player. Of the ship calls only the joystick switch is journalled,
// as resuming a battle uses it.
class SnapShip final : public SnapFighter<IAirShipFighter>, public IMotherShip {
public:
    bool IsMainShip() const override { return true; }
    bool IsSupplyShipType() const override { return false; }
    int64_t PlayerId() const override { return 0; }
    int32_t PosIndex() const override { return 0; }
    bool nomalAttack() const override { return true; }
    int32_t HP() const override { return 1; }
    int32_t MaxHp() const override { return 1; }
    void StartAI() override {}
    void SetJoystickAIStateIsOn(bool isOn) override { journal->push_back(fmt::format("Joystick {0} {1}", srl, isOn)); }
    void SetSubShipSrls(const std::vector<uint32_t>&) override {}
    void RegisterSuperWeapon(uint32_t) override {}
};

class SnapMonster final : public SnapFighter<IMonsterFighter> {
public:
    int32_t BronRoundId() const override { return 0; }
    void SetPos(engine::Vector2) override {}
};

// Plays the plane, its record and its form in one object. The flags below make single parts answer
// null or empty, so a test can take away one part at a time. It is not ISnapable, so no SnapSave
// or SnapLoad line appears for it.
class SnapPlane final : public SkilledFighter<IPlaneFighter>, public IPlaneRecord, public IPlaneForm {
public:
    bool IsAlive() const override { return alive; }
    const IPlaneRecord* GetPlaneData() const override { return hasData ? this : nullptr; }
    const IPlaneForm* GetPlane() const override { return hasForm ? this : nullptr; }
    uint32_t OwnerSrl() const override { return ownerSrl; }
    // Points into the optional, so the pointer is good only until mecha is reset or emplaced
    // again.
    const MechaInfo* GetMechaInfo() const override { return mecha ? &*mecha : nullptr; }
    bool IsMechaForm() const override { return robot; }
    std::optional<int32_t> HangarId() const override { return hangarId; }

    bool alive = true;
    bool hasData = true;
    bool hasForm = true;
    bool robot = false;
    uint32_t ownerSrl = 1;
    std::optional<MechaInfo> mecha;
    std::optional<int32_t> hangarId = 61;
};

// The battle: it spawns the fakes above and journals every view command with its arguments.
class SnapBattle final : public IFighterRegistryHost, public IFighterClasses, public IFighterPresenter {
public:
    EBattleType BattleType() const override { return EBattleType::PVE; }
    const BattleData* GetBattleData() const override { return nullptr; }
    // With hasView off the registry gets no presenter, and no view command can reach the journal.
    IFighterPresenter* GetBridge() override { return hasView ? this : nullptr; }
    IAirShipFightRecorder* GetPlayerFightInfo(int64_t) override { return nullptr; }
    // Null until a test sets current.
    FighterLogicColletion* GetFighterLogicCollection() override { return current; }
    IFighterClasses& FighterClasses() override { return *this; }

    IAirShipFighter* SpawnAirShipLogic(uint32_t srl, AirShipInfo& data, EFactionType factionType, bool) override {
        return Make<SnapShip>(srl, EFighterType::AirShip, factionType, data.ShipID);
    }
    IAirShipFighter* SpawnSubAirShipLogic(uint32_t srl, AirShipInfo& data, IAirShipFighter*,
                                          EFactionType factionType) override {
        return Make<SnapShip>(srl, EFighterType::AirShip, factionType, data.ShipID);
    }
    IMonsterFighter* SpawnMonsterLogic(uint32_t srl, int32_t monsterAttrScaleID, int32_t, int32_t, engine::Vector2,
                                       engine::Vector2) override {
        return Make<SnapMonster>(srl, EFighterType::Monster, EFactionType::Attacker, monsterAttrScaleID);
    }
    IFighter* SpawnPlaneLogic(uint32_t srl, PlaneData*, EFactionType factionType) override {
        auto* plane = Make<SnapPlane>(srl, EFighterType::Mecha, factionType, 301);
        // The default info gives the plane position 0; a test that wants another one emplaces a
        // new mecha.
        plane->mecha.emplace(pb::ProtoPlaneInfo(), 0);
        return plane;
    }
    IFighter* SpawnBulletLogic(int32_t index, BulletAttrData*, SkillAttrData*, float, uint32_t, IFighter*, uint32_t,
                               const std::vector<EFighterType>&, uint32_t, int32_t, engine::Vector2,
                               engine::Vector2) override {
        // Bullets arrive without a serial, unlike ships, monsters and planes, so the fake draws
        // one from the registry's own generator. Cannons and summons do the same.
        return Make<SkilledFighter<IFighter>>(current->srlGenerator().GenBulletSrl(), EFighterType::Bullet,
                                              EFactionType::Attacker, index);
    }
    ICannonFighter* SpawnCannonLogic(CannonInitData*, AirShipData*, EFactionType factionType, engine::Vector2,
                                     engine::Vector2) override {
        auto* cannon = Make<FakeCannon>(current->srlGenerator().GenConnonSrl(), EFighterType::Cannon, factionType, 501);
        // Fixed values that come back in the CreateCannon line: model 77 on the ship with serial
        // 1.
        cannon->modelId = 77;
        cannon->airShipSrl = 1;
        return cannon;
    }
    IFighter* SpawnGravitySummonsLogic(int32_t gravitySummonsID, engine::Vector2, EFactionType factionType) override {
        return Make<SkilledFighter<IFighter>>(current->srlGenerator().GenSummonsSrl(), EFighterType::Summons,
                                              factionType, gravitySummonsID);
    }
    ISuperWeaponFighter* SpawnSuperWeaponLogic(SuperWeaponInfo*) override { return nullptr; }
    bool HasStealthFlag(BuffComponent&) const override { return false; }

    void CreatAirShip(EFactionType factionType, uint32_t srl, int32_t airShipId, int32_t skinModeId,
                      engine::Vector2 pos, engine::Vector2 dir) override {
        // The faction is cast to its number because the journal holds plain text; the expected
        // lines show 2 for Defense and 1 for Attacker.
        Write("CreatAirShip", static_cast<int32_t>(factionType), srl, airShipId, skinModeId, Text(pos), Text(dir));
    }
    void AirShipDead(uint32_t srl) override { Write("AirShipDead", srl); }
    void CreateCannon(EFactionType factionType, uint32_t srl, int32_t turretId, int32_t modelID, uint32_t airshipSrl,
                      engine::Vector2 pos, engine::Vector2 dir) override {
        Write("CreateCannon", static_cast<int32_t>(factionType), srl, turretId, modelID, airshipSrl, Text(pos),
              Text(dir));
    }
    void BulletDestroy(uint32_t srl) override { Write("BulletDestroy", srl); }
    void CreateMonster(EFactionType factionType, uint32_t srl, int32_t monsterId, engine::Vector2 pos,
                       engine::Vector2 dir) override {
        Write("CreateMonster", static_cast<int32_t>(factionType), srl, monsterId, Text(pos), Text(dir));
    }
    void MonsterDead(uint32_t srl) override { Write("MonsterDead", srl); }
    void SummonsDestroy(uint32_t srl) override { Write("SummonsDestroy", srl); }
    void ModifyTowardType(uint32_t srl, int32_t towardType) override { Write("ModifyTowardType", srl, towardType); }
    void CreateCba(EFactionType factionType, uint32_t srl, uint32_t ownerSrl, int32_t cbaId, int32_t hangarId,
                   int32_t position) override {
        Write("CreateCba", static_cast<int32_t>(factionType), srl, ownerSrl, cbaId, hangarId, position);
    }
    void CbaSyncPos(uint32_t srl, engine::Vector2 pos) override { Write("CbaSyncPos", srl, Text(pos)); }
    void CbaSyncDir(uint32_t srl, engine::Vector2 dir) override { Write("CbaSyncDir", srl, Text(dir)); }
    void CbaSyncScale(uint32_t srl, float scale) override { Write("CbaSyncScale", srl, scale); }
    void CbaDestroy(uint32_t srl) override { Write("CbaDestroy", srl); }

    bool hasView = true;
    // Set after construction, since the registry itself takes this battle by reference and so has
    // to be built second.
    FighterLogicColletion* current = nullptr;
    Journal journal;

private:
    static std::string Text(engine::Vector2 v) { return fmt::format("({0},{1})", v.x, v.y); }

    template <class... Args>
    void Write(const char* command, const Args&... args) {
        // Each argument becomes a string first, as join needs elements of one type and the
        // commands mix numbers with texts.
        std::vector<std::string> texts{fmt::format("{0}", args)...};
        journal.push_back(fmt::format("{0} {1}", command, fmt::join(texts, " ")));
    }

    template <class Fake>
    Fake* Make(uint32_t srl, EFighterType kind, EFactionType faction, int32_t configId) {
        // The object may have been used before, so Setup has to give it its identity anew.
        auto* fighter = BrennoAsset::ObjectPoolManager::Instance().SpawnClass<Fake>();
        // Fighters keep a pointer to this journal, so the battle must outlive them. They start at
        // the default position, facing up, which is the (0,1) seen in the expected lines.
        fighter->Setup(&journal, srl, kind, faction, {}, engine::Vector2::up(), configId, 0.5f);
        return fighter;
    }
};

}  // namespace game::testing
