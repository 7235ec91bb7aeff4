#pragma once

// The data check over fake battle units whose records count themselves until their pools
// clear them, a logic server whose frames are kept, and the turret, equipment, skill and
// plane rows of the ships it compares.

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "battle/core/BattleDataCheckManager.h"
#include "battle/core/IBattleCheckUnits.h"
#include "network/IPacketSender.h"
#include "tests/battle/check/BattleCheckFixture.h"

namespace game {
class BattleData;
}  // namespace game

namespace game::pb {
class C2SBeginCompareData;
class PBAttrValue;
class ProtoCompareBattleSkill;
}  // namespace game::pb

namespace game::testing {

// Every record the fake units hand out counts itself until it is cleared by its pool.
struct Live {
    int count = 0;
};

// Ships count twice their design hit points and shield; the resistances are 1 to 4 and the
// damage increases 5 to 8; planes have their level times 100 hp and times 10 attack.
struct FakeUnits final : IBattleCheckUnits {
    ICompareShipData* SpawnMotherShipData(uint32_t srl, int32_t shipId, const AirShipInfo& info) override;
    BattleAttrDataBase* SpawnShipBattleAttrData(const ICompareShipData&) override;
    IComparePlaneAttrData* SpawnPlaneAttrData(const MechaInfo& mecha, const ICompareShipData&) override;

    Live live;
    std::vector<std::pair<uint32_t, int32_t>> spawnedShips;
    // The call of SpawnShipBattleAttrData (counted from 0) that throws; -1 for none.
    int failingAttrsCall = -1;
    int attrsCalls = 0;

private:
    template <class T>
    T* Take();
};

struct CapturingSender final : IPacketSender {
    void Send(int32_t code, std::span<const uint8_t> body) override;
    std::vector<std::pair<int32_t, std::vector<uint8_t>>> frames;
};

struct Field final : IBattleCheckField {
    explicit Field(std::string_view typeName);
    std::string_view BattleFieldTypeName() const override;
    std::string_view name;
};

using SkillValues = std::array<int32_t, 8>;

SkillValues Values(const pb::ProtoCompareBattleSkill& skill);
std::vector<SkillValues> Values(const std::vector<pb::ProtoCompareBattleSkill>& skills);
std::vector<std::pair<int32_t, float>> Values(const std::vector<pb::PBAttrValue>& attrs);

class BattleDataCheck : public BattleCheckTest {
protected:
    BattleDataCheck();
    ~BattleDataCheck() override;
    void SetUp() override;
    void TearDown() override;

    // "IsDataCheck" set to `value`.
    void SetDataCheck(int value);

    static BattleDataCheckManager& Manager();

    // A Defense ship with 1000 hp, 500 shield, shield recovery 30, room for 2 planes, one
    // turret with equipment 21, planes of level 2 and 4, and a super weapon with its own
    // skill (attribute row 601, sub-skills 602 and 699, which has no row) beside one without.
    std::unique_ptr<AirShipInfo> FullShip(int64_t severSrl);

    pb::C2SBeginCompareData Check(const BattleData& data, std::string_view field = "PVPBattleField");

    FakeUnits units;
    std::shared_ptr<CapturingSender> sender = std::make_shared<CapturingSender>();

private:
    // The turret, equipment, skill, skill attribute and plane rows of the ships compared.
    void LoadRows();

    std::unique_ptr<LogicServerProxy> m_Proxy;
};

}  // namespace game::testing
