#pragma once

// Conversion traits between C++ values and the Lua stack.
//
// Traits<T> gives Push(L, value), Is(L, index) (the exact Lua type, used to
// choose between overloads), Get(L, index) (with Lua's usual coercions: an
// integral float for an integer, a number for a string; TypeError otherwise)
// and Name() for messages. Types without a specialisation are bound classes,
// pushed by copy; pointers and shared pointers to them push references.
// Containers may add PushRef(L, container, owner), a live view of the
// container instead of a copy. Specialise Traits next to a type to bind it.

#include "platform/engine/Ref.h"
#include "platform/lua/Callable.h"
#include "platform/lua/LuaException.h"
#include "platform/lua/Object.h"
#include "platform/lua/Ref.h"

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace lua {

struct Nil {};

template <class T, class Enable = void>
struct Traits;

namespace detail {

template <class T>
struct IsVector : std::false_type {};
template <class E, class A>
struct IsVector<std::vector<E, A>> : std::true_type {};

template <class T>
constexpr bool IsBoundClass() {
    if constexpr (std::is_class_v<T>)
        return Traits<T>::kBound;
    else
        return false;
}

// Whether a float, truncated toward zero, lies in [min, max]; NaN does not.
bool FloatInRange(double value, std::int64_t min, std::int64_t max);
[[noreturn]] void ThrowOutOfRange(lua_State* L, int index, const char* name);
// TypeError(name, the type of the value at `index`).
[[noreturn]] void ThrowTypeError(lua_State* L, int index, const char* name);

template <class T>
struct IntegerRange {
    using Limits = std::numeric_limits<T>;
    static constexpr bool kUnsigned64 = !Limits::is_signed && sizeof(T) == sizeof(lua_Integer);
    static constexpr auto kLow = static_cast<std::int64_t>(Limits::min());
    static constexpr auto kHigh = kUnsigned64 ? INT64_MAX : static_cast<std::int64_t>(Limits::max());
    static bool Holds(lua_Integer v) { return kUnsigned64 || (v >= kLow && v <= kHigh); }
};

// CheckInteger of a value that is not a Lua integer: a float, or no number.
template <class T>
[[gnu::noinline]] T CheckNonInteger(lua_State* L, int index, const char* name) {
    using Range = IntegerRange<T>;
    // A numeric string is no number here, although lua_tointegerx converts it.
    if (lua_type(L, index) != LUA_TNUMBER) ThrowTypeError(L, index, name);
    int integral = 0;
    const lua_Integer v = lua_tointegerx(L, index, &integral);
    if (integral) {
        if (Range::Holds(v)) return static_cast<T>(v);
    } else {
        const lua_Number number = lua_tonumber(L, index);
        if (FloatInRange(number, Range::kLow, Range::kHigh)) return static_cast<T>(static_cast<std::int64_t>(number));
    }
    ThrowOutOfRange(L, index, name);
}

// A Lua number as the integer type T: a float is truncated toward zero; a
// value outside T's range is a TypeError, never a wrapped or undefined value.
// A 64-bit unsigned type takes a Lua integer's bits as they are, as Lua's own
// unsigned operations read them. The integer case is inlined into every bound
// call that reads one.
template <class T>
[[gnu::always_inline]] inline T CheckInteger(lua_State* L, int index, const char* name) {
    if (!lua_isinteger(L, index)) [[unlikely]]
        return CheckNonInteger<T>(L, index, name);
    const lua_Integer v = lua_tointegerx(L, index, nullptr);
    if (!IntegerRange<T>::Holds(v)) [[unlikely]]
        ThrowOutOfRange(L, index, name);
    return static_cast<T>(v);
}

std::string CheckString(lua_State* L, int index);

template <class T>
void Push(lua_State* L, const T& value);

// Pushes a reference to a value stored in compiled code: bound objects and
// containers with a view stay live; other values are copied.
template <class T>
void PushRef(lua_State* L, T& value, int owner);

// A missing result reads as the neutral value of its type.
template <class T>
T ReadResult(lua_State* L, int index);

template <class R, class... A>
void PushStdFunction(lua_State* L, std::function<R(A...)> f);

}  // namespace detail

// Bound classes by value: pushed as a copy that Lua owns; read as a copy.
template <class T, class Enable>
struct Traits {
    static constexpr bool kBound = true;
    static const char* Name() { return detail::ClassOf<T>().Name().c_str(); }
    static void Push(lua_State* L, const T& value) { detail::PushValue<T>(L, value); }
    static bool Is(lua_State* L, int index) { return detail::IsObject<T>(L, index); }
    static T Get(lua_State* L, int index) { return *detail::CheckObject<T>(L, index); }
};

template <class T>
struct Traits<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
    static constexpr bool kBound = false;
    static const char* Name() {
        if constexpr (std::is_same_v<T, std::int32_t>)
            return "int";
        else if constexpr (std::is_same_v<T, std::int64_t>)
            return "long";
        else if constexpr (std::is_same_v<T, std::uint32_t>)
            return "uint";
        else if constexpr (std::is_same_v<T, std::uint64_t>)
            return "ulong";
        else
            return "integer";
    }
    static void Push(lua_State* L, T value) { lua_pushinteger(L, static_cast<lua_Integer>(value)); }
    static bool Is(lua_State* L, int index) { return lua_type(L, index) == LUA_TNUMBER; }
    static T Get(lua_State* L, int index) { return detail::CheckInteger<T>(L, index, Name()); }
};

