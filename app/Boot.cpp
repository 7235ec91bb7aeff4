#include "app/Boot.h"

namespace app {

void Boot() {
    // Nothing to create until the game's boot object exists.
}

}  // namespace app
