/*
 * Moves the battle camera between its default, free and follow-target states by switching the
 * scene's virtual cameras. Init finds the cameras, applies the map's rows, builds the free and
 * follow controllers and listens for ship deaths and battle time. Update ages a running shake,
 * then feeds the controller that fits the state, and goes over to the free camera when the player
 * acts on it. The follow methods choose a ship's serial and end in SetFollowShipSrl, which falls
 * back to the default camera when that ship has no entity. Animations and shakes run beside the
 * states.
 */
#include "battle/view/BattleCameraCtrl.h"

#include "battle/core/AirShipBattleMgr.h"
#include "battle/core/AirShipInfo.h"
#include "battle/core/FighterLogicColletion.h"
#include "battle/core/IFighter.h"
#include "battle/units/ShipJoystick.h"
#include "battle/view/AirShipEntity.h"
#include "battle/view/BattleCameraMethodNumbers.h"
#include "battle/view/BattleFieldRender.h"
#include "battle/view/BattleViewServices.h"
#include "battle/view/CameraImpulseEvent.h"
#include "battle/view/SceneVirtualCameras.h"
#include "config/tables/CSVCameraImpulseConfig.h"
#include "core/events/GameEventCenter.h"
#include "core/pool/ListRecycle.h"
#include "core/pool/ObjectPoolManager.h"
#include "core/util/CameraExtensions.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Time.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/hotfix/PatchRegistry.h"
#include "platform/tween/Tweeners.h"