template <class T>
struct Traits<T, std::enable_if_t<std::is_enum_v<T>>> {
    using Underlying = std::underlying_type_t<T>;
    static constexpr bool kBound = false;
    static const char* Name() { return "enum"; }
    static void Push(lua_State* L, T value) { lua_pushinteger(L, static_cast<lua_Integer>(value)); }
    static bool Is(lua_State* L, int index) { return lua_type(L, index) == LUA_TNUMBER; }
    static T Get(lua_State* L, int index) { return static_cast<T>(detail::CheckInteger<Underlying>(L, index, Name())); }
};

template <class T>
struct Traits<T, std::enable_if_t<std::is_floating_point_v<T>>> {
    static constexpr bool kBound = false;
    static const char* Name() { return std::is_same_v<T, float> ? "float" : "double"; }
    static void Push(lua_State* L, T value) { lua_pushnumber(L, static_cast<lua_Number>(value)); }
    static bool Is(lua_State* L, int index) { return lua_type(L, index) == LUA_TNUMBER; }
    static T Get(lua_State* L, int index) {
        if (lua_type(L, index) != LUA_TNUMBER) throw TypeError(Name(), detail::TypeNameAt(L, index));
        return static_cast<T>(lua_tonumber(L, index));
    }
};

template <>
struct Traits<bool> {
    static constexpr bool kBound = false;
    static const char* Name() { return "bool"; }
    static void Push(lua_State* L, bool value) { lua_pushboolean(L, value); }
    static bool Is(lua_State* L, int index) { return lua_type(L, index) == LUA_TBOOLEAN; }
    static bool Get(lua_State* L, int index) {
        if (!Is(L, index)) throw TypeError(Name(), detail::TypeNameAt(L, index));
        return lua_toboolean(L, index) != 0;
    }
};

template <>
struct Traits<std::string> {
    static constexpr bool kBound = false;
    static const char* Name() { return "string"; }
    static void Push(lua_State* L, const std::string& value) { lua_pushlstring(L, value.data(), value.size()); }
    static bool Is(lua_State* L, int index) { return lua_type(L, index) == LUA_TSTRING; }
    static std::string Get(lua_State* L, int index) { return detail::CheckString(L, index); }
};

template <>
struct Traits<std::string_view> {
    static constexpr bool kBound = false;
    static const char* Name() { return "string"; }
    static void Push(lua_State* L, std::string_view value) { lua_pushlstring(L, value.data(), value.size()); }
};

template <>
struct Traits<const char*> {
    static constexpr bool kBound = false;
    static const char* Name() { return "string"; }
    static void Push(lua_State* L, const char* value) {
        if (value)
            lua_pushstring(L, value);
        else
            lua_pushnil(L);
    }
};

