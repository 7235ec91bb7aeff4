#pragma once

// Every C function that the binding gives to Lua is a trampoline below. It
// runs its body in a native scope, turns a C++ exception into a message, and
// raises the Lua error only once every C++ frame of the call has returned.
// A function known by its type has a trampoline of its own; a callable with
// state is the closure's upvalue, with one trampoline per kind of callable.
// Either way the call to the body is direct: the crossing is the hot path of
// every script.

#include "platform/lua/Core.h"

#include <type_traits>
#include <utility>

namespace lua::detail {

// A callable C has `int Invoke(lua_State* L)`: it reads its arguments from the
// stack, pushes its results and returns their count.
class Callable {
public:
    Callable() = default;
    virtual ~Callable() = default;
    Callable(const Callable&) = delete;
    Callable& operator=(const Callable&) = delete;

    // What a callable's userdata holds once finalised. The finaliser can be
    // run by hand through the debug library while the function is still
    // reachable: a later call then fails cleanly instead of using the
    // destroyed object.
    struct GoneTag {};
    explicit Callable(GoneTag) : m_gone(true) {}
    bool Gone() const { return m_gone; }

private:
    bool m_gone = false;
};

// Raises "attempt to call a bound function that is gone".
int RaiseGone(lua_State* L);
// Pushes the message of the exception being handled; returns -1.
int PushCurrentException(lua_State* L) noexcept;
// Pushes the metatable that finalises callables held by Lua.
void PushCallableMetatable(lua_State* L);

// Runs `body` (the count of results, or -1 with an error message pushed) as
// the body of a C function that Lua called.
template <class Body>
[[gnu::always_inline]] inline int Cross(lua_State* L, const Body& body) {
    int results;
    {
        NativeScope scope(L);
        try {
            results = body();
        } catch (...) {
            results = PushCurrentException(L);
        }
    }
    if (results < 0) [[unlikely]]
        return lua_error(L);
    return results;
}

// F has `static int Invoke(lua_State* L)`.
template <class F>
int StatelessTrampoline(lua_State* L) {
    return Cross(L, [L] { return F::Invoke(L); });
}

template <class C>
int Trampoline(lua_State* L) {
    void* memory = lua_touserdata(L, lua_upvalueindex(1));
    if (static_cast<Callable*>(memory)->Gone()) [[unlikely]]
        return RaiseGone(L);
    return Cross(L, [L, memory] { return static_cast<C*>(memory)->Invoke(L); });
}

// Pushes a Lua function that runs a C (constructed in place, owned by Lua).
template <class C, class... A>
void PushCallable(lua_State* L, A&&... args) {
    static_assert(std::is_base_of_v<Callable, C> && std::is_final_v<C>);
    static_assert(alignof(C) <= 8, "Lua aligns userdata to 8 bytes");
    void* memory = lua_newuserdatauv(L, sizeof(C), 0);
    // Constructed before the metatable is set so that a throwing constructor
    // leaves no finaliser over raw memory.
    new (memory) C(std::forward<A>(args)...);
    PushCallableMetatable(L);
    lua_setmetatable(L, -2);
    lua_pushcclosure(L, Trampoline<C>, 1);
}

// A callable over a function object taking the Lua state.
template <class F>
class NativeFunction final : public Callable {
public:
    explicit NativeFunction(F f) : m_f(std::move(f)) {}
    int Invoke(lua_State* L) { return m_f(L); }

private:
    F m_f;
};

template <class F>
void PushNative(lua_State* L, F f) {
    PushCallable<NativeFunction<F>>(L, std::move(f));
}

}  // namespace lua::detail
