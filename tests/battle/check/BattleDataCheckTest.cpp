// The comparison the client sends at a battle start: what each Defense ship carries into
// it, when it is sent at all, and that every pooled record goes home again.

#include <gmock/gmock.h>

#include <array>
#include <memory>
#include <stdexcept>
#include <string_view>
#include <utility>
#include <vector>

#include "battle/core/BattleAttrDataBase.h"
#include "battle/core/BattleData.h"
#include "battle/core/BattleDataCheckManager.h"
#include "battle/core/CompareData.h"
#include "battle/core/ComparePlane.h"
#include "battle/core/CompareShipAttr.h"
#include "battle/core/IBattleCheckUnits.h"
#include "config/CSVGlobalParam.h"
#include "config/tables/CSVEquipConfigNew.h"
#include "config/tables/CSVMechaConfig.h"
#include "config/tables/CSVSkillAttrConfig.h"
#include "config/tables/CSVSkillConfig_N.h"
#include "config/tables/CSVTurretConfig.h"
#include "core/pool/ObjectPoolManager.h"
#include "network/LogicServerProxy.h"
#include "protocol/Codec.h"
#include "protocol/messages/chapter.pb.h"
#include "tests/battle/check/BattleCheckFixture.h"

namespace game::testing {
namespace {

using CSV::CSVGlobalParam;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Pair;

// Every record the fake units hand out counts itself until it is cleared by its pool.
struct Live {
    int count = 0;
};

struct FakeShipData final : ICompareShipData {
    int32_t MaxHp() const override { return maxHp; }
    int32_t MaxShield() const override { return maxShield; }
    float MoveAccelerate() const override { return 1.5f; }
    void Clear() override {
        if (live) --live->count;
        live = nullptr;
    }
    Live* live = nullptr;
    int32_t maxHp = 0;
    int32_t maxShield = 0;
};

struct FakeShipAttrs final : BattleAttrDataBase {
    void Clear() override {
        if (live) --live->count;
        live = nullptr;
        BattleAttrDataBase::Clear();
    }
    Live* live = nullptr;
};

struct FakePlaneAttrs final : IComparePlaneAttrData {
    int32_t MaxHp() const override { return level * 100; }
    int32_t Attack() const override { return level * 10; }
    int32_t FillingTime() const override { return 3000; }
    int32_t GetSkillLevel(int32_t) const override { return level; }
    void Clear() override {
        if (live) --live->count;
        live = nullptr;
    }
    Live* live = nullptr;
    int32_t level = 0;
};

// Ships count twice their design hit points and shield; the resistances are 1 to 4 and the
// damage increases 5 to 8; planes have their level times 100 hp and times 10 attack.
struct FakeUnits final : IBattleCheckUnits {
    template <class T>
    T* Take() {
        T* record = BrennoAsset::ObjectPoolManager::Instance().SpawnClass<T>();
        record->live = &live;
        ++live.count;
        return record;
    }
    ICompareShipData* SpawnMotherShipData(uint32_t srl, int32_t shipId, const AirShipInfo& info) override {
        spawnedShips.emplace_back(srl, shipId);
        auto* ship = Take<FakeShipData>();
        ship->maxHp = info.MaxHp * 2;
        ship->maxShield = info.MaxShield * 2;
        return ship;
    }
    BattleAttrDataBase* SpawnShipBattleAttrData(const ICompareShipData&) override {
        if (attrsCalls++ == failingAttrsCall) throw std::runtime_error("no attributes for this ship");
        auto* attrs = Take<FakeShipAttrs>();
        attrs->m_AntiDamageDeepen = {1, 2, 3, 4};
        attrs->m_DamageDeepen = {5, 6, 7, 8};
        return attrs;
    }
    IComparePlaneAttrData* SpawnPlaneAttrData(const MechaInfo& mecha, const ICompareShipData&) override {
        auto* plane = Take<FakePlaneAttrs>();
        plane->level = mecha.Level();
        return plane;
    }
    Live live;
    std::vector<std::pair<uint32_t, int32_t>> spawnedShips;
    // The call of SpawnShipBattleAttrData (counted from 0) that throws; -1 for none.
    int failingAttrsCall = -1;
    int attrsCalls = 0;
};

struct CapturingSender final : IPacketSender {
    void Send(int32_t code, std::span<const uint8_t> body) override {
        frames.emplace_back(code, std::vector(body.begin(), body.end()));
    }
    std::vector<std::pair<int32_t, std::vector<uint8_t>>> frames;
};

struct Field final : IBattleCheckField {
    explicit Field(std::string_view typeName) : name(typeName) {}
    std::string_view BattleFieldTypeName() const override { return name; }
    std::string_view name;
};

using SkillValues = std::array<int32_t, 8>;

SkillValues Values(const pb::ProtoCompareBattleSkill& skill) {
    return {skill.skillId(), skill.skillLv(),    skill.skillAttrId(), skill.damagePercent(),
            skill.cd(),      skill.reloadTime(), skill.ammoCnt(),     skill.bulletCnt()};
}

std::vector<SkillValues> Values(const std::vector<pb::ProtoCompareBattleSkill>& skills) {
    std::vector<SkillValues> values;
    for (const auto& skill : skills) values.push_back(Values(skill));
    return values;
}

std::vector<std::pair<int32_t, float>> Values(const std::vector<pb::PBAttrValue>& attrs) {
    std::vector<std::pair<int32_t, float>> values;
    for (const auto& attr : attrs) values.emplace_back(attr.type(), attr.value());
    return values;
}

class BattleDataCheck : public BattleCheckTest {
protected:
    void SetUp() override {
        BattleCheckTest::SetUp();
        SetDataCheck(1);
        Load<CSV::CSVTurretConfig>("{ [11] = Row{ Id = 11 } }");
        Load<CSV::CSVEquipConfigNew>(
            "{ [21] = Row{ ID = 21, Skill = 61, BulletSkill = { 62, 65 } }, [22] = Row{ ID = 22, Skill = 66 } }");
        Load<CSV::CSVSkillConfig_N>(
            "{ [61] = Row{ SkillID = 61, DamagePPTBase = 1100 }, [62] = Row{ SkillID = 62, DamagePPTBase = 1200 },"
            "  [63] = Row{ SkillID = 63, DamagePPTBase = 1300 }, [64] = Row{ SkillID = 64, DamagePPTBase = 1400 },"
            "  [65] = Row{ SkillID = 65, DamagePPTBase = 1500 }, [71] = Row{ SkillID = 71, DamagePPTBase = 1700 } }");
        Load<CSV::CSVSkillAttrConfig>(
            "{ [501] = Row{ SkillAttrID = 501, SkillId = 61, AttackSpeed = 10, ReloadTime = 20, AmmoCount = 30,"
            "               BulletNum = 40, BulletOffset = {} },"
            "  [502] = Row{ SkillAttrID = 502, SkillId = 62, AttackSpeed = 11, BulletOffset = {} },"
            "  [505] = Row{ SkillAttrID = 505, SkillId = 65, AttackSpeed = 15, BulletOffset = {} },"
            "  [601] = Row{ SkillAttrID = 601, SkillId = 63, SkillLevel = 3, ReloadTime = 63, BulletOffset = {} },"
            "  [602] = Row{ SkillAttrID = 602, SkillId = 64, SkillLevel = 3, ReloadTime = 64, BulletOffset = {} },"
            "  [701] = Row{ SkillAttrID = 701, SkillId = 71, SkillLevel = 2, AmmoCount = 7, BulletOffset = {} } }");
        Load<CSV::CSVMechaConfig>("{ [31] = Row{ ID = 31, Skill = { 71 } } }");
        Manager().SetBattleCheckUnits(&units);
        Manager().SetLogicServerProxy(&proxy);
    }

