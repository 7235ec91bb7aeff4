/*
 * Starts the client in a fixed order. Bindings, layer seams, environment, content folder and
 * services come first, because CreateBootScene activates the boot object and so wakes Init and the
 * Updater. The answers component then gets that scene's updater and init.
 */
#include "app/Boot.h"

#include "app/BootScene.h"
#include "app/ClientEnvironment.h"
#include "app/ClientServices.h"
#include "app/HeadlessAnswers.h"
#include "app/LayerSeams.h"
#include "core/lua/LuaBoot.h"
#include "network/NetworkBindings.h"

namespace app {

void Boot(const ClientOptions& options) {
    // Lua bindings register before the boot creates the Lua state.
    game::RegisterNetworkBindings();
    InstallLayerSeams();
    ApplyClientEnvironment();
    game::SetContentFolder(options.contentRoot);
    game::Init::SetServices(ClientServices());
    const BootScene scene = CreateBootScene();
    auto* answers = scene.bootObject->AddComponent<HeadlessAnswers>();
    answers->updater = scene.updater;
    answers->init = scene.init;
    answers->acceptUpdate = options.acceptUpdate;
}

}  // namespace app
