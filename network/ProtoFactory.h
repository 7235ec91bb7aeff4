#pragma once

#include <memory>

#include "core/pool/IProtoPool.h"
#include "core/util/Dictionary.h"
#include "protocol/MessageInfo.h"

namespace game {

// The message pools by message type, from which the serialiser takes new
// message objects. Pools are added and cleared on the main thread; Get may be
// called from any thread in between.
class ProtoFactory {
public:
    // Adds the pool only when the type has none yet.
    static void AddProtoPool(const protocol::MessageInfo& type, std::unique_ptr<IProtoPool> pool);
    // A new message object of the type from its pool; null when it has no pool.
    static std::shared_ptr<void> Get(const protocol::MessageInfo& type);
    template <class Message>
    static std::shared_ptr<Message> Get() {
        return std::static_pointer_cast<Message>(Get(Message::Info()));
    }
    // Disposes every pool, then forgets them.
    static void ClearProtoPool();

private:
    static inline Dictionary<const protocol::MessageInfo*, std::unique_ptr<IProtoPool>> poolMap;
};

}  // namespace game
