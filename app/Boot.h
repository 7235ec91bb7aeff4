#pragma once

namespace app {

// Creates the objects the client starts with: the place where the boot object of
// the game goes. Runs once, after the data folders are set and before the first frame.
void Boot();

}  // namespace app
