/*
 * Gives scripts 32-bit shifts and a way to pack two numbers into one, without any state.
 */
#include "core/lua/LuaTools.h"

#include "core/lua/LuaMethodNumbers.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game::GameTools {

using Method = methods::LuaTools;

std::uint64_t LuaTools::VerifyActivityTime(std::int32_t week, std::int32_t id) {
    HOTFIX_HOOK(Method::VerifyActivityTime, std::uint64_t, week, id);
    // Casting to 32 unsigned bits first keeps a negative id from spreading into the week: week 1
    // and id -1 give 0x00000001FFFFFFFF.
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(week)) << 32) | static_cast<std::uint32_t>(id);
}

std::int32_t LuaTools::LeftShift(std::int32_t num, std::int32_t bit) {
    HOTFIX_HOOK(Method::LeftShift, std::int32_t, num, bit);
    // Shifted as unsigned so that bits leave the top without signed overflow; a count of 33 shifts
    // by 1.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(num) << (bit & 31));
}

std::int32_t LuaTools::RightShift(std::int32_t num, std::int32_t bit) {
    HOTFIX_HOOK(Method::RightShift, std::int32_t, num, bit);
    // -8 shifted by 1 gives -4.
    return num >> (bit & 31);
}

}  // namespace game::GameTools

LUA_BINDING(LuaTools) {
    using game::GameTools::LuaTools;
    lua::Class<LuaTools>(state, "GameTools.LuaTools")
        .StaticFunction<&LuaTools::VerifyActivityTime>("VerifyActivityTime")
        .StaticFunction<&LuaTools::LeftShift>("LeftShift")
        .StaticFunction<&LuaTools::RightShift>("RightShift");
}
