/*
 * Runs each scene switch as a coroutine: StartSwitch loads the view root, then the kind's own
 * steps add a camera, screens and the mode's notice. DisposeBattle can come while the load is
 * suspended; it cancels the token that the switch took at its start, and the switch then stops
 * before touching the members. Mode and screens are reached through process-wide pointers with
 * do-nothing defaults, so the manager also works before they are installed.
 */
#include "galaxy/world/GalaxySceneManager.h"

#include <fmt/format.h>

#include "core/boot/AppConst.h"
#include "core/events/GameEventCenter.h"
#include "core/lua/CSCalLuaEventCenter.h"
#include "core/lua/LuaScriptManager.h"
#include "galaxy/objects/GalaxyPlayerManager.h"
#include "galaxy/world/GalaxyWorldMethodNumbers.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Time.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {
namespace {

// BattleSunState: the watched sun's fight has ended.
constexpr int32_t SUN_STATE_SUCCESS = 2;
constexpr int32_t SUN_STATE_FAILED = 3;

class NoMode final : public IGalaxySceneMode {
public:
    void OnEnterGalaxyScene() override {}
    void OnEnterUniverseScene() override {}
    bool HasRoom() override { return false; }
    void ExitRoom(bool) override {}
    void LockRoomCamera(bool, float) override {}
};

// Answers that views can be shown, so a universe switch without installed screens still takes its
// full path; opening the view then completes at once.
class NoScreens final : public IGalaxySceneScreens {
public:
    bool GetIsCanShow() override { return true; }
    void CloseUniverseView() override {}
    tasks::Task<> OpenUniverseView(const std::string&) override { co_return; }
};

NoMode g_NoMode;
NoScreens g_NoScreens;
// Neither pointer is ever null, because the installers put the default back for null; calls
// through them need no check. An installed object must stay alive until it is replaced.
IGalaxySceneMode* g_Mode = &g_NoMode;
IGalaxySceneScreens* g_Screens = &g_NoScreens;

Gameplay::CSCalLuaEventCenter& Lua() { return Gameplay::CSCalLuaEventCenter::Instance(); }

}  // namespace

void GalaxySceneManager::InstallMode(IGalaxySceneMode* mode) {
    HOTFIX_HOOK(methods::GalaxySceneManager::InstallMode, void, mode);
    g_Mode = mode != nullptr ? mode : &g_NoMode;
}

void GalaxySceneManager::InstallScreens(IGalaxySceneScreens* screens) {
    HOTFIX_HOOK(methods::GalaxySceneManager::InstallScreens, void, screens);
    g_Screens = screens != nullptr ? screens : &g_NoScreens;
}

// Cancels nothing itself, so a switch started without DisposeBattle first would share its token
// with the one still loading, and both would go on. If Init throws, the kind and the view root
// stay set until DisposeBattle.
tasks::Task<bool> GalaxySceneManager::StartSwitch(EGalaxySceneType kind, int32_t id) {
    // Set before the load, because DisposeBattle does nothing while the kind is None and could not
    // cancel a switch in progress.
    m_SceneType = kind;
    // The local share keeps the view root alive across the co_await when DisposeBattle drops the
    // member.
    auto render = std::make_shared<game::BattleFieldRender>();
    m_BattleFieldRender = render;
    // Taken before the co_await: DisposeBattle installs a new source, whose token would not show
    // the cancellation.
    const tasks::CancellationToken token = m_CancellationTokenSource.Token();
    co_await render->Init(kind, id, token);
    co_return !token.IsCancellationRequested();
}

tasks::Task<> GalaxySceneManager::Switch2SelectGalaxyFactionsScene() {
    const bool started = co_await StartSwitch(EGalaxySceneType::Universe, UNIVERSE_SCENE_ID);
    // After a cancel m_BattleFieldRender is null or belongs to a later switch, so nothing below
    // may run.
    if (!started) co_return;
    // The faction choice uses the universe map with its own camera: SceneType reads Universe here
    // too, and m_CameraCtrl is not created.
    m_GalaxySelectFactionsCameraCtrl = std::make_unique<game::GalaxySelectFactionsCameraCtrl>();
    m_GalaxySelectFactionsCameraCtrl->Init(*m_BattleFieldRender, false);
    LuaScriptManager::Instance().OpenSelectFactionsView();
}

void GalaxySceneManager::SwitchUniverseScene() {
    HOTFIX_HOOK(methods::GalaxySceneManager::SwitchUniverseScene, void, this);
    tasks::Forget(RunUniverseScene());
}

void GalaxySceneManager::SwitchGalaxyScene(int32_t galaxyId) {
    HOTFIX_HOOK(methods::GalaxySceneManager::SwitchGalaxyScene, void, this, galaxyId);
    tasks::Forget(RunGalaxyScene(galaxyId));
}

void GalaxySceneManager::SwitchStellarScene(int32_t sunId) {
    HOTFIX_HOOK(methods::GalaxySceneManager::SwitchStellarScene, void, this, sunId);
    tasks::Forget(RunStellarScene(sunId));
}

tasks::Task<> GalaxySceneManager::RunUniverseScene() {
    const bool started = co_await StartSwitch(EGalaxySceneType::Universe, UNIVERSE_SCENE_ID);
    if (!started) co_return;
    m_CameraCtrl = std::make_unique<GalaxyCameraCtrl>();
    m_CameraCtrl->Init(*m_BattleFieldRender, false);
    if (g_Screens->GetIsCanShow()) {
        Lua().CallCloseGalaxyMainPanel();
        co_await g_Screens->OpenUniverseView(fmt::format(fmt::runtime(AppConst::FightPath), UNIVERSE_VIEW));
    }
    // Told even when the screens refuse the view, and otherwise only once the view has opened.
    g_Mode->OnEnterUniverseScene();
}

