#pragma once

#include "core/boot/Init.h"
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
};

// The first scene as the engine's editor would lay it out: the boot canvas holding the
// updater's panel, and the boot object "Init" carrying Init and then the Updater (Init
// takes the Updater when it wakes), and the screens' UI hierarchy (ui/framework's
// CreateUIHierarchy). Init::SetServices must have run.
BootScene CreateBootScene();

}  // namespace app
