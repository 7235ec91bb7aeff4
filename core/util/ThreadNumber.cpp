#include "core/util/ThreadNumber.h"

#include <atomic>
#include <thread>

namespace game {

namespace {

// Dynamic initialisation runs on the main thread before main(); this file is linked
// whenever CurrentThreadNumber is used.
const std::thread::id s_MainThread = std::this_thread::get_id();
std::atomic<int> s_NextNumber{2};
thread_local int t_Number = 0;

}  // namespace

int CurrentThreadNumber() {
    if (t_Number == 0) {
        t_Number = std::this_thread::get_id() == s_MainThread ? 1 : s_NextNumber.fetch_add(1);
    }
    return t_Number;
}

}  // namespace game