    void TearDown() override {
        Manager().Clear();
        Manager().SetBattleCheckUnits(nullptr);
        Manager().SetLogicServerProxy(nullptr);
        BattleCheckTest::TearDown();
    }

    void SetDataCheck(int value) {
        Load<CSVGlobalParam>("{ [1] = Row{ ID = 1, Type = 1, Key = 'IsDataCheck', Value = '" + std::to_string(value) +
                             "' } }");
    }

    static BattleDataCheckManager& Manager() { return BattleDataCheckManager::Instance(); }

    // A Defense ship with 1000 hp, 500 shield, shield recovery 30, room for 2 planes, one
    // turret with equipment 21, planes of level 2 and 4, and a super weapon with its own
    // skill (attribute row 601, sub-skills 602 and 699, which has no row) beside one without.
    std::unique_ptr<AirShipInfo> FullShip(int64_t severSrl) {
        auto ship = Ship(EFactionType::Defense, severSrl);
        ship->MaxHp = 1000;
        ship->MaxShield = 500;
        ship->ShieldRecover = 30;
        ship->MechaNum = 2;
        ship->FortList.emplace_back(Fort(11, 21), 0);
        pb::ProtoPlaneInfo first = Plane(31, 9001);
        first.SetLevel(2);
        pb::ProtoPlaneInfo second = Plane(31, 9002);
        second.SetLevel(4);
        ship->MechaInfos.emplace_back(first, 0);
        ship->MechaInfos.emplace_back(second, 0);
        pb::ProtoSingGirlInfo owned;
        owned.SetSkillId(601);
        owned.subSkillIds() = {602, 699};
        ship->SuperWeaponInfos.push_back(std::make_unique<SuperWeaponInfo>(owned, *ship));
        ship->SuperWeaponInfos.push_back(std::make_unique<SuperWeaponInfo>(pb::ProtoSingGirlInfo{}, *ship));
        return ship;
    }

