#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace game {

// What the Lua scripts hear from the connections (NetworkManager names them).
using OnConnectedDelegate = std::function<void(bool connected)>;
using OnDisconnectedDelegate = std::function<void(int32_t closeCode)>;
using OnReceiveDelegate = std::function<void(int32_t code, std::vector<uint8_t> message)>;

}  // namespace game
