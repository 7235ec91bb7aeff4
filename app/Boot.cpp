#include "app/Boot.h"

#include "core/assets/AssetsLuaScriptLoader.h"
#include "core/assets/AssetsManager.h"
#include "core/lua/LuaBoot.h"
#include "core/lua/LuaScriptManager.h"
#include "network/NetworkBindings.h"
#include "network/ProtoBufSerializer.h"
#include "platform/engine/bundle/Resources.h"
#include "platform/tasks/Task.h"
#include "services/update/ChannelSetting.h"
#include "services/update/HotUpdateAssetCatalogue.h"
#include "services/update/HotUpdateAssetHelper.h"

namespace app {
namespace {

// The asset manager in the channel's load mode, then the Lua main script through it.
tasks::Task<> StartLuaFromAssets() {
    game::HotUpdateAssetHelper::Init();
    game::AssetsManager& assets = game::AssetsManager::Instance();
    assets.SetCatalogue(game::HotUpdateAssetCatalogue::Create());
    co_await assets.Initialize();
    static game::AssetsLuaScriptLoader scripts;
    game::LuaScriptManager& lua = game::LuaScriptManager::Instance();
    lua.SetScriptLoader(&scripts);
    lua.Init();
    lua.StartGame();
}

}  // namespace

void Boot() {
    // The message serialiser is prepared before the Lua state and any connection exist.
    game::ProtoBufSerializer::Instance().Init();
    game::RegisterNetworkBindings();
    // Until the game's boot object exists: a data root with built content boots through
    // the asset manager; without channel settings, the loose scripts of the content folder.
    if (engine::Resources::LoadText(game::ChannelSetting::ResourcePath)) {
        tasks::Forget(StartLuaFromAssets());
    } else {
        game::StartLuaFromContent();
    }
}

}  // namespace app