namespace game {
namespace {

using Method = methods::BattleCameraCtrl;
using engine::EventSystem;
using engine::Vector3;

BrennoAsset::ObjectPoolManager& Pools() { return BrennoAsset::ObjectPoolManager::Instance(); }
AirShipBattleMgr& Battle() { return AirShipBattleMgr::Instance(); }

CSV::CSVCameraAnimConfig::Ptr CameraRow(int32_t id, const char* use) {
    return CameraAnimRow(id, use, "BattleCameraCtrl");
}

// True just for a lone finger on a UI element; with two fingers the answer is false wherever they
// are, so such a gesture is not held back.
bool SingleTouchOverUI() {
    if (EventSystem::touchCount() != 1) return false;
    const engine::PointerEventData* data = EventSystem::PointerData(EventSystem::GetTouch(0).fingerId);
    return data != nullptr && data->pointerEnter() != nullptr;
}

}  // namespace

// Unregister does nothing when Dispose has already run. The shake is given back here because
// Dispose leaves it alone.
BattleCameraCtrl::~BattleCameraCtrl() {
    Unregister();
    GiveBackImpulse();
}

void BattleCameraCtrl::Init(IBattleFieldRender& battleFieldRender) {
    HOTFIX_HOOK(Method::Init, void, this, &battleFieldRender);
    m_BattleFieldRender = dynamic_cast<BattleFieldRender*>(&battleFieldRender);
    SceneCtrlBase* sceneCtrl = m_BattleFieldRender != nullptr ? m_BattleFieldRender->GetSceneCtrl() : nullptr;
    if (sceneCtrl == nullptr) {
        // After this return there are no controllers and no event handlers, and Update stops at
        // its check for the controllers.
        engine::Debug::LogError("BattleCameraCtrl: the battle's view root has no scene; the camera stays idle");
        return;
    }
    engine::GameObject* sceneGo = SceneCtrlBase::GetSceneGo();
    m_BattleCamera = sceneCtrl->GetBattleCamera();
    if (engine::Camera* camera = m_BattleCamera.get()) {
        m_FreeCameraImpulseLister = camera->GetComponent<vcam::ImpulseListener>();
    }
    const SceneVirtualCameras cameras = SceneVirtualCameras::Find(sceneGo, "BattleCameraCtrl");
    m_DefaultVirtualCamera = cameras.defaultCamera;
    m_FollowVirtualCamera = cameras.followCamera;
    m_DragMoveCamera = cameras.dragCamera;
    if (vcam::VirtualCamera* fixed = m_DefaultVirtualCamera.get()) fixed->Lens().orthographic = true;
    engine::Transform* root = sceneGo != nullptr ? sceneGo->transform() : nullptr;
    // GetChild is asked only when the child is there; otherwise the source stays null and is
    // handed on as null to a shake.
    if (root != nullptr && root->childCount() > IMPULSE_SOURCE_CHILD) {
        m_ImpulseSource = root->GetChild(IMPULSE_SOURCE_CHILD)->gameObject()->GetComponent<vcam::ImpulseSource>();
    }

    const MapCameraRows rows = MapCameraRows::Read(sceneCtrl->MapID, "BattleCameraCtrl");
    m_MapConfig = rows.map;
    m_LevelDataConfig = CSV::CSVLevelDataConfig::Get(Battle().DungeonID());
    // The default row also sets the follow camera's size, and the follow row below sets only its
    // height. After Init the follow camera thus has the size of one row and the height of the
    // other.
    ChangeDefaultCameraSetting(rows.defaultRow);
    ChangeFollowCameraSetting(rows.followRow);
    MakeCameraControllers(m_BattleCamera.get(), cameras, rows, m_CameraFreeCtrl, m_CameraFollowCtrl);
    SwitchCameraState(EBattleCameraState::Default);
    m_AutoFollowTime = 2000;
    const EBattleType type = Battle().BattleType();
    // Must come after SwitchCameraState, which clears this flag; set earlier, the automatic follow
    // would never start.
    m_CanAutoFollow = type == EBattleType::PVP || type == EBattleType::Freedom;
    // Comes last, so an event finds the cameras and controllers in place.
    Register();
}

void BattleCameraCtrl::ChangeDefaultCameraSetting(const CSV::CSVCameraAnimConfig::Ptr& cameraAnimConfig) {
    HOTFIX_HOOK(Method::ChangeDefaultCameraSetting, void, this, cameraAnimConfig);
    // Without a row the cameras keep their present size and place.
    if (!cameraAnimConfig) return;
    const Vector3 place(0.0f, cameraAnimConfig->fPositionY, 0.0f);
    // The real camera and the fixed virtual camera get the same size and place, with x and z at 0.
    if (engine::Camera* camera = m_BattleCamera.get()) {
        CameraExtensions::SetOrthographic(camera, cameraAnimConfig->fSize);
        camera->transform()->SetPosition(place);
    }
    if (vcam::VirtualCamera* fixed = m_DefaultVirtualCamera.get()) {
        fixed->Lens().orthographicSize = cameraAnimConfig->fSize;
        fixed->transform()->SetPosition(place);
    }
    // Only the size is taken over here; the follow camera's place is left to its own row and its
    // target.
    if (vcam::VirtualCamera* follow = m_FollowVirtualCamera.get()) {
        follow->Lens().orthographicSize = cameraAnimConfig->fSize;
    }
}

void BattleCameraCtrl::ChangeFollowCameraSetting(const CSV::CSVCameraAnimConfig::Ptr& cameraAnimConfig) {
    HOTFIX_HOOK(Method::ChangeFollowCameraSetting, void, this, cameraAnimConfig);
    vcam::VirtualCamera* follow = m_FollowVirtualCamera.get();
    if (!cameraAnimConfig || follow == nullptr) return;
    follow->transform()->SetLocalPosition(Vector3(0.0f, cameraAnimConfig->fPositionY, 0.0f));
}

void BattleCameraCtrl::ChangeFollowCameraSettingByAirship(EntityBase* airshipEntityBase) {
    HOTFIX_HOOK(Method::ChangeFollowCameraSettingByAirship, void, this, airshipEntityBase);
    // In other battle types the follow camera keeps the height it has.
    if (Battle().BattleType() != EBattleType::PVP) return;
    auto* ship = dynamic_cast<AirShipEntity*>(airshipEntityBase);
    if (ship == nullptr || !ship->AirShipConfig()) return;
    // The ship's row changes only the height; its size is not used here.
    ChangeFollowCameraSetting(CameraRow(ship->AirShipConfig()->iCameraID, "ship's follow"));
}

void BattleCameraCtrl::SwitchCameraState(EBattleCameraState battleCameraState) {
    HOTFIX_HOOK(Method::SwitchCameraState, void, this, battleCameraState);
    // Keeps the touch that caused a switch from acting on the new state at once: after a switch in
    // frame 100 this holds 101, and Update's check lets the free camera through again from frame
    // 102.
    SwitchStateFrameCount = engine::Time::frameCount() + 1;
    SetVirtualCameraActive(m_DragMoveCamera.get(), false);
    // Any switch cancels the pending automatic follow, so a player who has taken the camera is not
    // pulled away from it.
    m_CanAutoFollow = false;
    if (battleCameraState == EBattleCameraState::Free || battleCameraState == EBattleCameraState::Default) {
        // Serial 0 means that no ship is followed; the next call of FollowNextShip then begins
        // with the player's own ship.
        m_FollowShipSrl = 0;
    }
    // Each new follow allows dragging again, whatever SetIsCanDragFollowCamera had set before.
    if (battleCameraState == EBattleCameraState::FollowTarget) IsCanDragFollowCamera = true;
    const SceneVirtualCameras cameras{m_DefaultVirtualCamera, m_FollowVirtualCamera, m_DragMoveCamera};
    cameras.Show(battleCameraState, m_FreeCameraImpulseLister.get());
    m_BattleCameraState = battleCameraState;
}

EntityCtrlCenter* BattleCameraCtrl::Entities() const {
    return m_BattleFieldRender != nullptr ? m_BattleFieldRender->GetEntityCtrlCenter() : nullptr;
}

void BattleCameraCtrl::SetFollowShipSrl(uint32_t followShipSrl) {
    HOTFIX_HOOK(Method::SetFollowShipSrl, void, this, followShipSrl);
    EntityBase* entity = nullptr;
    game::EntityCtrlCenter* entities = Entities();
    if (followShipSrl != 0 && entities != nullptr && entities->GetEntityBySrl(followShipSrl, entity, false)) {
        // Set before the switch, which keeps the serial for FollowTarget and clears it for the
        // other two states.
        m_FollowShipSrl = followShipSrl;
        if (vcam::VirtualCamera* follow = m_FollowVirtualCamera.get()) follow->SetFollow(entity->CacheTransform());
        ChangeFollowCameraSettingByAirship(entity);
        SwitchCameraState(EBattleCameraState::FollowTarget);
        return;
    }
    // Reached for serial 0 or a ship without an entity. The map's row is applied again because a
    // size change or an animation may have moved the cameras since.
    if (m_MapConfig) ChangeDefaultCameraSetting(CameraRow(m_MapConfig->iCameraID, "default"));
    SwitchCameraState(EBattleCameraState::Default);
}

void BattleCameraCtrl::Update(int32_t detalTime) {
    HOTFIX_HOOK(Method::Update, void, this, detalTime);
    // Comes before the returns below, so a shake runs out and goes back to the pool even while the
    // joystick or the UI holds the input.
    if (m_CameraImpulseEvent != nullptr && !m_CameraImpulseEvent->Update(detalTime)) GiveBackImpulse();
    if (!m_CameraFreeCtrl || !m_CameraFollowCtrl) return;
    // While the ship is steered by the joystick, neither controller gets the input.
    if (ShipJoystick::IsOn()) return;
    // Dragging in the follow state works in any scene type; the checks below concern only the free
    // camera.
    if (IsCanDragFollowCamera && m_BattleCameraState == EBattleCameraState::FollowTarget) {
        m_CameraFollowCtrl->Update(detalTime);
    }
    if (BattleViewServices::GalaxyScenes().SceneType() != EGalaxySceneType::Universe) return;
    if (SingleTouchOverUI()) return;
    if (SwitchStateFrameCount >= engine::Time::frameCount()) return;
    if (m_BattleCameraState != EBattleCameraState::Free && PlayerActsOnFreeCamera()) {
        // This also forgets the followed ship, as the switch to Free sets its serial to 0.
        SwitchCameraState(EBattleCameraState::Free);
        m_CameraFreeCtrl->Update(detalTime);
    }
    if (m_BattleCameraState == EBattleCameraState::Free) m_CameraFreeCtrl->Update(detalTime);
}

uint32_t BattleCameraCtrl::SerialDistance(uint32_t shipSrl, uint32_t followShipSrl) {
    // Steps from the followed ship's serial up to the other's, on a ring of 10000. Following 5,
    // ship 5 gives 0, ship 7 gives 2 and ship 3 gives 9998; following 9998, ship 3 gives 5. Adding
    // 10000 first undoes the unsigned wrap, which holds while the ship's serial is at most 10000
    // below the followed one.
    return (shipSrl - followShipSrl + 10000u) % 10000u;
}

int32_t BattleCameraCtrl::AirshipInfoSortFun2(IFighter* airShipInfoA, IFighter* airShipInfoB) {
    HOTFIX_HOOK(Method::AirshipInfoSortFun2, int32_t, this, airShipInfoA, airShipInfoB);
    const uint32_t a = SerialDistance(airShipInfoA->Srl(), m_FollowShipSrl);
    const uint32_t b = SerialDistance(airShipInfoB->Srl(), m_FollowShipSrl);
    // Compared and not subtracted, as a difference of unsigned distances could not turn negative.
    return a < b ? -1 : (a > b ? 1 : 0);
}

int32_t BattleCameraCtrl::AirshipInfoSortFun(IFighter* airShipInfoA, IFighter* airShipInfoB) {
    HOTFIX_HOOK(Method::AirshipInfoSortFun, int32_t, this, airShipInfoA, airShipInfoB);
    FighterLogicColletion* fighters = Battle().GetFighterLogicCollection();
    const bool selfA = fighters != nullptr && fighters->CheckAirshipIsSelf(airShipInfoA);
    const bool selfB = fighters != nullptr && fighters->CheckAirshipIsSelf(airShipInfoB);
    // The player's own ships sort behind the others; the ring order decides only within each
    // group.
    if (selfA != selfB) return selfA ? 1 : -1;
    return AirshipInfoSortFun2(airShipInfoA, airShipInfoB);
}

// Sorts the candidates from the followed ship onwards and takes the second, since the followed
// ship itself has distance 0. With own ships 5, 7 and 9 and 7 followed, the order is 7, 9, 5 and
// the pick is 9; from 9 the next is 5. A single ship is picked itself, and an empty list gives 0
// and so the default camera.
void BattleCameraCtrl::FollowPick(bool ownShipsOnly) {
    FighterLogicColletion* fighters = Battle().GetFighterLogicCollection();
    auto* list = Pools().SpawnClass<ListRecycle<IFighter*>>();
    if (fighters != nullptr) {
        if (ownShipsOnly) {
            fighters->GetSelfAirShip(*list);
            list->Sort([this](IFighter* a, IFighter* b) { return AirshipInfoSortFun2(a, b); });
        } else {
            fighters->GetAirShipByFaction(EFactionType::Defense, *list);
            list->Sort([this](IFighter* a, IFighter* b) { return AirshipInfoSortFun(a, b); });
        }
    }
    const uint32_t pick = list->Count() >= 2 ? (*list)[1]->Srl() : (list->Count() == 1 ? (*list)[0]->Srl() : 0u);
    // The serial is read out before the list goes back to the pool, after which the list must not
    // be used.
    Pools().DespawnClass(list);
    SetFollowShipSrl(pick);
}

void BattleCameraCtrl::FollowNextShip() {
    HOTFIX_HOOK(Method::FollowNextShip, void, this);
    if (m_FollowShipSrl == 0) {
        const AirShipInfo* self = Battle().SelfAirShipInfo();
        // Without info on the player's ship this asks for 0, which shows the default camera.
        SetFollowShipSrl(self != nullptr ? self->Srl : 0u);
        return;
    }
    FollowPick(false);
}

// Differs from FollowNextShip in the candidates: only the player's own ships take part, so the
// sort needs no grouping by owner.
void BattleCameraCtrl::FollowMultiPlayerNextShip() {
    HOTFIX_HOOK(Method::FollowMultiPlayerNextShip, void, this);
    if (m_FollowShipSrl == 0) {
        const AirShipInfo* self = Battle().SelfAirShipInfo();
        SetFollowShipSrl(self != nullptr ? self->Srl : 0u);
        return;
    }
    FollowPick(true);
}

void BattleCameraCtrl::OnBattleDurTimeChanged(int32_t battleDurTime) {
    HOTFIX_HOOK(Method::OnBattleDurTimeChanged, void, this, battleDurTime);
    // The time must be past the limit: 2000 does nothing, 2001 follows. The flag makes this happen
    // at most once after Init.
    if (!m_CanAutoFollow || battleDurTime <= m_AutoFollowTime) return;
    m_CanAutoFollow = false;
    FollowNextShip();
}

void BattleCameraCtrl::AirShipDead(uint32_t deadAirshipSrl, EFactionType factionType) {
    HOTFIX_HOOK(Method::AirShipDead, void, this, deadAirshipSrl, factionType);
    // The death of any other ship leaves the camera where it is.
    if (deadAirshipSrl == m_FollowShipSrl) FollowNextShip();
}

float BattleCameraCtrl::GetFollowVirtualCameraCurSize() {
    HOTFIX_HOOK(Method::GetFollowVirtualCameraCurSize, float, this);
    const vcam::VirtualCamera* follow = m_FollowVirtualCamera.get();
    // 0 stands for a missing follow camera, so a caller should not take it for a real size.
    return follow != nullptr ? follow->Lens().orthographicSize : 0.0f;
}

void BattleCameraCtrl::ChangeFollowCameraSize(float orthographicSize) {
    HOTFIX_HOOK(Method::ChangeFollowCameraSize, void, this, orthographicSize);
    // While following, the virtual camera carries the size; in the other states the real camera is
    // set directly. The event is posted either way, even if there was no camera to change.
    if (m_BattleCameraState == EBattleCameraState::FollowTarget) {
        if (vcam::VirtualCamera* follow = m_FollowVirtualCamera.get())
            follow->Lens().orthographicSize = orthographicSize;
    } else if (engine::Camera* camera = m_BattleCamera.get()) {
        CameraExtensions::SetOrthographic(camera, orthographicSize);
    }
    GameEventCenter::Instance().Post(GameEventID::FollowCameraSizeChanged, orthographicSize);
}

void BattleCameraCtrl::SetIsCanDragFollowCamera(bool isCanDragFollowCamera) {
    HOTFIX_HOOK(Method::SetIsCanDragFollowCamera, void, this, isCanDragFollowCamera);
    // Ignored outside the follow state, and the next follow sets the flag to true anyway.
    if (m_BattleCameraState == EBattleCameraState::FollowTarget) IsCanDragFollowCamera = isCanDragFollowCamera;
}

void BattleCameraCtrl::CompleteTween() {
    HOTFIX_HOOK(Method::CompleteTween, void, this);
    if (m_Tweener1) m_Tweener1->Complete();
    if (m_Tweener2) m_Tweener2->Complete();
    m_Tweener1.reset();
    m_Tweener2.reset();
}

// Moves the fixed virtual camera to a row's size and height with two tweens side by side. Without
// a row or a fixed camera nothing starts, and the callback is not called. A patch gets the id and
// the delay but not the callback.
void BattleCameraCtrl::PlayCameraAnimById(int32_t cameraCfgId, float delay, std::function<void()> callBack) {
    HOTFIX_HOOK(Method::PlayCameraAnimById, void, this, cameraCfgId, delay);
    // The previous animation is finished first, so two pairs of tweens never pull at the same
    // camera.
    CompleteTween();
    const CSV::CSVCameraAnimConfig::Ptr row = CameraRow(cameraCfgId, "animation");
    vcam::VirtualCamera* fixed = m_DefaultVirtualCamera.get();
    if (!row || fixed == nullptr) return;
    // The tweens hold this reference and not the bare pointer, and test it at each use, so they do
    // no harm once the camera is gone.
    engine::Ref<vcam::VirtualCamera> camera(fixed);
    auto size = tween::To<float>([camera] { return camera ? camera->Lens().orthographicSize : 0.0f; },
                                 [camera](float value) {
                                     if (camera) camera->Lens().orthographicSize = value;
                                 },
                                 row->fSize, row->fSizeTime);
    size->SetEase(tween::Ease::InOutQuad).SetTarget(fixed->transform());
    engine::Ref<engine::Transform> eye(fixed->transform());
    auto height = tween::To<float>([eye] { return eye ? eye->position().y : 0.0f; },
                                   [eye](float y) {
                                       if (!eye) return;
                                       // x and z are read afresh at each step, so only the height
                                       // is animated and a sideways move is kept.
                                       const Vector3 at = eye->position();
                                       eye->SetPosition(Vector3(at.x, y, at.z));
                                   },
                                   row->fPositionY, row->fPositionYTime);
    height->SetTarget(fixed->transform());
    if (delay > 0.0f) {
        size->SetDelay(delay);
        height->SetDelay(delay);
    }
    // The callback hangs on the height alone: with a size time of 2 and a height time of 1 it
    // comes after 1, while the size is still changing.
    if (callBack) height->OnComplete(std::move(callBack));
    // Kept so that CompleteTween can finish them before the next animation or in Dispose.
    m_Tweener1 = size;
    m_Tweener2 = height;
}

void BattleCameraCtrl::TriggerCameraImpulseById(int32_t cameraImpulseConfigId) {
    HOTFIX_HOOK(Method::TriggerCameraImpulseById, void, this, cameraImpulseConfigId);
    // One shake at a time: a request during a running shake is dropped, not queued.
    if (m_CameraImpulseEvent != nullptr) return;
    CSV::CSVCameraImpulseConfig::Ptr row = CSV::CSVCameraImpulseConfig::Get(cameraImpulseConfigId);
    if (!row) {
        engine::Debug::LogErrorFormat("BattleCameraCtrl: shake {0} has no row; nothing shakes", cameraImpulseConfigId);
        return;
    }
    m_CameraImpulseEvent = Pools().SpawnClass<CameraImpulseEvent>();
    m_CameraImpulseEvent->Init(std::move(row), m_ImpulseSource.get());
}

engine::Camera* BattleCameraCtrl::GetBattleCamera() const {
    HOTFIX_HOOK(Method::GetBattleCamera, engine::Camera*, const_cast<BattleCameraCtrl*>(this));
    return m_BattleCamera.get();
}

void BattleCameraCtrl::GiveBackImpulse() {
    if (m_CameraImpulseEvent == nullptr) return;
    Pools().DespawnClass(m_CameraImpulseEvent);
    // The null lets the next shake start and makes a second call do nothing.
    m_CameraImpulseEvent = nullptr;
}

void BattleCameraCtrl::Register() {
    HOTFIX_HOOK(Method::Register, void, this);
    // The flag keeps the handlers from being added twice, which would run each of them twice per
    // event.
    if (m_Registered) return;
    GameEventCenter& events = GameEventCenter::Instance();
    events.RegisterEvent(GameEventID::AirShipDead, ENGINE_DELEGATE(this, &BattleCameraCtrl::AirShipDead));
    events.RegisterEvent(GameEventID::UpdateBattleDurTime,
                         ENGINE_DELEGATE(this, &BattleCameraCtrl::OnBattleDurTimeChanged));
    m_Registered = true;
}

void BattleCameraCtrl::Unregister() {
    HOTFIX_HOOK(Method::Unregister, void, this);
    if (!m_Registered) return;
    GameEventCenter& events = GameEventCenter::Instance();
    // Names the same pairs of event and method as Register; a handler added there must be taken
    // out here too, as it points to this object.
    events.UnRegisterEvent(GameEventID::AirShipDead, ENGINE_DELEGATE(this, &BattleCameraCtrl::AirShipDead));
    events.UnRegisterEvent(GameEventID::UpdateBattleDurTime,
                           ENGINE_DELEGATE(this, &BattleCameraCtrl::OnBattleDurTimeChanged));
    m_Registered = false;
}

void BattleCameraCtrl::Dispose() {
    HOTFIX_HOOK(Method::Dispose, void, this);
    // First, so that no event reaches the camera while it is taken apart.
    Unregister();
    // Done while the virtual cameras are still referenced.
    CompleteTween();
    if (m_CameraFreeCtrl) m_CameraFreeCtrl->Dispose();
    // With the free controller gone, Update does no more than age a shake.
    m_CameraFreeCtrl.reset();
    m_BattleCamera = nullptr;
    m_BattleFieldRender = nullptr;
    m_DefaultVirtualCamera = nullptr;
    // The virtual camera belongs to the scene, so it is told to let go of the ship's transform
    // before the reference is dropped.
    if (vcam::VirtualCamera* follow = m_FollowVirtualCamera.get()) follow->SetFollow(nullptr);
    m_FollowVirtualCamera = nullptr;
}

}  // namespace game
