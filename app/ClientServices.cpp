/*
 * Fills the boot object's service table: three entries are callbacks that reach their singleton
 * only when the boot runs them, while the asset catalogue is created right here, during the call.
 */
#include "app/ClientServices.h"

#include "network/ProtoBufSerializer.h"
#include "services/platform/SdkManager.h"
#include "services/sound/FmodManager.h"
#include "services/update/HotUpdateAssetCatalogue.h"

namespace app {

game::Init::Services ClientServices() {
    game::Init::Services services;
    services.SdkInitialize = [] { game::SdkManager::Instance().Initialize(); };
    services.SerializerInit = [] { game::ProtoBufSerializer::Instance().Init(); };
    services.SoundInitialize = [] { return game::FmodManager::Instance().Initialize(); };
    services.AssetCatalogue = game::HotUpdateAssetCatalogue::Create();
    return services;
}

}  // namespace app
