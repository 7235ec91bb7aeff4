#pragma once

#include <memory>

namespace game {

// A source of message objects of one type for the message serialiser.
class IProtoPool {
public:
    virtual ~IProtoPool() = default;
    // A message object (of the pool's type) that the caller owns from now on.
    virtual std::shared_ptr<void> Get() = 0;
    // Drops the objects waiting in the pool.
    virtual void Dispose() = 0;
};

}  // namespace game
