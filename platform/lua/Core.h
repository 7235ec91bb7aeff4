#pragma once

// The per-state bookkeeping shared by every piece of the binding, and the two
// crossings between the languages: protected calls into Lua and native scopes
// for calls out of it.

#include <lua.hpp>

#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/lua/LuaHeap.h"

namespace lua::detail {

struct StateCore : std::enable_shared_from_this<StateCore> {
    lua_State* main = nullptr;
    // The thread that made the innermost call out of Lua; compiled code calls
    // back into Lua on it so that calls made from coroutines stay on their stack.
    // Set exactly while a native function of this state is on the C stack: Lua
    // code is running then, and the state must not close.
    lua_State* current = nullptr;

    LuaHeap heap{LuaHeap::PoolsByDefault()};
    std::size_t used = 0;
    std::size_t limit = 0;
    // The cap binds only while Lua code runs: an allocation failure inside
    // compiled code would unwind through C++ frames.
    bool enforceLimit = false;

    std::function<void(const std::string&)> print;

    // The metatable of every class bound in this state, by the class's slot
    // (null where a class is not bound here). Metatables live in the registry
    // as long as the state; a bound method knows its usual self by pointer.
    std::vector<const void*> metatables;

    // The pieces of the warning being emitted, and whether the scripts turned
    // their own warnings on ("@on").
    std::string warning;
    bool warningsOn = false;

    std::mutex releasedMutex;
    std::vector<int> released;

    lua_State* Thread() const { return current ? current : main; }
    void QueueRelease(int ref);
};

inline StateCore* CoreOf(lua_State* L) { return *static_cast<StateCore**>(lua_getextraspace(L)); }

// Calls the function below `nargs` arguments on top of the stack under a
// traceback handler; an error is popped and thrown as LuaException.
void ProtectedCall(lua_State* L, int nargs, int nresults);
// The same with the handler already pushed at `handler` (below the function),
// which stays on the stack.
void PushTraceback(lua_State* L);
void ProtectedCallAt(lua_State* L, int handler, int nargs, int nresults);

// Entered by every native function called from Lua (inline: it is on every crossing).
class NativeScope {
public:
    [[gnu::always_inline]] explicit NativeScope(lua_State* L)
        : m_core(CoreOf(L)), m_savedCurrent(m_core->current), m_savedEnforce(m_core->enforceLimit) {
        m_core->current = L;
        m_core->enforceLimit = false;
    }
    [[gnu::always_inline]] ~NativeScope() {
        m_core->current = m_savedCurrent;
        m_core->enforceLimit = m_savedEnforce;
    }
    NativeScope(const NativeScope&) = delete;
    NativeScope& operator=(const NativeScope&) = delete;

private:
    StateCore* m_core;
    lua_State* m_savedCurrent;
    bool m_savedEnforce;
};

// Restores the stack height when compiled code leaves a block, also by an exception.
class StackGuard {
public:
    explicit StackGuard(lua_State* L) : m_L(L), m_top(lua_gettop(L)) {}
    ~StackGuard() { lua_settop(m_L, m_top); }
    StackGuard(const StackGuard&) = delete;
    StackGuard& operator=(const StackGuard&) = delete;

private:
    lua_State* m_L;
    int m_top;
};

// The Lua type name of the value at `index`, as error messages show it.
std::string TypeNameAt(lua_State* L, int index);

}  // namespace lua::detail
