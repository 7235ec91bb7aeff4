// The bottom panel's tests' recording camera and the factory that makes it, compiled
// apart from their fixture: the kit's factory they stand on weighs as much again.

#include "core/events/GameEventCenter.h"
#include "tests/battle/kit/KitParts.h"
#include "tests/ui_battle/BottomPanelFixture.h"

namespace uibattletest {

// Returns the size last given to the camera, or 20 before the first change, so a test can work out
// where a step starts.
float RecordingCamera::GetFollowVirtualCameraCurSize() { return size; }

// The size is stored before the event is posted, so a listener that reads the camera back finds
// the new value. Nothing is clamped here, so a bound seen in a test comes from the caller.
void RecordingCamera::ChangeFollowCameraSize(float value) {
    size = value;
    game::GameEventCenter::Instance().Post(game::GameEventID::FollowCameraSizeChanged, value);
}

void RecordingCamera::SetIsCanDragFollowCamera(bool) {}
void RecordingCamera::Init(game::IBattleFieldRender&) {}
void RecordingCamera::Update(int32_t) {}
void RecordingCamera::Dispose() {}
// The call and its serial go into one string, so a single comparison covers the order of the calls
// and their argument. Serial 0 is recorded like the others, as "follow 0".
void RecordingCamera::SetFollowShipSrl(uint32_t srl) { calls.push_back("follow " + std::to_string(srl)); }
void RecordingCamera::FollowNextShip() { calls.push_back("next"); }
void RecordingCamera::FollowMultiPlayerNextShip() { calls.push_back("multiplayer next"); }

// Only a reference to the kit is kept, so the kit must outlive this factory.
CameraFactory::CameraFactory(game::battletest::KitFactory& kit) : m_Kit(kit) {}

// Forwarded to the kit like the other parts except the camera, so the battle differs from a plain
// kit battle in that one part.
std::unique_ptr<game::IBattleFieldRender> CameraFactory::CreateBattleFieldRender() {
    return m_Kit.CreateBattleFieldRender();
}

std::unique_ptr<game::IBattleCameraCtrl> CameraFactory::CreateBattleCameraCtrl() {
    // The raw pointer has to be taken before ownership leaves with the return value. It is a view
    // only: it dangles once the owner destroys the camera, and a further call points it at the
    // newer one.
    auto made = std::make_unique<RecordingCamera>();
    camera = made.get();
    return made;
}

std::unique_ptr<game::IBattleFieldPresenter> CameraFactory::CreateBattleFieldPresenter() {
    return m_Kit.CreateBattleFieldPresenter();
}

std::unique_ptr<game::ITurretATKRangeShowCtrl> CameraFactory::CreateTurretATKRangeShowCtrl() {
    return m_Kit.CreateTurretATKRangeShowCtrl();
}

std::unique_ptr<game::IPlayerFightDataCtrl> CameraFactory::CreatePlayerFightDataCtrl() {
    return m_Kit.CreatePlayerFightDataCtrl();
}

std::unique_ptr<game::ISPCtrl> CameraFactory::CreateSPCtrl() { return m_Kit.CreateSPCtrl(); }

std::unique_ptr<game::ILootCtrl> CameraFactory::CreateLootCtrl() { return m_Kit.CreateLootCtrl(); }

std::unique_ptr<game::IEnemyAidCtrl> CameraFactory::CreateEnemyAidCtrl() { return m_Kit.CreateEnemyAidCtrl(); }

std::unique_ptr<game::IPVEModeCtrl> CameraFactory::CreatePVEModeCtrl(game::BattleData& data,
                                                                     game::FighterLogicColletion& registry) {
    return m_Kit.CreatePVEModeCtrl(data, registry);
}

std::unique_ptr<game::IModeCtrl> CameraFactory::CreateModeCtrl(game::EModeCtrlKind kind, game::BattleData& data,
                                                               game::EPVPBattleType pvpType) {
    return m_Kit.CreateModeCtrl(kind, data, pvpType);
}

std::optional<int32_t> CameraFactory::MonsterCoin(game::FighterLogicColletion& registry, uint32_t srl) {
    return m_Kit.MonsterCoin(registry, srl);
}

game::IFighterClasses& CameraFactory::FighterClasses() { return m_Kit.FighterClasses(); }

}  // namespace uibattletest
