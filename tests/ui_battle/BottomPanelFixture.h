#pragma once

// The bottom panel's tests: a battle of the own main ship, a second own ship and an enemy
// on levels 30 (reinforcements) and 31 (none), with a battle camera that records what the
// buttons ask of it, and the panel built from a template of its widgets. The set-up,
// tear-down and helpers are in BottomPanelFixture.cpp, the camera and its factory in
// BottomPanelCamera.cpp, compiled once.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/core/IBattleCameraFollow.h"
#include "battle/core/IBattleFieldFactory.h"
#include "battle/view/SceneCameraState.h"
#include "tests/ui_battle/BattleScreenFixture.h"
#include "ui/battle/UIBottomPanel.h"

namespace game {
struct AirShipInfo;
}

namespace uibattletest {

// A battle camera that records what the buttons ask of it, and takes every follow size the
// zoom part gives it.
class RecordingCamera final : public game::IBattleCameraCtrl,
                              public game::IBattleCameraFollow,
                              public game::ISceneCameraCtrl {
public:
    float GetFollowVirtualCameraCurSize() override;
    void ChangeFollowCameraSize(float value) override;
    void SetIsCanDragFollowCamera(bool) override;
    void Init(game::IBattleFieldRender&) override;
    void Update(int32_t) override;
    void Dispose() override;
    void SetFollowShipSrl(uint32_t srl) override;
    void FollowNextShip() override;
    void FollowMultiPlayerNextShip() override;

    std::vector<std::string> calls;
    float size = 20.0f;
};

// The kit's battle parts with the recording camera.
class CameraFactory final : public game::IBattleFieldFactory {
public:
    explicit CameraFactory(game::battletest::KitFactory& kit);
    std::unique_ptr<game::IBattleFieldRender> CreateBattleFieldRender() override;
    std::unique_ptr<game::IBattleCameraCtrl> CreateBattleCameraCtrl() override;
    std::unique_ptr<game::IBattleFieldPresenter> CreateBattleFieldPresenter() override;
    std::unique_ptr<game::ITurretATKRangeShowCtrl> CreateTurretATKRangeShowCtrl() override;
    std::unique_ptr<game::IPlayerFightDataCtrl> CreatePlayerFightDataCtrl() override;
    std::unique_ptr<game::ISPCtrl> CreateSPCtrl() override;
    std::unique_ptr<game::ILootCtrl> CreateLootCtrl() override;
    std::unique_ptr<game::IEnemyAidCtrl> CreateEnemyAidCtrl() override;
    std::unique_ptr<game::IPVEModeCtrl> CreatePVEModeCtrl(game::BattleData& data,
                                                          game::FighterLogicColletion& registry) override;
    std::unique_ptr<game::IModeCtrl> CreateModeCtrl(game::EModeCtrlKind kind, game::BattleData& data,
                                                    game::EPVPBattleType pvpType) override;
    std::optional<int32_t> MonsterCoin(game::FighterLogicColletion& registry, uint32_t srl) override;
    game::IFighterClasses& FighterClasses() override;

    RecordingCamera* camera = nullptr;

private:
    game::battletest::KitFactory& m_Kit;
};

class BottomPanelTest : public BattleScreenTest {
protected:
    BottomPanelTest();
    ~BottomPanelTest() override;
    void SetUp() override;
    void TearDown() override;

    void StartFreedomAt(int32_t dungeon, game::EFreedomSubType subType);
    bool Shown(const char* path) const;
    void Click(const char* path) const;

    CameraFactory cameras{factory};
    game::AirShipInfo* main = nullptr;
    game::AirShipInfo* sub = nullptr;
    game::AirShipInfo* enemy = nullptr;
    engine::Transform* node = nullptr;
    UI::UIBottomPanel panel;
};

}  // namespace uibattletest
