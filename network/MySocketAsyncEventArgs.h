#pragma once

#include <cstdint>
#include <span>

namespace game {

// Holder of one kind of read (the greeting or the data): where the read lands,
// and whether none is outstanding. At most one read of each kind is in flight.
struct MySocketAsyncEventArgs {
    std::span<uint8_t> mAsyncArgs;
    bool mbRecvDone = true;
};

}  // namespace game
