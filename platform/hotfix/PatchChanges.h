#pragma once

namespace hotfix {

// Calls `listener` after every change of the patches the hooks see (an install, a
// removal or a clear in the process-wide registry), on the thread that made the change:
// for code that passes over a hooked call while its method is unpatched and must know at
// once when that stops.
void AddChangeListener(void (*listener)());

}  // namespace hotfix
