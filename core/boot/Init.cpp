#include "core/boot/Init.h"

#include <stdexcept>

#include "core/assets/AssetsLuaScriptLoader.h"
#include "core/assets/AssetsManager.h"
#include "core/boot/AppConst.h"
#include "core/events/GameEventCenter.h"
#include "core/lua/LuaScriptManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Screen.h"
#include "platform/engine/ui/DebugConsole.h"
#include "platform/hotfix/PatchRuntime.h"
#include "platform/lua/Bindings.h"

// The shared constants' binding, named here so that the linker keeps it wherever the
// boot is linked.
void LuaBind_AppConst(lua::State&);

namespace game {
namespace {

Init::Services& InstalledServices() {
    static Init::Services services;
    return services;
}

template <class Hook>
const Hook& Required(const Hook& hook, const char* name) {
    if (!hook) throw std::logic_error(std::string("the boot has no ") + name + " installed");
    return hook;
}

}  // namespace

void Init::SetServices(Services services) { InstalledServices() = std::move(services); }

void Init::Awake() {
    engine::Object::DontDestroyOnLoad(gameObject());
    tasks::SetUnhandledExceptionHandler([](std::exception_ptr error) { engine::Debug::LogException(error); });
    gameObject()->AddComponent<engine::DebugConsole>();
    Required(InstalledServices().SdkInitialize, "SDK bridge")();
    SetGameSettings();
    GameEventCenter::Instance().RegisterEvent(GameEventID::HotUpdateFinish,
                                              ENGINE_DELEGATE(this, &Init::OnHotUpdateFinish));
    m_Updater = gameObject()->GetComponent<IUpdater>();
}

void Init::Start() { tasks::Forget(CheckHotUpdate()); }

// The event center outlives the scenes: a destroyed boot object leaves no handler.
void Init::OnDestroy() {
    GameEventCenter::Instance().UnRegisterEvent(GameEventID::HotUpdateFinish,
                                                ENGINE_DELEGATE(this, &Init::OnHotUpdateFinish));
}

tasks::Task<> Init::CheckHotUpdate() {
    if (m_Updater == nullptr) throw std::logic_error("the boot object " + gameObject()->name() + " has no Updater");
    co_await m_Updater->Init();
    const auto& catalogue = Required(InstalledServices().AssetCatalogue, "content catalogue");
    if (catalogue->AssetLoadMode() != EAssetLoadMode::Build) co_await StartGame();
}

void Init::OnHotUpdateFinish() { tasks::Forget(StartGame()); }

// The failure still reaches whoever awaits, and from there the task handler.
tasks::Task<> Init::StartGame() {
    try {
        co_await StartGameSteps();
    } catch (...) {
        m_StartFailed = true;
        throw;
    }
}

tasks::Task<> Init::StartGameSteps() {
    const Services& services = InstalledServices();
    Required(services.SerializerInit, "message serialiser")();

    AssetsManager& assets = AssetsManager::Instance();
    assets.SetCatalogue(Required(services.AssetCatalogue, "content catalogue"));
    co_await assets.Initialize();

    if (std::optional<std::vector<uint8_t>> patch = assets.GetCompiledHotFixPatch(AppConst::HotFixPatchName)) {
        engine::Debug::Log("加载热更文件");
        hotfix::PatchRuntime::Instance().Load(*patch, true, AppConst::HotFixPatchName);
    }

    lua::Bindings::Add("AppConst", &LuaBind_AppConst);
    static AssetsLuaScriptLoader scripts;
    LuaScriptManager& lua = LuaScriptManager::Instance();
    lua.SetScriptLoader(&scripts);
    lua.Init();
    lua.StartGame();

    tasks::Task<> sound = Required(services.SoundInitialize, "sound manager")();
    co_await sound;

    if (canvas) canvas->gameObject()->SetActive(false);
}

void Init::SetGameSettings() {
    engine::Application::SetRunInBackground(true);
    engine::Screen::SetSleepTimeout(engine::SleepTimeout::NeverSleep);
}

}  // namespace game
