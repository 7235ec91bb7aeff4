#pragma once

// Where the scene camera of one battle looks. The shared scene root carries three
// virtual cameras that take turns driving it: a default one over the field, a follow
// one on a ship and a drag one that stands in for the follow camera while the player
// drags; a fourth child carries the impulse source of the shakes, and the scene camera an
// impulse listener that shakes it while no virtual camera drives it. A small state
// machine (Default, FollowTarget, Free) follows the camera buttons, the next-ship button,
// ship deaths, an automatic follow 2 s into PVP and Freedom battles and pointer input
// (free input only while the universe map's scene kind is recorded).
//
// Made and owned by the battle field after its view root loaded the scene; updated once
// per logic step. The view root, the cameras and the entities are borrowed.

#include <cstdint>
#include <functional>
#include <memory>

#include "battle/core/EFactionType.h"
#include "battle/core/IBattleCameraFollow.h"
#include "battle/core/IBattleViewParts.h"
#include "battle/view/CameraFollowCtrl.h"
#include "battle/view/CameraFreeCtrl.h"
#include "battle/view/EntityCtrlCenter.h"
#include "battle/view/SceneCameraState.h"
#include "config/tables/CSVCameraAnimConfig.h"
#include "config/tables/CSVLevelDataConfig.h"
#include "config/tables/CSVMapConfig.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Ref.h"
#include "platform/tween/Tween.h"
#include "platform/vcam/ImpulseListener.h"
#include "platform/vcam/ImpulseSource.h"
#include "platform/vcam/VirtualCamera.h"

namespace game {

class BattleFieldRender;
class CameraImpulseEvent;
class EntityBase;
class IFighter;

class BattleCameraCtrl final : public IBattleCameraCtrl,
                               public IBattleCameraImpulse,
                               public ISceneCameraCtrl,
                               public IBattleCameraFollow {
public:
    static constexpr const char* DEFAULT_CAMERA = "defaultVirtualCamera";
    static constexpr const char* FOLLOW_CAMERA = "followVirtualCamera";
    static constexpr const char* DRAG_CAMERA = "dragMoveCamera";
    // The child of the shared scene root that carries the impulse source.
    static constexpr int32_t IMPULSE_SOURCE_CHILD = 3;

    BattleCameraCtrl() = default;
    BattleCameraCtrl(const BattleCameraCtrl&) = delete;
    BattleCameraCtrl& operator=(const BattleCameraCtrl&) = delete;
    // Stops listening when it was not disposed, and gives a playing shake back to its pool.
    ~BattleCameraCtrl() override;

    // The render must be a BattleFieldRender with a scene controller; otherwise logged
    // and the camera stays idle.
    void Init(IBattleFieldRender& battleFieldRender) override;
    void Update(int32_t detalTime) override;
    void Dispose() override;

    // 0, or a serial without a view entity, shows the default view.
    void SetFollowShipSrl(uint32_t followShipSrl) override;
    void FollowNextShip() override;
    void FollowMultiPlayerNextShip() override;
    // Ignored while a shake plays.
    void TriggerCameraImpulseById(int32_t cameraImpulseConfigId) override;
    // `delay` in seconds; `callBack` (may be empty) runs when the height tween completes.
    void PlayCameraAnimById(int32_t cameraCfgId, float delay, std::function<void()> callBack);
    engine::Camera* GetBattleCamera() const;

    float GetFollowVirtualCameraCurSize() override;
    void ChangeFollowCameraSize(float orthographicSize) override;
    void SetIsCanDragFollowCamera(bool isCanDragFollowCamera) override;

    void AirShipDead(uint32_t deadAirshipSrl, EFactionType factionType);
    void OnBattleDurTimeChanged(int32_t battleDurTime);

    void SwitchCameraState(EBattleCameraState battleCameraState);
    void ChangeDefaultCameraSetting(const CSV::CSVCameraAnimConfig::Ptr& cameraAnimConfig);
    void ChangeFollowCameraSetting(const CSV::CSVCameraAnimConfig::Ptr& cameraAnimConfig);
    void ChangeFollowCameraSettingByAirship(EntityBase* airshipEntityBase);
    void CompleteTween();
    // Below, at or above 0: the ships of the local player of a multiplayer battle after
    // the others, each group by serial distance from the followed ship.
    int32_t AirshipInfoSortFun(IFighter* airShipInfoA, IFighter* airShipInfoB);
    // By serial distance from the followed ship alone.
    int32_t AirshipInfoSortFun2(IFighter* airShipInfoA, IFighter* airShipInfoB);

    EBattleCameraState BattleCameraState() const { return m_BattleCameraState; }
    uint32_t FollowShipSrl() const { return m_FollowShipSrl; }
    bool IsCanDragFollowCamera = false;
    int32_t SwitchStateFrameCount = 0;

    // How far a serial lies after the followed one, modulo 10000, in unsigned arithmetic.
    static uint32_t SerialDistance(uint32_t shipSrl, uint32_t followShipSrl);

private:
    void Register();
    void Unregister();
    // Follows entry 1 of the sorted list, else entry 0, else returns to the default view.
    void FollowPick(bool ownShipsOnly);
    void GiveBackImpulse();
    game::EntityCtrlCenter* Entities() const;

    CSV::CSVMapConfig::Ptr m_MapConfig;
    CSV::CSVLevelDataConfig::Ptr m_LevelDataConfig;
    engine::Ref<engine::Camera> m_BattleCamera;
    BattleFieldRender* m_BattleFieldRender = nullptr;
    engine::Ref<vcam::VirtualCamera> m_DefaultVirtualCamera;
    engine::Ref<vcam::VirtualCamera> m_FollowVirtualCamera;
    engine::Ref<vcam::VirtualCamera> m_DragMoveCamera;
    std::unique_ptr<CameraFreeCtrl> m_CameraFreeCtrl;
    std::unique_ptr<CameraFollowCtrl> m_CameraFollowCtrl;
    EBattleCameraState m_BattleCameraState = EBattleCameraState::None;
    uint32_t m_FollowShipSrl = 0;
    bool m_CanAutoFollow = false;
    int32_t m_AutoFollowTime = 2000;
    CameraImpulseEvent* m_CameraImpulseEvent = nullptr;
    engine::Ref<vcam::ImpulseSource> m_ImpulseSource;
    engine::Ref<vcam::ImpulseListener> m_FreeCameraImpulseLister;
    std::shared_ptr<tween::Tween> m_Tweener1;
    std::shared_ptr<tween::Tween> m_Tweener2;
    bool m_Registered = false;
};

}  // namespace game
