#pragma once

// The galaxy information pop's and the universe panel's tests: the star-port screens'
// fixture (language texts "T:" and the key, recorded toasts, a recording battle proxy)
// with a recording logic proxy, a HUD world and a universe-screens world the test fills
// and that record what they are asked, a settable local clock and logic-server clock.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "core/pool/IServerClock.h"
#include "core/util/DateTime.h"
#include "network/LogicServerProxy.h"
#include "tests/ui_galaxy/StarPortScreensFixture.h"
#include "ui/galaxy/GalaxyHudServices.h"
#include "ui/galaxy/UniverseScreensServices.h"

namespace game::testing {

// A ship at a place and angle the test sets, the angle being in degrees about the z axis. It has
// no fighter record, so Data gives null.
class FakeHudShip final : public IHudShip {
public:
    std::int64_t UID() const override { return uid; }
    engine::Vector2 Pos() const override { return pos; }
    engine::Quaternion Rotation() const override { return engine::Quaternion::Euler(0.0f, 0.0f, angle); }
    const pb::ProtoFighterInfo* Data() const override { return nullptr; }
    std::int64_t uid = 0;
    engine::Vector2 pos;
    float angle = 0.0f;
};

class FakeScreensHud final : public IGalaxyHudWorld {
public:
    CSV::CSVGalaxyConfig::Ptr RoomConf() const override { return roomConf; }
    // The method is const but the interface wants a pointer that is not, hence the cast. Until
    // hasShip is set the caller gets null, whatever ship holds.
    IHudShip* OwnShip() const override { return hasShip ? const_cast<FakeHudShip*>(&ship) : nullptr; }
    HudRoomObjects RoomObjects() const override { return objects; }
    std::int64_t LeaderPlayerId() const override { return leader; }
    void ReqExitRoom2Universal() override { asked.push_back("ReqExitRoom2Universal"); }
    bool CheckDeviceLandscape() const override { return landscape; }
    std::int32_t CurrTaskId() const override { return taskId; }
    void SendTaskBattle() override { asked.push_back("SendTaskBattle"); }

    CSV::CSVGalaxyConfig::Ptr roomConf;
    FakeHudShip ship;
    bool hasShip = false;
    HudRoomObjects objects;
    std::int64_t leader = 0;
    bool landscape = false;
    std::int32_t taskId = -1;
    mutable std::vector<std::string> asked;
};

// Answers queries from its fields and writes movement and camera requests to asked. Changes to the
// marks act on the list itself and leave no entry there.
class FakeUniverseWorld final : public IUniverseScreensWorld {
public:
    std::vector<std::shared_ptr<pb::ProtoGalaxyDoorInfo>> DoorsOf(std::int32_t galaxyId) const override {
        // Doors belong to one galaxy at a time; asking for a different id gives an empty list.
        return galaxyId == doorsGalaxy ? doors : std::vector<std::shared_ptr<pb::ProtoGalaxyDoorInfo>>{};
    }
    CSV::CSVGalaxyBuffConfig::Ptr GalaxyBuffConfig() const override { return buff; }
    std::vector<std::int32_t> GalaxyMarkList() const override { return marks; }
    void AddGalaxyMark(std::int32_t id) override {
        // A mark already present is not added twice, and new ones go to the end, so the list keeps
        // the order of adding.
        if (std::find(marks.begin(), marks.end(), id) == marks.end()) marks.push_back(id);
    }
    void RemoveGalaxyMark(std::int32_t id) override {
        // Removing an id that is not in the list changes nothing.
        marks.erase(std::remove(marks.begin(), marks.end(), id), marks.end());
    }
    void GotoPortal(std::int32_t id) override { Ask("GotoPortal({0})", id); }
    void GotoPort(std::int32_t id, std::int32_t galaxy) override { Ask("GotoPort({0}, {1})", id, galaxy); }
    void GotoGensGalaxyPort(std::int64_t srl) override { Ask("GotoGensGalaxyPort({0})", srl); }
    void GotoSun(std::int32_t id) override { Ask("GotoSun({0})", id); }
    void GotoPlanet(std::int64_t srl) override { Ask("GotoPlanet({0})", srl); }
    void GotoMine(std::int32_t id, std::int32_t galaxy) override { Ask("GotoMine({0}, {1})", id, galaxy); }
    void GotoPlayerPort(std::int64_t srl) override { Ask("GotoPlayerPort({0})", srl); }
    void SetAutoRunto(std::int32_t galaxy, engine::Vector2 at) override {
        Ask("SetAutoRunto({0}, {1}, {2})", galaxy, at.x, at.y);
    }
    void ReqEnterRoomFromUniversal() override { asked.push_back("ReqEnterRoomFromUniversal"); }
    void ReqEnterRoom(std::int32_t galaxy, std::int64_t gens, std::int32_t port, std::int32_t sun, bool skip) override {
        Ask("ReqEnterRoom({0}, {1}, {2}, {3}, {4})", galaxy, gens, port, sun, skip);
    }
    void SetUniverseCameraSize(float size) override { Ask("SetUniverseCameraSize({0})", size); }
    void CameraAniMove(float x, float y) override { Ask("CameraAniMove({0}, {1})", x, y); }
    engine::GameObject* CurrentGalaxyNode() const override { return node; }
    void UniversalLocate() override { asked.push_back("UniversalLocate"); }

    // The format arrives as a parameter, so fmt cannot check it while compiling and needs
    // fmt::runtime; placeholders without a matching argument throw when the request is made. Whole
    // floats print without decimals: a size of 30.0f becomes "SetUniverseCameraSize(30)".
    template <class... Args>
    void Ask(const char* format, const Args&... args) {
        asked.push_back(fmt::format(fmt::runtime(format), args...));
    }
    // Hands over the requests and leaves the list empty, so each check sees only what came since
    // the last one. The HUD's asked has no such call and keeps growing through a test.
    std::vector<std::string> Take() { return std::exchange(asked, {}); }

    std::int32_t doorsGalaxy = 0;
    std::vector<std::shared_ptr<pb::ProtoGalaxyDoorInfo>> doors;
    CSV::CSVGalaxyBuffConfig::Ptr buff;
    std::vector<std::int32_t> marks;
    engine::GameObject* node = nullptr;
    std::vector<std::string> asked;
};

// Time stands still here until the test changes now.
class FixedServerClock final : public IServerClock {
public:
    std::int64_t GetServerTime() const override { return now; }
    std::int64_t now = 0;
};

class UniverseScreensTest : public StarPortScreensTest {
protected:
    UniverseScreensTest();
    ~UniverseScreensTest() override;
    void SetUp() override;
    void TearDown() override;

    static LocalDateTime LocalNow() { return s_Local; }
    // Static because the clock source is a plain function with no fixture to reach. SetUp does not
    // reset it, so a value set by one test stays for later ones in the same program.
    static inline LocalDateTime s_Local{2026, 12, 28, 12, 0, 0, 0};

    // Must stay above logicProxy: members are initialised in the order they are declared, and the
    // proxy takes this log when it is made.
    std::shared_ptr<battletest::RequestLog> logicSent = std::make_shared<battletest::RequestLog>();
    LogicServerProxy logicProxy{logicSent};
    FakeScreensHud hud;
    FakeUniverseWorld universe;
    FixedServerClock serverClock;
};

}  // namespace game::testing
