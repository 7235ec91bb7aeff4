#pragma once

// The fixture of the battle tests: a fresh engine, the battle manager with the kit's
// layers (KitParts.h) and the design rows of ScriptedBattle.h, and a driver that starts a
// battle of scripted data and feeds it 120 ms frames, one logic step each. The signed-in
// player is OWN_PLAYER.

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/core/AirShipBattleMgr.h"
#include "battle/units/AirShipBase.h"
#include "config/tables/CSVAirShipConfig.h"
#include "config/tables/CSVAssetConfig.h"
#include "config/tables/CSVMapConfig.h"
#include "config/tables/CSVSubShipConfig.h"
#include "core/pool/ObjectPoolManager.h"
#include "network/PlayerManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/PlayerPrefs.h"
#include "tests/battle/kit/DrawCounter.h"
#include "tests/battle/kit/KitParts.h"
#include "tests/battle/kit/ScriptedBattle.h"
#include "tests/battle/kit/StepDigest.h"
#include "tests/battle/scene/BattleSceneTest.h"

namespace game::battletest {

class BattleKitTest : public testing::BattleSceneTest {
protected:
    static constexpr int64_t OWN_PLAYER = 7;
    static constexpr int64_t OTHER_PLAYER = 8;
    static constexpr float FRAME_SECONDS = 0.12f;

    void SetUp() override {
        BattleSceneTest::SetUp();
        // The battle speed is a preference: it goes to a folder of this test run.
        engine::Application::SetDataRoot(m_DataRoot.string());
        engine::PlayerPrefs::DeleteAll();
        LoadNumberLists(kGlobalNumberLists);
        Load<CSV::CSVMapConfig>(kMapRows);
        Load<CSV::CSVAirShipConfig>(kShipRows);
        Load<CSV::CSVSubShipConfig>(kSubShipRows);
        Load<CSV::CSVAssetConfig>(kAssetRows);
        Player::PlayerManager::Instance().SetPlayerID(OWN_PLAYER);
        mgr = &AirShipBattleMgr::Instance();
        mgr->SetBattleFieldFactory(&factory);
        mgr->SetBattleFieldHooks(&hooks);
    }

    void TearDown() override {
        mgr->DisposeBattle(false);
        mgr->SetBattleFieldFactory(nullptr);
        mgr->SetBattleFieldHooks(nullptr);
        BattleSceneTest::TearDown();
        std::filesystem::remove_all(m_DataRoot);
    }

    // Starts a ship-against-ship battle of the script, started by the signed-in player
    // unless told otherwise, and opens its battle phase (the first logic step).
    void StartPvp(int64_t startPlayerId = OWN_PLAYER) {
        mgr->InitPVPBattle(script.data, startPlayerId, EBattleType::PVP, EPVPBattleType::PVP, false);
        Frames(1, FRAME_SECONDS);
    }

    // One rendered frame of 120 ms per logic step.
    void Step(int steps = 1) { Frames(steps, FRAME_SECONDS); }

    // Steps until `done` holds or `maxSteps` ran; answers the steps run. With `digests`,
    // the digest of every step is appended.
    int RunUntil(const std::function<bool()>& done, int maxSteps, std::vector<StepDigest>* digests = nullptr) {
        DrawCounter draws;
        for (int step = 1; step <= maxSteps; ++step) {
            Step();
            if (digests != nullptr) digests->push_back(Digest(Registry(), draws.Draws()));
            if (done()) return step;
        }
        return maxSteps;
    }

    FighterLogicColletion& Registry() const { return *mgr->GetFighterLogicCollection(); }
    RecordingPresenter& Presenter() const { return *factory.presenter; }

    // The ship of the serial, or null.
    AirShipBase* Ship(uint32_t srl) const { return dynamic_cast<AirShipBase*>(Registry().GetAirShipBySrl(srl)); }
    // The ship spawned from the script's n-th record (0-based).
    AirShipBase* ShipOf(std::size_t record) const { return Ship(script.data->AirShipInfos.at(record)->Srl); }

    ScriptedBattle script;
    KitFactory factory;
    KitHooks hooks;
    AirShipBattleMgr* mgr = nullptr;

private:
    const std::filesystem::path m_DataRoot =
        std::filesystem::temp_directory_path() / ("battle_kit_test_" + std::to_string(::getpid()));
};

}  // namespace game::battletest
