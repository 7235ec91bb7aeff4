#pragma once

#include <cstdint>

namespace game {

// The updater's states, the argument of the game event UpdaterStateChanged.
enum class EUpdaterState : int32_t {
    CopyStreaming2Persistent = 1,  // the packaged content is being copied to writable storage
    HotUpdateRes = 2,              // changed files are being downloaded
    CheckHotUpdateRes = 3,         // the local content is being compared with the server's
    NeedUpdateRes = 4,             // a download is needed and the user is asked
    UpdateFailed = 5,              // the update could not finish; the user may retry
};

}  // namespace game
