/*
 * Runs the data check against fakes and gives back the frame it sends as a decoded message.
 * Records come from object pools; each raises a shared counter when taken and lowers it when
 * cleared, so a count of zero means that all were returned. SetUp loads the rows before it
 * attaches the units and the proxy to the shared manager, and TearDown clears the manager before
 * detaching them. The Values functions flatten messages into arrays and pairs that can be compared
 * directly.
 */
#include "tests/battle/check/BattleDataCheckFixture.h"

#include <stdexcept>

#include "battle/core/AirShipInfo.h"
#include "battle/core/BattleAttrDataBase.h"
#include "battle/core/BattleData.h"
#include "core/pool/ObjectPoolManager.h"
#include "network/LogicServerProxy.h"
#include "protocol/Codec.h"
#include "protocol/messages/chapter.pb.h"

namespace game::testing {
namespace {

struct FakeShipData final : ICompareShipData {
    int32_t MaxHp() const override { return maxHp; }
    int32_t MaxShield() const override { return maxShield; }
    float MoveAccelerate() const override { return 1.5f; }
    void Clear() override {
        // The pointer is dropped after the first Clear, so a second one does not lower the count
        // again.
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
        // The base class holds the resistance and damage fields, so its own Clear has to run as
        // well.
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
    // Clear leaves the level as it is; SpawnPlaneAttrData sets it on every take, so a reused
    // record does not show an old one.
    int32_t level = 0;
};

}  // namespace

template <class T>
T* FakeUnits::Take() {
    T* record = BrennoAsset::ObjectPoolManager::Instance().SpawnClass<T>();
    // Linking and counting belong together, because Clear lowers the count only for a linked
    // record.
    record->live = &live;
    ++live.count;
    return record;
}

ICompareShipData* FakeUnits::SpawnMotherShipData(uint32_t srl, int32_t shipId, const AirShipInfo& info) {
    spawnedShips.emplace_back(srl, shipId);
    auto* ship = Take<FakeShipData>();
    // Doubling makes the source of a value visible: the 1000 hp of FullShip become 2000 here.
    ship->maxHp = info.MaxHp * 2;
    ship->maxShield = info.MaxShield * 2;
    return ship;
}

BattleAttrDataBase* FakeUnits::SpawnShipBattleAttrData(const ICompareShipData&) {
    // The counter is compared before it is raised, so a failing call of 1 lets the first call pass
    // and stops the second. Throwing comes before Take, so the failed call leaves no record
    // counted.
    if (attrsCalls++ == failingAttrsCall) throw std::runtime_error("no attributes for this ship");
    auto* attrs = Take<FakeShipAttrs>();
    attrs->m_AntiDamageDeepen = {1, 2, 3, 4};
    attrs->m_DamageDeepen = {5, 6, 7, 8};
    return attrs;
}

IComparePlaneAttrData* FakeUnits::SpawnPlaneAttrData(const MechaInfo& mecha, const ICompareShipData&) {
    auto* plane = Take<FakePlaneAttrs>();
    plane->level = mecha.Level();
    return plane;
}

void CapturingSender::Send(int32_t code, std::span<const uint8_t> body) {
    // The span does not own its bytes, so they are copied to outlast the call.
    frames.emplace_back(code, std::vector(body.begin(), body.end()));
}

// Only a view of the name is kept, so the text must outlive the field.
Field::Field(std::string_view typeName) : name(typeName) {}

std::string_view Field::BattleFieldTypeName() const { return name; }

SkillValues Values(const pb::ProtoCompareBattleSkill& skill) {
    // The order of these eight values is the order expected arrays have to follow.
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

// The sender is declared before the proxy and therefore already exists when the proxy is built.
BattleDataCheck::BattleDataCheck() : m_Proxy(std::make_unique<LogicServerProxy>(sender)) {}
// Defined here, where LogicServerProxy is a complete type, as its unique_ptr needs for deletion.
BattleDataCheck::~BattleDataCheck() = default;

void BattleDataCheck::SetUp() {
    BattleCheckTest::SetUp();
    SetDataCheck(1);
    LoadRows();
    Manager().SetBattleCheckUnits(&units);
    Manager().SetLogicServerProxy(m_Proxy.get());
}

void BattleDataCheck::TearDown() {
    // Comes first, while the units and the proxy are still attached.
    Manager().Clear();
    Manager().SetBattleCheckUnits(nullptr);
    Manager().SetLogicServerProxy(nullptr);
    BattleCheckTest::TearDown();
}

BattleDataCheckManager& BattleDataCheck::Manager() { return BattleDataCheckManager::Instance(); }

std::unique_ptr<AirShipInfo> BattleDataCheck::FullShip(int64_t severSrl) {
    auto ship = Ship(EFactionType::Defense, severSrl);
    ship->MaxHp = 1000;
    ship->MaxShield = 500;
    ship->ShieldRecover = 30;
    ship->MechaNum = 2;
    ship->FortList.emplace_back(Fort(11, 21), 0);
    // Both planes share the id 31; serial and level keep them apart.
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
    // Built from an empty record, so no skill id is set.
    ship->SuperWeaponInfos.push_back(std::make_unique<SuperWeaponInfo>(pb::ProtoSingGirlInfo{}, *ship));
    return ship;
}

pb::C2SBeginCompareData BattleDataCheck::Check(const BattleData& data, std::string_view field) {
    const size_t before = sender->frames.size();
    Manager().InitBattleCheck(Field(field), data);
    // A non-fatal check, since a fatal one cannot be used in a function that returns a value. The
    // next line then returns an empty message instead of reading a frame that is not there.
    EXPECT_EQ(sender->frames.size(), before + 1);
    if (sender->frames.size() == before) return {};
    EXPECT_EQ(sender->frames.back().first, 102460);
    return *protocol::Decode<pb::C2SBeginCompareData>(sender->frames.back().second);
}

}  // namespace game::testing
