#pragma once

#include <chrono>
#include <functional>

namespace game {
class CSClientSocket;
}

namespace game::testsupport {

// Generous bound for anything a loopback peer has to do.
inline constexpr std::chrono::milliseconds kLoopbackWait{10000};

// Polls `condition` until it holds or `timeout` of wall time passes.
bool WaitUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout = kLoopbackWait);
// Pumps `socket` (as the main thread's frame would) until `condition` holds.
bool PumpUntil(CSClientSocket& socket, const std::function<bool()>& condition,
               std::chrono::milliseconds timeout = kLoopbackWait);

}  // namespace game::testsupport
