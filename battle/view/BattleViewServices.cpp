/*
 * Holds the links from the battle view to the layers above it as process-wide state, one slot per
 * service. An Install call replaces the slot and the matching accessor reads it on each use, so a
 * change takes effect at the next access. The interfaces fall back to do-nothing objects, so
 * callers need no null check, while the bar item, camera and logic server can come back null.
 */
#include "battle/view/BattleViewServices.h"

#include "battle/view/BattleViewMethodNumbers.h"
#include "network/NetworkManager.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {
namespace {

// Serial 0 is what the view treats as no running loop, so there is nothing to stop later.
class SilentSound final : public IBattleViewSound {
public:
    void PlaySound(int32_t) override {}
    tasks::Task<uint32_t> PlayLoopSound(int32_t) override { co_return 0u; }
    void StopSoundBySrl(uint32_t) override {}
    void PlayBGM(int32_t) override {}
};

class NoScreens final : public ICameraScreens {
public:
    bool AnyPopupExist() override { return false; }
    bool GalaxyBuildingResourcePopupExist() override { return false; }
};

class NoGalaxyScene final : public IGalaxyScenes {
public:
    EGalaxySceneType SceneType() override { return EGalaxySceneType::None; }
    BattleFieldRender* GetBattleFieldRender() override { return nullptr; }
    void LockRoomCamera(bool, float) override {}
};

SilentSound g_Silent;
NoScreens g_NoScreens;
// Points at the default from the start, so CameraScreens can dereference it before an
// installation.
ICameraScreens* g_Screens = &g_NoScreens;
NoGalaxyScene g_NoGalaxyScene;
IGalaxyScenes* g_GalaxyScenes = &g_NoGalaxyScene;
IBattleViewSound* g_Sound = &g_Silent;
LogicServerProxy* g_LogicServer = nullptr;
// A function-local static is built on first use, so an installer that runs during another unit's
// static initialisation still finds it constructed.
std::function<IBarProgressItem*()>& BarItems() {
    static std::function<IBarProgressItem*()> spawn;
    return spawn;
}

std::function<engine::Camera*()>& SceneCameraGetter() {
    static std::function<engine::Camera*()> camera;
    return camera;
}

}  // namespace

void BattleViewServices::InstallSound(IBattleViewSound* sound) {
    HOTFIX_HOOK(methods::BattleViewServices::InstallSound, void, sound);
    // The slot is never left null, because Sound dereferences it unchecked.
    g_Sound = sound != nullptr ? sound : &g_Silent;
}

IBattleViewSound& BattleViewServices::Sound() {
    HOTFIX_HOOK_REF(methods::BattleViewServices::Sound, IBattleViewSound);
    return *g_Sound;
}

void BattleViewServices::InstallBarItems(std::function<IBarProgressItem*()> spawn) {
    // The hook takes spawn before the next line moves it away, so the two must keep this order.
    HOTFIX_HOOK(methods::BattleViewServices::InstallBarItems, void, spawn);
    BarItems() = std::move(spawn);
}

IBarProgressItem* BattleViewServices::SpawnBarItem() {
    HOTFIX_HOOK(methods::BattleViewServices::SpawnBarItem, IBarProgressItem*);
    // The first call fetches the stored function, the second pair of parentheses runs it; calling
    // an empty std::function would throw.
    return BarItems() ? BarItems()() : nullptr;
}

void BattleViewServices::InstallSceneCamera(std::function<engine::Camera*()> camera) {
    HOTFIX_HOOK(methods::BattleViewServices::InstallSceneCamera, void, camera);
    SceneCameraGetter() = std::move(camera);
}

engine::Camera* BattleViewServices::SceneCamera() {
    HOTFIX_HOOK(methods::BattleViewServices::SceneCamera, engine::Camera*);
    // The getter runs on each call, so the camera itself is not remembered here.
    return SceneCameraGetter() ? SceneCameraGetter()() : nullptr;
}

void BattleViewServices::InstallCameraScreens(ICameraScreens* screens) {
    HOTFIX_HOOK(methods::BattleViewServices::InstallCameraScreens, void, screens);
    g_Screens = screens != nullptr ? screens : &g_NoScreens;
}

ICameraScreens& BattleViewServices::CameraScreens() {
    HOTFIX_HOOK_REF(methods::BattleViewServices::CameraScreens, ICameraScreens);
    return *g_Screens;
}

void BattleViewServices::InstallGalaxyScenes(IGalaxyScenes* scenes) {
    HOTFIX_HOOK(methods::BattleViewServices::InstallGalaxyScenes, void, scenes);
    g_GalaxyScenes = scenes != nullptr ? scenes : &g_NoGalaxyScene;
}

IGalaxyScenes& BattleViewServices::GalaxyScenes() {
    HOTFIX_HOOK_REF(methods::BattleViewServices::GalaxyScenes, IGalaxyScenes);
    return *g_GalaxyScenes;
}

void BattleViewServices::InstallLogicServer(LogicServerProxy* proxy) {
    HOTFIX_HOOK(methods::BattleViewServices::InstallLogicServer, void, proxy);
    // Null is stored as it is, since LogicServer reads it as the sign to ask the network.
    g_LogicServer = proxy;
}

LogicServerProxy* BattleViewServices::LogicServer() {
    HOTFIX_HOOK(methods::BattleViewServices::LogicServer, LogicServerProxy*);
    // The network's proxy is asked for each time and not kept, so the result follows the
    // NetworkManager.
    return g_LogicServer != nullptr ? g_LogicServer : NetworkManager::Instance().LogicServerProxy();
}

}  // namespace game
