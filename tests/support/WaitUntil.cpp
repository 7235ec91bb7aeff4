/*
 * Polls a condition against a steady-clock deadline, yielding the thread between checks; the
 * socket form reuses that loop and updates the socket before each check, so what an update
 * delivers counts in the same round.
 */
#include "tests/support/WaitUntil.h"

#include <thread>

#include "network/CSClientSocket.h"

namespace game::testsupport {

bool WaitUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::yield();
    }
    return true;
}

bool PumpUntil(CSClientSocket& socket, const std::function<bool()>& condition, std::chrono::milliseconds timeout) {
    return WaitUntil(
        [&] {
            socket.Update();
            return condition();
        },
        timeout);
}

}  // namespace game::testsupport
