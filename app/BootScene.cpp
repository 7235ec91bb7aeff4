#include "app/BootScene.h"

#include "platform/engine/Object.h"
#include "services/update/UpdaterPanel.h"
#include "ui/framework/UIHierarchy.h"

namespace app {

BootScene CreateBootScene() {
    BootScene scene;
    engine::GameObject* canvasObject = engine::GameObject::Create("BootCanvas");
    scene.canvas = canvasObject->AddComponent<engine::Canvas>();

    // Built inactive, so that the components wake with their references in place.
    // Init comes first: it wakes first, so the SDK bridge it starts enters the reset
    // registry before the event center that the Updater registers with.
    engine::GameObject* boot = engine::GameObject::Create("Init");
    boot->SetActive(false);
    game::Init* init = boot->AddComponent<game::Init>();
    init->canvas = scene.canvas;
    game::Updater* updater = boot->AddComponent<game::Updater>();
    game::BuildUpdaterPanel(*updater, *canvasObject->transform());
    boot->SetActive(true);

    // The screens' UI lives as long as the boot object.
    game::UIRoot* uiRoot = game::CreateUIHierarchy();
    engine::Object::DontDestroyOnLoad(uiRoot->transform()->root()->gameObject());

    scene.bootObject = boot;
    scene.uiRoot = uiRoot;
    scene.updater = updater;
    scene.init = init;
    return scene;
}

}  // namespace app
