/*
 * Closes a cached bundle, if one opened, and zeroes its references.
 */
#include "core/assets/AssetCacheRecords.h"

namespace game {

void ABInfo::Dispose() {
    if (AssetBundle) AssetBundle->Unload(true);
    RefCount = 0;
}

}  // namespace game
