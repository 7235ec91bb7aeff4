#pragma once
// Messages as Lua tables: field names as keys, integers for int32, int64 and
// enumeration values, numbers for float and double, strings for text and
// bytes, sequences for repeated fields and tables for nested messages.
#include <lua.hpp>

#include "protocol/MessageInfo.h"

namespace game::protocol {

// Pushes a table of every field of `message`: single numbers, bools and
// optional texts with their values, repeated fields as sequences (empty ones
// too); a required text that was never set and an absent message stay nil.
void PushMessageTable(lua_State* L, const MessageInfo& info, const void* message);

// Fills `message`, a newly constructed object, from the table at `index`. A
// value of the wrong type, a number out of range or a name the message does not
// declare throws std::runtime_error naming the field's path.
void ReadMessageTable(lua_State* L, int index, const MessageInfo& info, void* message);

}  // namespace game::protocol
