#pragma once

// What the lower layers ask the galaxy world, answered by the client's own wiring: the
// scene cameras' world with the layer seams of app/ installed, galaxy 5 on map 5, passive
// skills 201 (mining) and 202 (view), proxies that keep every request, and the road into
// galaxy 5 with the own fleet of one ship. The bodies are in ClientGalaxyAnswersFixture.cpp
// (set-up, tear-down), ClientGalaxyAnswersRows.cpp (the design rows) and
// ClientGalaxyAnswersRoad.cpp (the galaxy manager and the road).

#include <cstdint>
#include <memory>

#include "platform/lua/State.h"
#include "tests/battle/view/CameraSceneFixture.h"
#include "tests/support/RequestLog.h"

namespace game {
class BattleServerProxy;
class GalaxyFleetMain;
class GalaxyManager;
class GalaxyRoom;
class LogicServerProxy;
}  // namespace game

namespace game::testing {

constexpr int64_t kOwnPlayer = 7;
// Passive skills: 201 adds 2 mining attempts a level (buff 12), 202 sets the view value
// to 20 a level (buff 113).
constexpr int32_t kMiningSkill = 201;
constexpr int32_t kViewSkill = 202;

class ClientGalaxyAnswersTest : public CameraSceneTest {
protected:
    // Out of line, so that the members and the bases are made and destroyed by code
    // compiled once, not in every test's file.
    ClientGalaxyAnswersTest();
    ~ClientGalaxyAnswersTest() override;
    void SetUp() override;
    void TearDown() override;

    static GalaxyManager& Manager();
    static GalaxyRoom& Room();
    static GalaxyFleetMain* OwnFleet();

    // The road into galaxy 5 with the own fleet of one ship.
    void EnterGalaxy5();

    // How many requests of the message's kind went to the battle server (the test includes
    // the message's header).
    template <class Message>
    int Sent() const {
        int count = 0;
        for (const auto& [code, body] : battleRequests->requests) count += code == Message::Info().command ? 1 : 0;
        return count;
    }

    std::shared_ptr<battletest::RequestLog> logicRequests = std::make_shared<battletest::RequestLog>();
    std::shared_ptr<battletest::RequestLog> battleRequests = std::make_shared<battletest::RequestLog>();
    std::unique_ptr<LogicServerProxy> logic;
    std::unique_ptr<BattleServerProxy> battle;
    lua::State lua;

private:
    // Galaxy 5 on map 5, the ship, the passive skills and the global parameters.
    void LoadGalaxyRows();
};

}  // namespace game::testing
