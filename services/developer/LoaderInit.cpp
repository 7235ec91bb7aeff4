#include "services/developer/LoaderInit.h"

#include "core/assets/AssetsManager.h"
#include "core/boot/AppConst.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/DebugConsole.h"
#include "platform/engine/web/WebRequest.h"
#include "platform/hotfix/PatchRuntime.h"
#include "services/update/HotUpdateAssetCatalogue.h"
#include "services/update/HotUpdateAssetHelper.h"
#include "services/update/UpdateBundleDataInfo.h"
#include "services/update/VersionLogs.h"

namespace game {
namespace {

void LogTaskErrors() {
    tasks::SetUnhandledExceptionHandler([](std::exception_ptr error) { engine::Debug::LogException(error); });
}

// What the build's Lua package lists for the patch file, if it lists it.
tasks::Task<std::optional<BundleDownloadInfo>> ListedPatch() {
    engine::WebRequest request(HotUpdateAssetHelper::BundleFileExistPath("OrginLua", "VersionLogs.txt", true));
    co_await request.SendWebRequest();
    if (!request.isSuccess()) co_return std::nullopt;
    const VersionLogs logs = VersionLogs::Parse(request.text());
    for (const VersionLogEntry& entry : logs.files) {
        if (entry.fileName == AppConst::HotFixPatchName) co_return BundleDownloadInfo{entry.size, entry.crc};
    }
    co_return std::nullopt;
}

}  // namespace

void LoaderInit::Awake() {
    LogTaskErrors();
    gameObject()->AddComponent<engine::DebugConsole>();
}

void LoaderInit::Start() { tasks::Forget(StartSequence()); }

tasks::Task<> LoaderInit::StartSequence() {
    LogTaskErrors();
    co_await HotUpdateAssetHelper::InitVersionInfo();
    HotUpdateAssetHelper::Init();
    if (HotUpdateAssetHelper::AssetLoadMode() != EAssetLoadMode::Build) {
        AssetsManager& assets = AssetsManager::Instance();
        assets.SetCatalogue(HotUpdateAssetCatalogue::Create());
        co_await assets.Initialize();
    }
    tasks::Forget(LoadPatch());
}

tasks::Task<> LoaderInit::LoadPatch() {
    const std::string address = "file://" + engine::Application::persistentDataPath() + "/" + AppConst::HotFixPatchName;
    engine::Debug::Log(address);
    engine::WebRequest request(address);
    co_await request.SendWebRequest();
    if (!request.isSuccess()) {
        engine::Debug::Log("不存在热更文件");
        co_return;
    }
    const std::optional<BundleDownloadInfo> listed = co_await ListedPatch();
    uint32_t crc = 0;
    if (!listed || !listed->Matches(request.text(), crc)) {
        engine::Debug::LogError("热更文件不是本包的文件, 不加载: " + address);
        co_return;
    }
    engine::Debug::Log("加载热更文件");
    hotfix::PatchRuntime::Instance().Load(request.data(), true, AppConst::HotFixPatchName);
}

}  // namespace game
