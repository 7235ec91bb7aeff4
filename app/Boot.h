#pragma once

#include "app/ClientOptions.h"

namespace app {

// Creates the objects the client starts with: the boot scene with the boot object
// Init and the Updater, over this client's services. Runs once, after the data
// folders are set and before the first frame.
void Boot(const ClientOptions& options);

}  // namespace app
