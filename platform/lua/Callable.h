#pragma once

// Every C function that the binding gives to Lua is the one trampoline below
// with a Callable as its upvalue. The trampoline runs the callable in a native
// scope, turns a C++ exception into a message, and raises the Lua error only
// once every C++ frame of the call has returned.

#include "platform/lua/Core.h"

#include <type_traits>
#include <utility>

namespace lua::detail {

class Callable {
public:
    virtual ~Callable() = default;
    // Reads its arguments from the stack, pushes its results, returns their count.
    virtual int Invoke(lua_State* L) = 0;
};

int Trampoline(lua_State* L);
// Pushes the metatable that finalises callables held by Lua.
void PushCallableMetatable(lua_State* L);

// Pushes a Lua function that runs a C (constructed in place, owned by Lua).
template <class C, class... A>
void PushCallable(lua_State* L, A&&... args) {
    static_assert(std::is_base_of_v<Callable, C>);
    static_assert(alignof(C) <= 8, "Lua aligns userdata to 8 bytes");
    void* memory = lua_newuserdatauv(L, sizeof(C), 0);
    // Constructed before the metatable is set so that a throwing constructor
    // leaves no finaliser over raw memory.
    Callable* callable = new (memory) C(std::forward<A>(args)...);
    static_cast<void>(callable);
    PushCallableMetatable(L);
    lua_setmetatable(L, -2);
    lua_pushcclosure(L, Trampoline, 1);
}

// A callable over a function object taking the Lua state.
template <class F>
class NativeFunction final : public Callable {
public:
    explicit NativeFunction(F f) : m_f(std::move(f)) {}
    int Invoke(lua_State* L) override { return m_f(L); }

private:
    F m_f;
};

template <class F>
void PushNative(lua_State* L, F f) {
    PushCallable<NativeFunction<F>>(L, std::move(f));
}

}  // namespace lua::detail
