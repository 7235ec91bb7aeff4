#include "app/BootScene.h"

#include "platform/engine/Camera.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "services/update/UpdaterPanel.h"
#include "ui/framework/UIHierarchy.h"

namespace app {
namespace {

// The skill preview's camera, which the preview's manager takes by its tag when it is
// made: off until a preview runs, looking at the preview's ship (1000, 1000) and its aim
// point (1000, 1020). It lives across scene loads, as the manager does.
engine::Camera* CreatePreviewCamera() {
    engine::GameObject* object = engine::GameObject::Create("ShowSkillCamera");
    object->SetTag("ShowSkillCamera");
    object->SetActive(false);
    object->transform()->SetPosition(engine::Vector3(1000.0f, 1010.0f, -10.0f));
    auto* camera = object->AddComponent<engine::Camera>();
    camera->SetOrthographic(true);
    engine::Object::DontDestroyOnLoad(object);
    return camera;
}

}  // namespace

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

    scene.previewCamera = CreatePreviewCamera();

    scene.bootObject = boot;
    scene.uiRoot = uiRoot;
    scene.updater = updater;
    scene.init = init;
    return scene;
}

}  // namespace app
