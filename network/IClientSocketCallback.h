#pragma once

#include <cstdint>

namespace game {

// The owner of a connection hears through this, always on the main thread.
class IClientSocketCallback {
public:
    virtual ~IClientSocketCallback() = default;
    virtual void OnConnectSuccess() = 0;
    virtual void OnConnectError() = 0;
    virtual void OnClose(int32_t errorCode) = 0;
};

}  // namespace game
