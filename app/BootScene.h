#pragma once

#include "core/boot/Init.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/Canvas.h"
#include "services/update/Updater.h"
#include "ui/framework/UIRoot.h"

namespace app {

struct BootScene {
    engine::Ref<engine::GameObject> bootObject;
    engine::Ref<game::Init> init;
    engine::Ref<game::Updater> updater;
    engine::Ref<engine::Canvas> canvas;
    engine::Ref<game::UIRoot> uiRoot;
    engine::Ref<engine::Camera> previewCamera;
};

// The first scene as the engine's editor would lay it out: the boot canvas holding the
// updater's panel, and the boot object "Init" carrying Init and then the Updater (Init
// takes the Updater when it wakes), the screens' UI hierarchy (ui/framework's
// CreateUIHierarchy) and the skill preview's camera, tagged "ShowSkillCamera" and off.
// Init::SetServices must have run.
BootScene CreateBootScene();

}  // namespace app