template <>
struct Traits<Nil> {
    static constexpr bool kBound = false;
    static const char* Name() { return "nil"; }
    static void Push(lua_State* L, Nil) { lua_pushnil(L); }
};

// Byte arrays are Lua strings, 8-bit clean.
template <>
struct Traits<std::vector<std::uint8_t>> {
    static constexpr bool kBound = false;
    static const char* Name() { return "bytes"; }
    static void Push(lua_State* L, const std::vector<std::uint8_t>& value) {
        lua_pushlstring(L, reinterpret_cast<const char*>(value.data()), value.size());
    }
    static bool Is(lua_State* L, int index) { return lua_type(L, index) == LUA_TSTRING; }
    static std::vector<std::uint8_t> Get(lua_State* L, int index) {
        if (!Is(L, index)) throw TypeError(Name(), detail::TypeNameAt(L, index));
        std::size_t size = 0;
        const char* data = lua_tolstring(L, index, &size);
        return {reinterpret_cast<const std::uint8_t*>(data), reinterpret_cast<const std::uint8_t*>(data) + size};
    }
};

template <class T>
struct Traits<std::optional<T>> {
    static constexpr bool kBound = false;
    static const char* Name() { return Traits<T>::Name(); }
    static void Push(lua_State* L, const std::optional<T>& value) {
        if (value)
            detail::Push(L, *value);
        else
            lua_pushnil(L);
    }
    static bool Is(lua_State* L, int index) { return lua_isnoneornil(L, index) || Traits<T>::Is(L, index); }
    static std::optional<T> Get(lua_State* L, int index) {
        if (lua_isnoneornil(L, index)) return std::nullopt;
        return Traits<T>::Get(L, index);
    }
};

template <class T>
struct Traits<T*, std::enable_if_t<std::is_class_v<T>>> {
    static constexpr bool kBound = false;
    static const char* Name() { return Traits<std::remove_const_t<T>>::Name(); }
    static void Push(lua_State* L, T* value) { detail::PushReference(L, value); }
    static bool Is(lua_State* L, int index) { return lua_isnoneornil(L, index) || detail::IsObject<T>(L, index); }
    static T* Get(lua_State* L, int index) { return detail::ObjectOrNull<T>(L, index); }
};

template <class T>
struct Traits<engine::Ref<T>> {
    static constexpr bool kBound = false;
    static const char* Name() { return Traits<std::remove_const_t<T>>::Name(); }
    static void Push(lua_State* L, const engine::Ref<T>& value) { detail::PushReference(L, value.get()); }
    static bool Is(lua_State* L, int index) { return lua_isnoneornil(L, index) || detail::IsObject<T>(L, index); }
    static engine::Ref<T> Get(lua_State* L, int index) { return engine::Ref<T>(detail::ObjectOrNull<T>(L, index)); }
};

template <class T>
struct Traits<std::shared_ptr<T>, std::enable_if_t<std::is_class_v<T>>> {
    static constexpr bool kBound = false;
    static const char* Name() { return Traits<std::remove_const_t<T>>::Name(); }
    static void Push(lua_State* L, const std::shared_ptr<T>& value) { detail::PushShared(L, value); }
    static bool Is(lua_State* L, int index) {
        if (lua_isnoneornil(L, index)) return true;
        const detail::Box* box = detail::ToBox(L, index);
        return box && box->kind == detail::Box::Kind::Shared && detail::IsObject<T>(L, index);
    }
    static std::shared_ptr<T> Get(lua_State* L, int index) {
        if (lua_isnoneornil(L, index)) return nullptr;
        T* object = detail::CheckObject<T>(L, index);
        const detail::Box* box = detail::ToBox(L, index);
        if (box->kind != detail::Box::Kind::Shared)
            throw TypeError(std::string("shared ") + Name(), "a reference it does not own");
        return std::shared_ptr<T>(static_cast<const detail::SharedOwner*>(box)->Owner(), object);
    }
};

