/*
 * Gives a test a running script side and small builders for ships, turrets and planes. SetUp
 * starts the engine, then hands the script manager a loader that knows a single script, and only
 * then initialises it and starts the game. The loader is a member of the fixture while the manager
 * is a shared instance, so TearDown detaches it before the base class tears down.
 */
#include "tests/battle/check/BattleCheckFixture.h"

#include "core/lua/LuaScriptManager.h"

namespace game::testing {

std::optional<std::vector<std::uint8_t>> BattleCheckTest::Scripts::GetLuaByte(const std::string& name) {
    if (name != "main") return std::nullopt;
    // lang(601) returns "L601", so a test can tell from a text which id was asked for.
    const std::string main = "function lang(id) return 'L' .. id end";
    return std::vector<std::uint8_t>(main.begin(), main.end());
}

void BattleCheckTest::SetUp() {
    EngineTest::SetUp();
    LuaScriptManager& scripts = LuaScriptManager::Instance();
    scripts.SetScriptLoader(&m_Scripts);
    scripts.Init();
    scripts.StartGame();
}

void BattleCheckTest::TearDown() {
    LuaScriptManager::Instance().SetScriptLoader(nullptr);
    EngineTest::TearDown();
}

// Both conditions must hold for one line; the same text at another level does not count.
bool BattleCheckTest::Logged(engine::LogType type, const std::string& part) const {
    for (const LogCapture::Line& line : log->Lines()) {
        if (line.type == type && line.message.find(part) != std::string::npos) return true;
    }
    return false;
}

std::unique_ptr<AirShipInfo> BattleCheckTest::Ship(EFactionType faction, int64_t severSrl, uint32_t srl,
                                                   int64_t playerId) {
    auto ship = std::make_unique<AirShipInfo>();
    ship->FactionType = faction;
    ship->ShipSeverSrl = severSrl;
    ship->Srl = srl;
    ship->PlayerId = playerId;
    // The same ship id for every ship; tests tell ships apart by their serials.
    ship->ShipID = 1001;
    return ship;
}

pb::ProtoFortInfo BattleCheckTest::Fort(int32_t fortId, int32_t equipId) {
    pb::ProtoFortInfo fort;
    fort.SetFortId(fortId);
    fort.MutableEquipInfo().SetEquipId(equipId);
    return fort;
}

pb::ProtoPlaneInfo BattleCheckTest::Plane(int32_t planeId, int64_t planeSrl) {
    pb::ProtoPlaneInfo plane;
    plane.SetPlaneId(planeId);
    plane.SetPlaneSrl(planeSrl);
    return plane;
}

}  // namespace game::testing
