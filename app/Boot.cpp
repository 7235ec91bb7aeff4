#include "app/Boot.h"

#include "core/lua/LuaBoot.h"

namespace app {

void Boot() {
    // Until the game's boot object exists: the Lua main script of the sample content.
    game::StartLuaFromContent();
}

}  // namespace app
