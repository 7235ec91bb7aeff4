#pragma once

#include <map>

// The galaxy screens' tests: the battle screens' fixture (Lua texts and toasts, design
// rows, frames), a galaxy mode the test sets field by field, fleets and ships as plain
// records, a scene camera that maps one map unit to ten pixels with the own ship's
// start (0, 0) at the centre of an 800 x 600 screen, and a proxy that keeps requests.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "network/BattleServerProxy.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Screen.h"
#include "tests/support/RequestLog.h"
#include "tests/ui_battle/BattleScreenFixture.h"
#include "tests/ui_battle/PartTree.h"
#include "ui/galaxy/GalaxyHudServices.h"

namespace galaxyhudtest {

using engine::Vector2;
using uibattletest::BuildPartTree;

struct FakeShip final : game::IHudShip {
    std::int64_t uid = 0;
    Vector2 pos;
    engine::Quaternion rotation = engine::Quaternion::identity();
    std::shared_ptr<game::pb::ProtoFighterInfo> data = std::make_shared<game::pb::ProtoFighterInfo>();
    bool own = false;

    std::int64_t UID() const override { return uid; }
    Vector2 Pos() const override { return pos; }
    engine::Quaternion Rotation() const override { return rotation; }
    const game::pb::ProtoFighterInfo* Data() const override { return data.get(); }
    bool IsOwnMainShip() const override { return own; }
};

struct FakeFleet final : game::IHudFleet {
    FakeShip ship;
    float circle = 1.0f;
    game::IHudShip* Main() const override { return const_cast<FakeShip*>(&ship); }
    float TotalCircleSize() const override { return circle; }
};

struct FakeHudWorld final : game::IGalaxyHudWorld {
    bool on = true;
    bool paused = false;
    game::CSV::CSVGalaxyConfig::Ptr conf;
    game::IHudShip* ownShip = nullptr;
    std::vector<std::pair<std::int64_t, game::IHudFleet*>> fleets;
    // What the fleets of events 82-85 are seen as.
    std::map<const game::GalaxyFleet*, game::IHudFleet*> views;
    game::HudRoomObjects objects;
    std::vector<game::SunMonster*> bosses;
    std::int32_t galaxyId = 0;
    std::int32_t sunId = 0;
    float hideMipMap = 0.0f;
    std::int64_t leader = 0;
    bool followers = false;
    std::string findPathTarget;
    game::EGalaxySceneType scene = game::EGalaxySceneType::Galaxy;
    engine::Camera* camera = nullptr;
    std::vector<std::string> calls;

    bool RoomIsOn() const override { return on; }
    bool RoomIsPaused() const override { return paused; }
    game::CSV::CSVGalaxyConfig::Ptr RoomConf() const override { return conf; }
    game::IHudShip* OwnShip() const override { return ownShip; }
    bool HasFleets() const override { return true; }
    std::vector<std::pair<std::int64_t, game::IHudFleet*>> Fleets() const override { return fleets; }
    game::IHudFleet* HudFleetOf(const game::GalaxyFleet* fleet) const override {
        auto found = views.find(fleet);
        return found != views.end() ? found->second : nullptr;
    }
    game::HudRoomObjects RoomObjects() const override { return objects; }
    std::vector<game::SunMonster*> BossMonsters() const override { return bosses; }
    std::int32_t CurGalaxyId() const override { return galaxyId; }
    std::int32_t CurSunId() const override { return sunId; }
    float HideMipMapValue() const override { return hideMipMap; }
    void ShowFindPath() override {
        if (!findPathTarget.empty())
            game::GameEventCenter::Instance().Post(game::GameEventID::RunFindPath, findPathTarget);
    }
    std::int64_t LeaderPlayerId() const override { return leader; }
    bool HasFollowers() const override { return followers; }
    std::string TransportToGalaxy(std::int32_t galaxy, std::int64_t, std::int32_t, bool skip) override {
        calls.push_back("TransportToGalaxy(" + std::to_string(galaxy) + ", " + (skip ? "true" : "false") + ")");
        return {};
    }
    game::EGalaxySceneType SceneType() const override { return scene; }
    engine::Camera* MapCamera() const override { return camera; }
};

class GalaxyHudTest : public uibattletest::BattleScreenTest {
protected:
    static constexpr float kFrame = 0.25f;

    // Out of line, so that the members and the bases are made and destroyed by code
    // compiled once, not in every test's file.
    GalaxyHudTest();
    ~GalaxyHudTest() override;
    void SetUp() override;
    void TearDown() override;

    // Own fleet (player kOwnPlayer) at `pos`, as the room's own main ship.
    FakeFleet& OwnFleet(Vector2 pos);
    std::vector<std::string> Toasts();

    static void SetText(const std::string& key, const std::string& text);

    static engine::Vector3 LocalOf(engine::Transform* node) { return node->localPosition(); }

    FakeHudWorld world;
    FakeFleet ownFleet;
    engine::Camera* camera = nullptr;
    std::shared_ptr<game::battletest::RequestLog> sent = std::make_shared<game::battletest::RequestLog>();
    game::BattleServerProxy proxy{sent};
};

}  // namespace galaxyhudtest
