#include "app/Boot.h"

#include "app/BootScene.h"
#include "app/ClientServices.h"
#include "app/HeadlessAnswers.h"
#include "app/LayerSeams.h"
#include "network/NetworkBindings.h"

namespace app {

void Boot(const ClientOptions& options) {
    // Lua bindings register before the boot creates the Lua state.
    game::RegisterNetworkBindings();
    InstallLayerSeams();
    game::Init::SetServices(ClientServices());
    const BootScene scene = CreateBootScene();
    if (options.acceptUpdate) {
        auto* answers = scene.bootObject->AddComponent<HeadlessAnswers>();
        answers->updater = scene.updater;
        answers->init = scene.init;
    }
}

}  // namespace app
