#pragma once

namespace app {

// SIGINT and SIGTERM ask the frame loop to stop at its next frame, so the run ends
// through the normal quit (the battle disposed, connections and preferences closed, the
// closing line) instead of on the signal. A second signal of either kind ends the
// process at once, as the signal would have without this.
void InstallStopSignals();

// The stop signal received (SIGINT or SIGTERM), or 0.
int StopSignal();

// "SIGINT", "SIGTERM" or the number.
const char* StopSignalName(int signal);

}  // namespace app
