#pragma once

// The fixture of the battle tests: a fresh engine, the battle manager with the kit's
// layers (KitParts.h) and the design rows of ScriptedBattle.h, and a driver that starts a
// battle of scripted data and feeds it 120 ms frames, one logic step each. The signed-in
// player is OWN_PLAYER. Its set-up, tear-down and driver are in BattleKitTest.cpp,
// compiled once.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <vector>

#include "battle/core/AirShipBattleMgr.h"
#include "battle/units/AirShipBase.h"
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

    void SetUp() override;
    void TearDown() override;

    // Starts a ship-against-ship battle of the script, started by the signed-in player
    // unless told otherwise, and opens its battle phase (the first logic step).
    void StartPvp(int64_t startPlayerId = OWN_PLAYER);

    // One rendered frame of 120 ms per logic step.
    void Step(int steps = 1) { Frames(steps, FRAME_SECONDS); }

    // Steps until `done` holds or `maxSteps` ran; answers the steps run. With `digests`,
    // the digest of every step is appended.
    int RunUntil(const std::function<bool()>& done, int maxSteps, std::vector<StepDigest>* digests = nullptr);

    FighterLogicColletion& Registry() const { return *mgr->GetFighterLogicCollection(); }
    RecordingPresenter& Presenter() const { return *factory.presenter; }

    // The ship of the serial, or null.
    AirShipBase* Ship(uint32_t srl) const;
    // The ship spawned from the script's n-th record (0-based).
    AirShipBase* ShipOf(std::size_t record) const;

    ScriptedBattle script;
    KitFactory factory;
    KitHooks hooks;
    AirShipBattleMgr* mgr = nullptr;

private:
    const std::filesystem::path m_DataRoot = DataRoot();

    static std::filesystem::path DataRoot();
};

}  // namespace game::battletest