template <class E, class A>
struct Traits<std::vector<E, A>, std::enable_if_t<!std::is_same_v<E, std::uint8_t>>> {
    using Vector = std::vector<E, A>;
    static constexpr bool kBound = false;
    static const char* Name() { return "list"; }
    static void Push(lua_State* L, const Vector& value) {
        lua_createtable(L, static_cast<int>(value.size()), 0);
        lua_Integer i = 0;
        for (const auto& item : value) {
            detail::Push(L, item);
            lua_rawseti(L, -2, ++i);
        }
    }
    static void PushRef(lua_State* L, Vector& value, int owner);
    static bool Is(lua_State* L, int index);
    static Vector Get(lua_State* L, int index);
};

template <class T>
struct Traits<T, std::enable_if_t<std::is_base_of_v<Ref, T>>> {
    static constexpr bool kBound = false;
    static const char* Name() {
        if constexpr (std::is_same_v<T, Table>)
            return "table";
        else if constexpr (std::is_same_v<T, Function>)
            return "function";
        else
            return "value";
    }
    static int LuaType() {
        if constexpr (std::is_same_v<T, Table>)
            return LUA_TTABLE;
        else if constexpr (std::is_same_v<T, Function>)
            return LUA_TFUNCTION;
        else
            return LUA_TNONE;
    }
    static void Push(lua_State* L, const T& value) { value.Push(L); }
    static bool Is(lua_State* L, int index) {
        return LuaType() == LUA_TNONE || lua_isnoneornil(L, index) || lua_type(L, index) == LuaType();
    }
    static T Get(lua_State* L, int index) {
        if (!Is(L, index)) throw TypeError(Name(), detail::TypeNameAt(L, index));
        return T(Ref(L, index));
    }
};

// Lua functions become std::function values that call back in a protected
// call; C++ callables become Lua closures.
template <class R, class... A>
struct Traits<std::function<R(A...)>> {
    static constexpr bool kBound = false;
    static const char* Name() { return "function"; }
    static void Push(lua_State* L, const std::function<R(A...)>& value) {
        if (value)
            detail::PushStdFunction(L, value);
        else
            lua_pushnil(L);
    }
    static bool Is(lua_State* L, int index) { return lua_isnoneornil(L, index) || lua_type(L, index) == LUA_TFUNCTION; }
    static std::function<R(A...)> Get(lua_State* L, int index) {
        if (lua_isnoneornil(L, index)) return {};
        if (!Is(L, index)) throw TypeError(Name(), detail::TypeNameAt(L, index));
        Function f{Ref(L, index)};
        return [f](A... args) -> R { return f.template Call<R>(args...); };
    }
};

namespace detail {

template <class T>
using PushAs =
    std::conditional_t<std::is_array_v<T> || std::is_same_v<std::decay_t<T>, char*>, const char*, std::decay_t<T>>;

template <class T>
void Push(lua_State* L, const T& value) {
    Traits<PushAs<T>>::Push(L, value);
}

template <class T, class = void>
struct HasPushRef : std::false_type {};
template <class T>
struct HasPushRef<T, std::void_t<decltype(Traits<T>::PushRef(nullptr, std::declval<T&>(), 0))>> : std::true_type {};

template <class T>
void PushRef(lua_State* L, T& value, int owner) {
    using Plain = std::remove_const_t<T>;
    if constexpr (IsBoundClass<Plain>())
        PushReference(L, &value, owner);
    else if constexpr (HasPushRef<Plain>::value)
        Traits<Plain>::PushRef(L, const_cast<Plain&>(value), owner);
    else
        Push(L, value);
}

template <class T>
T ReadResult(lua_State* L, int index) {
    if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
        // One type test decides the usual result, an integer in range, and a
        // missing one; anything else is decided by the argument rule.
        const int type = lua_type(L, index);
        if (type == LUA_TNUMBER) [[likely]] {
            int integral = 0;
            const lua_Integer v = lua_tointegerx(L, index, &integral);
            if (integral && IntegerRange<T>::Holds(v)) [[likely]]
                return static_cast<T>(v);
        } else if (type == LUA_TNIL || type == LUA_TNONE) {
            return T{};
        }
        return CheckNonInteger<T>(L, index, Traits<T>::Name());
    } else if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T> || std::is_same_v<T, std::string>) {
        if (lua_isnoneornil(L, index)) return T{};
    }
    return Traits<T>::Get(L, index);
}

