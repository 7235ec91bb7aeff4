/*
 * Keeps one pool per message type in a shared map and hands out objects from it, or null for a
 * type without a pool.
 */
#include "network/ProtoFactory.h"

#include "network/NetworkMethodNumbers.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

void ProtoFactory::AddProtoPool(const protocol::MessageInfo& type, std::unique_ptr<IProtoPool> pool) {
    // The first pool wins; a later one for the same type is destroyed on return.
    if (!poolMap.Find(&type)) poolMap.Add(&type, std::move(pool));
}

std::shared_ptr<void> ProtoFactory::Get(const protocol::MessageInfo& type) {
    const std::unique_ptr<IProtoPool>* pool = poolMap.Find(&type);
    return pool ? (*pool)->Get() : nullptr;
}

void ProtoFactory::ClearProtoPool() {
    HOTFIX_HOOK(methods::ProtoFactory::ClearProtoPool, void);
    for (auto& [type, pool] : poolMap) pool->Dispose();
    poolMap.Clear();
}

}  // namespace game