    pb::C2SBeginCompareData Check(const BattleData& data, std::string_view field = "PVPBattleField") {
        const size_t before = sender->frames.size();
        Manager().InitBattleCheck(Field(field), data);
        EXPECT_EQ(sender->frames.size(), before + 1);
        if (sender->frames.size() == before) return {};
        EXPECT_EQ(sender->frames.back().first, 102460);
        return *protocol::Decode<pb::C2SBeginCompareData>(sender->frames.back().second);
    }

    FakeUnits units;
    std::shared_ptr<CapturingSender> sender = std::make_shared<CapturingSender>();
    LogicServerProxy proxy{sender};
};

TEST_F(BattleDataCheck, EachDefenseShipSendsItsAttributesPlanesAndSkills) {
    BattleData data;
    data.AirShipInfos.push_back(Ship(EFactionType::Attacker, 4001));
    data.AirShipInfos.push_back(FullShip(5001));
    const pb::C2SBeginCompareData sent = Check(data);

    EXPECT_EQ(sent.type(), 1);
    ASSERT_EQ(sent.compareShips().size(), 1u);
    const pb::ProtoCompareShipAttr& ship = sent.compareShips()[0];
    EXPECT_THAT(units.spawnedShips, ElementsAre(Pair(0u, 1001)));
    EXPECT_EQ(ship.shipSrl(), 5001);
    EXPECT_THAT(Values(ship.attrs()),
                ElementsAre(Pair(150, 2000.0f), Pair(250, 1000.0f), Pair(1040, 1.5f), Pair(420, 1.0f), Pair(430, 2.0f),
                            Pair(460, 3.0f), Pair(470, 4.0f), Pair(400, 5.0f), Pair(410, 6.0f), Pair(440, 7.0f),
                            Pair(450, 8.0f), Pair(210, 30.0f)));
    EXPECT_EQ(ship.planeCnt(), 2);
    ASSERT_EQ(ship.planes().size(), 2u);
    const pb::ProtoComparePlane& plane = ship.planes()[0];
    EXPECT_EQ(plane.planeSrl(), 9001);
    EXPECT_EQ(plane.hp(), 200.0f);
    EXPECT_EQ(plane.attack(), 20.0f);
    EXPECT_EQ(plane.reviveTime(), 3000.0f);
    EXPECT_THAT(Values(plane.skills()), ElementsAre(SkillValues{71, 2, 701, 1700, 0, 0, 7, 0}));
    EXPECT_EQ(ship.planes()[1].planeSrl(), 9002);
    EXPECT_EQ(ship.planes()[1].hp(), 400.0f);
    EXPECT_THAT(Values(ship.shipSkills()),
                ElementsAre(SkillValues{61, 0, 501, 1100, 10, 20, 30, 40}, SkillValues{62, 0, 502, 1200, 11, 0, 0, 0},
                            SkillValues{65, 0, 505, 1500, 15, 0, 0, 0}));
    EXPECT_THAT(Values(ship.superWeaponSkills()),
                ElementsAre(SkillValues{63, 3, 601, 1300, 0, 63, 0, 0}, SkillValues{64, 3, 602, 1400, 0, 64, 0, 0}));
}

TEST_F(BattleDataCheck, GalaxyFieldsSendType2AndOthersType1) {
    const std::pair<std::string_view, int32_t> cases[] = {
        {"GalaxyFastFreedomBattleField", 2}, {"GalaxyFastFreeReplayBattle", 2},
        {"GalaxyFastBattleField", 2},        {"GalaxyReplayBattleField", 2},
        {"GalaxyPVEBattleField", 2},         {"GalaxyPVPBattleField", 2},
        {"GalaxyFreedomBattleField", 2},     {"PVPBattleField", 1},
        {"MainLevelBattleField", 1},         {"MultiPersonBattleFiled", 1},
    };
    const BattleData noDefenseShip;
    for (const auto& [field, type] : cases) {
        const pb::C2SBeginCompareData sent = Check(noDefenseShip, field);
        EXPECT_EQ(sent.type(), type) << field;
        EXPECT_THAT(sent.compareShips(), IsEmpty()) << field;
    }
}

TEST_F(BattleDataCheck, SwitchedOffItNeitherSendsNorTouchesTheLastComparison) {
    BattleData first;
    first.AirShipInfos.push_back(FullShip(5001));
    Check(first);
    SetDataCheck(0);
    BattleData second;
    second.AirShipInfos.push_back(FullShip(6001));
    Manager().InitBattleCheck(Field("PVPBattleField"), second);

    EXPECT_EQ(sender->frames.size(), 1u);
    ASSERT_NE(Manager().InitCompareData(), nullptr);
    EXPECT_EQ(Manager().InitCompareData()->m_AllCompareData.Count(), 1);
    EXPECT_TRUE(Manager().InitCompareData()->m_AllCompareData.ContainsKey(5001));
}

TEST_F(BattleDataCheck, EveryRecordGoesBackToItsPoolWhenRebuiltOrReset) {
    BattleData data;
    data.AirShipInfos.push_back(FullShip(5001));
    Check(data);
    // The ship data and its attributes stay with the record; plane attributes go back at once.
    EXPECT_EQ(units.live.count, 2);
    Check(data);
    EXPECT_EQ(units.live.count, 2);
    Manager().Clear();
    EXPECT_EQ(units.live.count, 0);
    EXPECT_EQ(Manager().InitCompareData(), nullptr);

    const pb::C2SBeginCompareData again = Check(data);
    EXPECT_EQ(again.compareShips().size(), 1u);
}

TEST_F(BattleDataCheck, RepeatedSerialsAreComparedOnce) {
    BattleData data;
    data.AirShipInfos.push_back(FullShip(5001));
    data.AirShipInfos.push_back(FullShip(5001));
    data.AirShipInfos[0]->MechaInfos.push_back(data.AirShipInfos[0]->MechaInfos[0]);
    const pb::C2SBeginCompareData sent = Check(data);

    ASSERT_EQ(sent.compareShips().size(), 1u);
    EXPECT_EQ(sent.compareShips()[0].planes().size(), 2u);
    EXPECT_TRUE(Logged(engine::LogType::Error, "server serial 5001"));
    EXPECT_TRUE(Logged(engine::LogType::Error, "plane 9001 twice"));
    EXPECT_EQ(units.live.count, 2);
}

TEST_F(BattleDataCheck, AShipWhoseValuesFailIsLeftOutAndItsRecordsGoBackToTheirPools) {
    BattleData data;
    data.AirShipInfos.push_back(FullShip(5001));
    data.AirShipInfos.push_back(FullShip(5002));
    units.failingAttrsCall = 0;
    const pb::C2SBeginCompareData sent = Check(data);

    ASSERT_EQ(sent.compareShips().size(), 1u);
    EXPECT_EQ(sent.compareShips()[0].shipSrl(), 5002);
    EXPECT_TRUE(Logged(engine::LogType::Error, "ship 5001 is not compared, its values failed: no attributes"));
    EXPECT_EQ(units.live.count, 2) << "only the compared ship's data and attributes are out";
    Manager().Clear();
    EXPECT_EQ(units.live.count, 0);
}

TEST_F(BattleDataCheck, AShipWithoutPlanesOrRowsSendsEmptyListsAndZeros) {
    BattleData data;
    auto ship = Ship(EFactionType::Defense, 5001);
    ship->FortList.emplace_back(Fort(11, 22), 0);
    data.AirShipInfos.push_back(std::move(ship));
    const pb::C2SBeginCompareData sent = Check(data);

    ASSERT_EQ(sent.compareShips().size(), 1u);
    const pb::ProtoCompareShipAttr& compared = sent.compareShips()[0];
    EXPECT_THAT(Values(compared.shipSkills()), ElementsAre(SkillValues{66, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(compared.planeCnt(), 0);
    EXPECT_THAT(compared.planes(), IsEmpty());
    EXPECT_THAT(compared.superWeaponSkills(), IsEmpty());
    EXPECT_TRUE(Logged(engine::LogType::Error, "CSVSkillConfig_N has no row 66"));
    EXPECT_TRUE(Logged(engine::LogType::Error, "no row of skill 66 level 0"));
}

TEST_F(BattleDataCheck, WithoutTheBattleUnitsNothingIsComparedOrSent) {
    Manager().SetBattleCheckUnits(nullptr);
    BattleData data;
    data.AirShipInfos.push_back(FullShip(5001));
    Manager().InitBattleCheck(Field("PVPBattleField"), data);
    EXPECT_TRUE(sender->frames.empty());
    EXPECT_TRUE(Logged(engine::LogType::Error, "no battle units"));
}

TEST_F(BattleDataCheck, PlanesAreEqualByTheirFourValuesAlone) {
    auto& pools = BrennoAsset::ObjectPoolManager::Instance();
    auto* a = pools.SpawnClass<BattleDataCheckManager::ComparePlane>();
    auto* b = pools.SpawnClass<BattleDataCheckManager::ComparePlane>();
    a->m_PlaneSrl = b->m_PlaneSrl = 9001;
    a->m_Hp = 200;
    b->m_Hp = 200;
    a->m_Attack = b->m_Attack = 20;
    b->EquipSkills.Add(BattleDataCheckManager::CompareBattleSkill::Spawn(71, 2));
    EXPECT_TRUE(*a == *b);
    EXPECT_EQ(a->GetHashCode(), b->GetHashCode());
    b->m_Hp = 201;
    EXPECT_FALSE(*a == *b);
    pools.DespawnClass(a);
    pools.DespawnClass(b);
}

}  // namespace
}  // namespace game::testing