[[noreturn]] void ThrowBadResult(int position, const TypeError& error);

// Inline, with the message built out of line: every call of a Lua function
// from compiled code that takes a result reads one.
template <class T>
[[gnu::always_inline]] inline T ReadResultAt(lua_State* L, int index, int position) {
    try {
        return ReadResult<T>(L, index);
    } catch (const TypeError& e) {
        ThrowBadResult(position, e);
    }
}

template <class Tuple, std::size_t... I>
Tuple ReadResults(lua_State* L, int first, std::index_sequence<I...>) {
    return Tuple{
        ReadResultAt<std::tuple_element_t<I, Tuple>>(L, first + static_cast<int>(I), static_cast<int>(I) + 1)...};
}

template <class T>
struct IsTuple : std::false_type {};
template <class... T>
struct IsTuple<std::tuple<T...>> : std::true_type {};

// Pushes the table of `ref` (or throws), for the field helpers of Table.
void PushTableOf(lua_State* L, const Ref& ref);
// Protected t[k] of the table at -2 and the key at -1, replaced by the value.
void ProtectedGet(lua_State* L);
// Protected t[k] = v of the table, key and value on top; pops them.
void ProtectedSet(lua_State* L);

}  // namespace detail

template <class T, class Access>
T Table::ReadField(TableKey key, Access access) const {
    lua_State* L = Thread();
    detail::StackGuard guard(L);
    detail::PushTableOf(L, *this);
    key.Push(L);
    access(L);
    return Traits<T>::Get(L, -1);
}

template <class T, class Access>
void Table::WriteField(TableKey key, const T& value, Access access) const {
    lua_State* L = Thread();
    detail::StackGuard guard(L);
    detail::PushTableOf(L, *this);
    key.Push(L);
    detail::Push(L, value);
    access(L);
}

template <class T>
T Table::Get(TableKey key) const {
    return ReadField<T>(key, detail::ProtectedGet);
}

template <class T>
void Table::Set(TableKey key, const T& value) const {
    WriteField(key, value, detail::ProtectedSet);
}

template <class T>
T Table::RawGet(TableKey key) const {
    return ReadField<T>(key, [](lua_State* L) { lua_rawget(L, -2); });
}

template <class T>
void Table::RawSet(TableKey key, const T& value) const {
    WriteField(key, value, [](lua_State* L) { lua_rawset(L, -3); });
}

template <class F>
void Table::ForEach(F&& f) const {
    lua_State* L = Thread();
    detail::StackGuard guard(L);
    detail::PushTableOf(L, *this);
    const int table = lua_gettop(L);
    lua_pushnil(L);
    while (lua_next(L, table)) {
        const int top = lua_gettop(L);
        f(L, top - 1, top);
        lua_settop(L, top - 1);
    }
}

template <class R, class... A>
R Function::Call(const A&... args) const {
    lua_State* L = Thread();
    if (m_ref <= 0) throw LuaException("attempt to call an empty Lua function", "");
    // L is a thread of this reference's state (Thread() checked it is open),
    // so the function is read from the registry without Push's checks.
    const int handler = lua_gettop(L) + 1;
    detail::StackGuard guard(L, handler - 1);
    detail::PushTraceback(L);
    lua_rawgeti(L, LUA_REGISTRYINDEX, m_ref);
    (detail::Push(L, args), ...);
    if constexpr (std::is_void_v<R>) {
        detail::ProtectedCallAt(L, handler, sizeof...(A), 0);
    } else if constexpr (detail::IsTuple<R>::value) {
        constexpr int n = static_cast<int>(std::tuple_size_v<R>);
        detail::ProtectedCallAt(L, handler, sizeof...(A), n);
        return detail::ReadResults<R>(L, handler + 1, std::make_index_sequence<n>{});
    } else {
        detail::ProtectedCallAt(L, handler, sizeof...(A), 1);
        return detail::ReadResultAt<R>(L, handler + 1, 1);
    }
}

}  // namespace lua

#include "platform/lua/Container.h"
#include "platform/lua/Invoke.h"
