#pragma once

// The per-state bookkeeping shared by every piece of the binding, and the two
// crossings between the languages: protected calls into Lua and native scopes
// for calls out of it.

#include <lua.hpp>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/lua/LuaHeap.h"
#include "platform/lua/StaticGetters.h"

namespace lua::detail {

struct StateCore : std::enable_shared_from_this<StateCore> {
    lua_State* main = nullptr;
    // Two facts in one word, so that a native scope saves and restores both
    // with one load and one store:
    // - the thread that made the innermost call out of Lua (Current()); compiled
    //   code calls back into Lua on it so that calls made from coroutines stay on
    //   their stack. Set exactly while a native function of this state is on the
    //   C stack: Lua code is running then, and the state must not close;
    // - in the low bit (threads are aligned), whether the memory cap binds
    //   (EnforcesLimit()). It binds only while Lua code runs: an allocation
    //   failure inside compiled code would unwind through C++ frames.
    static constexpr std::uintptr_t kEnforceLimit = 1;
    std::uintptr_t crossing = 0;

    LuaHeap heap{LuaHeap::PoolsByDefault()};
    std::size_t used = 0;
    std::size_t limit = 0;

    std::function<void(const std::string&)> print;

    // The metatable of every class bound in this state, by the class's slot
    // (null where a class is not bound here). Metatables live in the registry
    // as long as the state; a bound method knows its usual self by pointer.
    std::vector<const void*> metatables;
    // The static getters of every class bound in this state, by the class's
    // slot (empty where a class has none or is not bound here).
    std::vector<StaticGetters> statics;
    // The metatable of the native values that C closures hold as upvalues
    // (Callable.h), known by pointer.
    const void* heldMetatable = nullptr;
    // Whether a script replaced an upvalue of a C function (UpvalueWatch.h):
    // from then on the binding's closures check their upvalues on every call.
    bool upvaluesReplaced = false;

    // The pieces of the warning being emitted, and whether the scripts turned
    // their own warnings on ("@on").
    std::string warning;
    bool warningsOn = false;

    std::mutex releasedMutex;
    std::vector<int> released;

    lua_State* Current() const { return reinterpret_cast<lua_State*>(crossing & ~kEnforceLimit); }
    bool EnforcesLimit() const { return crossing & kEnforceLimit; }
    // Sets the cap's bit, keeping the thread.
    void SetEnforceLimit(bool enforce) { crossing = (crossing & ~kEnforceLimit) | (enforce ? kEnforceLimit : 0); }
    lua_State* Thread() const {
        lua_State* current = Current();
        return current ? current : main;
    }
    void QueueRelease(int ref);
};

inline StateCore* CoreOf(lua_State* L) { return *static_cast<StateCore**>(lua_getextraspace(L)); }

// Calls the function below `nargs` arguments on top of the stack under a
// traceback handler; an error is popped and thrown as LuaException.
void ProtectedCall(lua_State* L, int nargs, int nresults);
// Pushes the traceback handler of ProtectedCall.
void PushTraceback(lua_State* L);
// Pops the error of a failed protected call and throws it as LuaException.
[[noreturn, gnu::cold]] void ThrowCallError(lua_State* L);
// ProtectedCall with the handler already pushed at `handler` (below the
// function), which stays on the stack. Inline: every call of a Lua function
// from compiled code makes one.
inline void ProtectedCallAt(lua_State* L, int handler, int nargs, int nresults) {
    StateCore* core = CoreOf(L);
    const bool savedEnforce = core->EnforcesLimit();
    core->SetEnforceLimit(true);
    const int status = lua_pcall(L, nargs, nresults, handler);
    core->SetEnforceLimit(savedEnforce);
    if (status != LUA_OK) [[unlikely]]
        ThrowCallError(L);
}

// Entered by every native function called from Lua (inline: it is on every crossing).
class NativeScope {
public:
    // The thread becomes L and the cap stops binding.
    [[gnu::always_inline]] explicit NativeScope(lua_State* L) : m_core(CoreOf(L)), m_saved(m_core->crossing) {
        m_core->crossing = reinterpret_cast<std::uintptr_t>(L);
    }
    [[gnu::always_inline]] ~NativeScope() { m_core->crossing = m_saved; }
    NativeScope(const NativeScope&) = delete;
    NativeScope& operator=(const NativeScope&) = delete;

private:
    StateCore* m_core;
    std::uintptr_t m_saved;
};

// Restores the stack height when compiled code leaves a block, also by an exception.
class StackGuard {
public:
    explicit StackGuard(lua_State* L) : StackGuard(L, lua_gettop(L)) {}
    // With the height already known.
    StackGuard(lua_State* L, int top) : m_L(L), m_top(top) {}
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