// Call only after StartSwitch returned true, since the view root is dereferenced unchecked. The
// mode is notified last, so it finds the camera in place and the universe view closed.
void GalaxySceneManager::EnterMapScene() {
    HOTFIX_HOOK(methods::GalaxySceneManager::EnterMapScene, void, this);
    m_CameraCtrl = std::make_unique<GalaxyCameraCtrl>();
    m_CameraCtrl->Init(*m_BattleFieldRender, true);
    m_CameraCtrl->SwitchCameraState(EBattleCameraState::FollowTarget);
    g_Screens->CloseUniverseView();
    g_Mode->OnEnterGalaxyScene();
}

tasks::Task<> GalaxySceneManager::RunGalaxyScene(int32_t galaxyId) {
    const bool started = co_await StartSwitch(EGalaxySceneType::Galaxy, galaxyId);
    if (!started) co_return;
    EnterMapScene();
    // Listeners run with camera and mode ready, but before the main panel is opened.
    GameEventCenter::Instance().Post(GameEventID::SwitchGalaxyCompleted, galaxyId);
    Lua().CallOpenGalaxyMainPanel("galaxy");
    engine::Debug::Log("InitGalaxyBattle.End");
}

tasks::Task<> GalaxySceneManager::RunStellarScene(int32_t sunId) {
    const bool started = co_await StartSwitch(EGalaxySceneType::StellarWarfare, sunId);
    if (!started) co_return;
    EnterMapScene();
    Lua().CallOpenGalaxyMainPanel("stellar");
    const std::shared_ptr<pb::ProtoSunInfo>& sun = GalaxyPlayerManager::Instance().galaxySunInfo;
    // On entering a fight that is already over, the end is reported after the panel has been
    // opened.
    if (sun && (sun->state() == SUN_STATE_SUCCESS || sun->state() == SUN_STATE_FAILED)) Lua().CallEndSunInfo();
    engine::Debug::Log("InitGalaxyBattle.End");
}

void GalaxySceneManager::ChangeFaction(int32_t factionId) {
    HOTFIX_HOOK(methods::GalaxySceneManager::ChangeFaction, void, this, factionId);
    if (m_GalaxySelectFactionsCameraCtrl) m_GalaxySelectFactionsCameraCtrl->ChangeFaction(factionId);
}

void GalaxySceneManager::DisposeBattle() {
    HOTFIX_HOOK(methods::GalaxySceneManager::DisposeBattle, void, this);
    // Makes a repeated call do nothing. The kind is cleared before the teardown, so a call made
    // from within it returns here as well.
    if (m_SceneType == EGalaxySceneType::None) return;
    m_SceneType = EGalaxySceneType::None;
    Lua().CallCloseGalaxyMainPanel();
    m_CancellationTokenSource.Cancel();
    // A cancelled source stays cancelled, so the next switch needs a fresh one.
    m_CancellationTokenSource = tasks::CancellationTokenSource();
    if (m_BattleFieldRender) {
        m_BattleFieldRender->DisposeBattle();
        // Drops the manager's share only; a switch still suspended in Init holds its own until it
        // resumes.
        m_BattleFieldRender.reset();
    }
    if (m_CameraCtrl) {
        m_CameraCtrl->Dispose();
        m_CameraCtrl.reset();
    }
    if (m_GalaxySelectFactionsCameraCtrl) {
        m_GalaxySelectFactionsCameraCtrl->Dispose();
        m_GalaxySelectFactionsCameraCtrl.reset();
    }
}

void GalaxySceneManager::Clear() {
    HOTFIX_HOOK(methods::GalaxySceneManager::Clear, void, this);
    DisposeBattle();
    // Runs even when no scene was shown, as the early return in DisposeBattle ends only that call.
    if (g_Mode->HasRoom()) g_Mode->ExitRoom(true);
}

void GalaxySceneManager::LockRoomCamera(bool lockCamera, float cameraSize) {
    HOTFIX_HOOK(methods::GalaxySceneManager::LockRoomCamera, void, this, lockCamera, cameraSize);
    g_Mode->LockRoomCamera(lockCamera, cameraSize);
}

// Truncates and carries no remainder: a frame of 0.0167 s gives 16, one under a millisecond gives
// 0.
int32_t GalaxySceneManager::FrameMilliseconds() { return static_cast<int32_t>(engine::Time::deltaTime() * 1000.0f); }

void GalaxySceneManager::Update() {
    HOTFIX_HOOK(methods::GalaxySceneManager::Update, void, this);
    const int32_t milliseconds = FrameMilliseconds();
    // While a scene loads there is a view root but no camera yet, hence separate checks. The
    // faction camera is not ticked, as its glide is run by a tween.
    if (m_CameraCtrl) m_CameraCtrl->Update(milliseconds);
    if (m_BattleFieldRender) m_BattleFieldRender->Update(milliseconds);
}

void GalaxySceneManager::LateUpdate() {
    HOTFIX_HOOK(methods::GalaxySceneManager::LateUpdate, void, this);
    if (m_CameraCtrl) m_CameraCtrl->LateUpdate(FrameMilliseconds());
}

}  // namespace game
