#include "app/Boot.h"

#include "core/lua/LuaBoot.h"
#include "network/NetworkBindings.h"
#include "network/ProtoBufSerializer.h"

namespace app {

void Boot() {
    // The message serialiser is prepared before the Lua state and any connection exist.
    game::ProtoBufSerializer::Instance().Init();
    game::RegisterNetworkBindings();
    // Until the game's boot object exists: the Lua main script of the sample content.
    game::StartLuaFromContent();
}

}  // namespace app
