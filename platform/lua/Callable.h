#pragma once

// Every C function that the binding gives to Lua is a trampoline below. It
// runs its body in a native scope, turns a C++ exception into a message, and
// raises the Lua error only once every C++ frame of the call has returned.
// A function known by its type has a trampoline of its own; a callable with
// state is held by Lua in a userdata that the closure reads from an upvalue,
// with one trampoline per kind of callable. Either way the call to the body is
// direct: the crossing is the hot path of every script.

#include "platform/lua/Core.h"

#include <string_view>
#include <type_traits>
#include <utility>

namespace lua::detail {

template <class T>
inline constexpr char kKindTag = 0;  // its address is the kind of the held values of type T

// A native value held by Lua in a userdata for the C closures that keep it as
// an upvalue: a callable, or the class of an index function. The debug library
// lets a script put any value in an upvalue, so a closure takes the userdata
// only as a held value of the kind it expects (HeldUpvalue).
class Held {
public:
    // A held value whose userdata was finalised has no kind. The finaliser can
    // be run by hand through the debug library while the closure is still
    // reachable: a later call then fails cleanly instead of using the
    // destroyed object.
    explicit Held(const void* kind) : m_kind(kind) {}
    virtual ~Held() = default;
    Held(const Held&) = delete;
    Held& operator=(const Held&) = delete;

