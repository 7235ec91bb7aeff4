#pragma once

#include "core/boot/Init.h"

namespace app {

// What the boot object calls in this client: SdkManager.Initialize,
// ProtoBufSerializer.Init, FmodManager.Initialize and the content catalogue over
// HotUpdateAssetHelper.
game::Init::Services ClientServices();

}  // namespace app
