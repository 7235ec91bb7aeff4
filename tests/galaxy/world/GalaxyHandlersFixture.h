#pragma once

// The galaxy handlers' tests: the galaxy world's fixture with galaxy 5 entered, the battle
// server's galaxy handlers on a battle road that records each step, and mine rows 40 (a
// full battle, type 4) and 41 (a fast fight).

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "galaxy/world/GalaxyBattleServerHandlers.h"
#include "network/BusyMask.h"
#include "tests/galaxy/world/GalaxyWorldFixture.h"

namespace game::testing {

// Records each step as a word: pause, close, leave, dispose, hide, convert, then the start
// ("friend <from>", "freedom <sub-type>", "fast <sub-type>"), the back data ("back <start
// player>" or "back none"), "common dispose" and "fast result".
class RecordingRoad final : public IGalaxyBattleRoad {
public:
    void PauseGalaxy() override { steps.push_back("pause"); }
    void CloseScreens() override { steps.push_back("close"); }
    void LeaveGalaxyScene() override { steps.push_back("leave"); }
    void DisposeBattle() override { steps.push_back("dispose"); }
    void HideLuaScreen() override { steps.push_back("hide"); }
    std::shared_ptr<BattleData> Convert(const Converter&) override {
        steps.push_back("convert");
        return std::make_shared<BattleData>();
    }
    void StartFriendFight(std::shared_ptr<BattleData>, int64_t fromPlayerId) override {
        steps.push_back("friend " + std::to_string(fromPlayerId));
    }
    void StartFreedom(std::shared_ptr<BattleData>, EFreedomSubType subType) override {
        steps.push_back("freedom " + std::to_string(static_cast<int32_t>(subType)));
    }
    void StartFastFight(std::shared_ptr<BattleData>, EFreedomSubType subType) override {
        steps.push_back("fast " + std::to_string(static_cast<int32_t>(subType)));
    }
    void SetBackData(std::shared_ptr<BattleData> data) override {
        steps.push_back(data ? "back " + std::to_string(data->startPlayerID) : "back none");
    }
    void CommonDisposeBattle() override { steps.push_back("common dispose"); }
    void OpenFastFightResult(std::shared_ptr<pb::S2CChallengeMonsterMineResult> result) override {
        steps.push_back("fast result");
        fastResult = std::move(result);
    }

    std::vector<std::string> steps;
    std::shared_ptr<pb::S2CChallengeMonsterMineResult> fastResult;
};

struct CountingBusyMask final : IBusyMask {
    void SetShowBusy() override {}
    void SetHideBusy() override { ++hidden; }
    int hidden = 0;
};

class GalaxyHandlersTest : public GalaxyWorldTest {
protected:
    void SetUp() override;
    void TearDown() override;

    GalaxyBattleServerHandlers handlers;
    RecordingRoad road;
    CountingBusyMask busy;
};

}  // namespace game::testing
