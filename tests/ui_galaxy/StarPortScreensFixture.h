#pragma once

// The star-port screens' tests: the galaxy objects' fixture (fresh engine, design rows,
// sprite loads, a galaxy mode with a chosen bag capacity) with a Lua main whose
// language texts are "T:" and the key or id and whose toasts are recorded, a recording
// battle-server proxy, the own fighter record, a star-port world the test fills, and
// screens built from node paths.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "network/BattleServerProxy.h"
#include "tests/galaxy/objects/GalaxyObjectsFixture.h"
#include "tests/support/RequestLog.h"
#include "ui/galaxy/IStarPortScreensWorld.h"

namespace luatest {
class MemoryScripts;
}

namespace game::testing {

class FakeStarPortWorld final : public UI::IStarPortScreensWorld {
public:
    const pb::ProtoStarPortInfo* RoomPortRecord(std::int32_t portId) const override {
        auto found = ports.find(portId);
        return found != ports.end() ? &found->second : nullptr;
    }
    std::int32_t CurrTaskId() const override { return taskId; }
    std::map<std::int32_t, pb::ProtoStarPortInfo> ports;
    std::int32_t taskId = -1;
};

class StarPortScreensTest : public GalaxyObjectsTest {
protected:
    // Out of line, so that the members and the bases are made and destroyed by code
    // compiled once, not in every test's file.
    StarPortScreensTest();
    ~StarPortScreensTest() override;
    void SetUp() override;
    void TearDown() override;

    // The toasts since the last call, joined by ",".
    std::string Toasts();
    void Hold(std::int32_t itemId, std::int64_t amount);
    void Carry(std::int32_t itemId, std::int32_t cnt, std::int32_t load, bool unlock = true);
    // A port of StarPortInfos with its tax rate and goods {shop row, left, price, change}.
    pb::ProtoStarPortInfo& AddPort(std::int32_t id, std::int32_t taxRate,
                                   const std::vector<std::vector<std::int32_t>>& goods = {});

    static std::string TextAt(engine::Transform* root, const std::string& path);
    static bool ShownAt(engine::Transform* root, const std::string& path);

    static constexpr std::int64_t kOwnPlayer = 7;
    std::unique_ptr<luatest::MemoryScripts> scripts;
    std::shared_ptr<battletest::RequestLog> sent = std::make_shared<battletest::RequestLog>();
    BattleServerProxy proxy{sent};
    FakeStarPortWorld starPorts;
    std::shared_ptr<pb::ProtoFighterInfo> own;
};

}  // namespace game::testing