    const void* Kind() const { return m_kind; }
    bool Gone() const { return m_kind == nullptr; }

private:
    const void* m_kind;
};

// The base of a held value of type C, which is its kind.
template <class C>
class HeldAs : public Held {
protected:
    HeldAs() : Held(&kKindTag<C>) {}
};

// Pushes the metatable of held values (their finaliser), the same for every kind.
void PushHeldMetatable(lua_State* L);

// Whether the value at `index` is a userdata under the held values' metatable
// (its kind may be any, or none).
[[gnu::always_inline]] inline bool IsHeld(lua_State* L, int index) {
    if (lua_type(L, index) != LUA_TUSERDATA || !lua_getmetatable(L, index)) return false;
    const bool held = lua_topointer(L, -1) == CoreOf(L)->heldMetatable;
    lua_pop(L, 1);
    return held;
}

// The held value of type C at `index`, or null for anything else: a held value
// of another kind or a finalised one, another userdata, any other value.
// Exact: only PushHeld makes userdata under the held values' metatable, and
// their kind is set by their constructor.
template <class C>
[[gnu::always_inline]] inline C* HeldAt(lua_State* L, int index) {
    if (!IsHeld(L, index)) return nullptr;
    auto* value = static_cast<Held*>(lua_touserdata(L, index));
    return value->Kind() == &kKindTag<C> ? static_cast<C*>(value) : nullptr;
}

// The held value of type C at `index`, a closure's upvalue (or a copy of
// one), or null (a finalised one, or another value a script put there). Until
// a script replaced an upvalue of a C function in this state the upvalue is
// the held value the closure was made with, so only its kind is read (a
// finalised one has none); after that HeldAt checks it whole.
template <class C>
[[gnu::always_inline]] inline C* HeldUpvalueAt(lua_State* L, int index) {
    if (CoreOf(L)->upvaluesReplaced) [[unlikely]]
        return HeldAt<C>(L, index);
    auto* value = static_cast<Held*>(lua_touserdata(L, index));
    return value->Kind() == &kKindTag<C> ? static_cast<C*>(value) : nullptr;
}

// The same for the running closure's `upvalue`.
template <class C>
[[gnu::always_inline]] inline C* HeldUpvalue(lua_State* L, int upvalue) {
    return HeldUpvalueAt<C>(L, lua_upvalueindex(upvalue));
}

// Pushes a userdata holding a C constructed in place (Lua owns it).
template <class C, class... A>
C* PushHeld(lua_State* L, A&&... args) {
    static_assert(std::is_base_of_v<Held, C> && std::is_final_v<C>);
    static_assert(alignof(C) <= 8, "Lua aligns userdata to 8 bytes");
    void* memory = lua_newuserdatauv(L, sizeof(C), 0);
    // Constructed before the metatable is set so that a throwing constructor
    // leaves no finaliser over raw memory.
    C* value = new (memory) C(std::forward<A>(args)...);
    PushHeldMetatable(L);
    lua_setmetatable(L, -2);
    return value;
}

// The name of the running bound closure (its first upvalue), or "?" when a
// script replaced it through the debug library.
const char* ClosureName(lua_State* L);
// Raises "bad native function 'NAME' (its upvalue was replaced)".
int RaiseReplacedUpvalue(lua_State* L, const char* name);
// Raises the error of a callable's closure whose held callable is not there:
// gone (finalised by hand) or replaced. Cold.
int RaiseMissingCallable(lua_State* L);
// Pushes the message of the exception being handled; returns -1.
int PushCurrentException(lua_State* L) noexcept;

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

// Every bound closure's first upvalue is its name, read when an error is
// reported; a callable with state is the second.
inline constexpr int kCallableUpvalue = 2;

// A callable C has `int Invoke(lua_State* L)`: it reads its arguments from the
// stack, pushes its results and returns their count.
template <class C>
int Trampoline(lua_State* L) {
    C* callable = HeldUpvalue<C>(L, kCallableUpvalue);
    if (!callable) [[unlikely]]
        return RaiseMissingCallable(L);
    return Cross(L, [L, callable] { return callable->Invoke(L); });
}

// Pushes a Lua function named `name` that runs `trampoline` over a C
// (constructed in place, owned by Lua).
template <class C, class... A>
void PushHeldClosure(lua_State* L, std::string_view name, lua_CFunction trampoline, A&&... args) {
    lua_pushlstring(L, name.data(), name.size());
    PushHeld<C>(L, std::forward<A>(args)...);
    lua_pushcclosure(L, trampoline, kCallableUpvalue);
}

// The same with the trampoline of C.
template <class C, class... A>
void PushCallable(lua_State* L, std::string_view name, A&&... args) {
    PushHeldClosure<C>(L, name, Trampoline<C>, std::forward<A>(args)...);
}

// The getter of a field or a property of objects (static ones are kept by
// the state, StaticGetters.h). Every getter, whatever it reads, is of this one
// kind and its closure runs one trampoline (GetterTrampoline), so that the
// object's index function that finds a getter's closure in its table of
// getters knows it and reads through the getter without a Lua call
// (CallGetter). Getters whose closures are swapped read their own member:
// each checks its own self.
class Getter : public HeldAs<Getter> {
public:
    // The call as Lua makes it.
    virtual int Invoke(lua_State* L) = 0;
    // The read on behalf of the index function: self at index 1 and the
    // getter's closure, whose name errors give, at `closure`; pushes one value
    // and returns 1.
    virtual int Read(lua_State* L, int closure) = 0;
};

int GetterTrampoline(lua_State* L);

// Calls the function on top of the stack, which the object's index function
// found in a table of getters, with self (index 1), and leaves its one result
// on top; returns 1. A getter's own closure is read through its getter;
// anything else a script put in the table is called through Lua. Inline:
// every read of a field or a property makes one.
[[gnu::always_inline]] inline int CallGetter(lua_State* L) {
    const int closure = lua_gettop(L);
    if (lua_tocfunction(L, closure) == GetterTrampoline && lua_getupvalue(L, closure, kCallableUpvalue)) {
        if (Getter* getter = HeldUpvalueAt<Getter>(L, -1)) return Cross(L, [&] { return getter->Read(L, closure); });
        lua_pop(L, 1);
    }
    lua_pushvalue(L, 1);
    lua_call(L, 1, 1);
    return 1;
}

// A callable over a function object taking the Lua state.
template <class F>
class NativeFunction final : public HeldAs<NativeFunction<F>> {
public:
    explicit NativeFunction(F f) : m_f(std::move(f)) {}
    int Invoke(lua_State* L) { return m_f(L); }

private:
    F m_f;
};

template <class F>
void PushNative(lua_State* L, std::string_view name, F f) {
    PushCallable<NativeFunction<F>>(L, name, std::move(f));
}

}  // namespace lua::detail
