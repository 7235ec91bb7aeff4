#pragma once

// The binding over Lua 5.4, in one include.

#include "platform/lua/Bindings.h"
#include "platform/lua/Class.h"
#include "platform/lua/Columns.h"
#include "platform/lua/LuaException.h"
#include "platform/lua/Ref.h"
#include "platform/lua/State.h"
