#pragma once

// A running battle with the view's own root, camera and presenter on the scene cameras'
// world: map 5 on ships of row 1 whose objects arrive at once when the test says so, the
// battle stepped by frames of 120 ms.

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>

#include "battle/core/AirShipInfo.h"
#include "battle/core/FighterLogicColletion.h"
#include "battle/view/BattleCameraCtrl.h"
#include "tests/battle/manager/BattleFakes.h"
#include "tests/battle/registry/RegistryFakes.h"
#include "tests/battle/view/CameraSceneFixture.h"

namespace game::testing {

// The manager tests' parts with the view's own root, camera and presenter.
class CameraFactory final : public FakeFactory {
public:
    using FakeFactory::FakeFactory;

    std::unique_ptr<IBattleFieldRender> CreateBattleFieldRender() override;
    std::unique_ptr<IBattleCameraCtrl> CreateBattleCameraCtrl() override;
    std::unique_ptr<IBattleFieldPresenter> CreateBattleFieldPresenter() override;
    IFighterClasses& FighterClasses() override { return classes; }

    FakeBattle classes;
};

class BattleCameraTest : public CameraSceneTest {
protected:
    void SetUp() override;
    void TearDown() override;

    void Start(EBattleType type);
    BattleCameraCtrl* Camera() { return dynamic_cast<BattleCameraCtrl*>(Battle().GetBattleCameraCtrl()); }
    FighterLogicColletion& Registry() { return *Battle().GetFighterLogicCollection(); }

    // Defending ships of these serials, with their objects there.
    void Ships(std::initializer_list<uint32_t> serials);
    engine::Transform* ShipObject(uint32_t srl);
    static void PostDurTime(int32_t battleDurTime);
    // One frame of 120 ms: one logic step of the battle, which updates the camera.
    static void Steps(int32_t count = 1) { Frames(count, 0.12f); }
    static void Wheel(float axis);

    AirShipInfo mainShip;
    BattleWorld world;
    CameraFactory factory{world};
    FakeHooks hooks{world};
    std::filesystem::path m_DataRoot =
        std::filesystem::temp_directory_path() / ("battle-camera-" + std::to_string(::getpid()));
};

}  // namespace game::testing
