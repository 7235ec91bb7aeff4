#pragma once

// Live views of compiled containers. A container pushed by reference (a field,
// a returned reference) is a userdata over the container itself: reads and
// writes from Lua reach it, and it stays valid as long as its owner does.
// Views index from 1 like Lua sequences and support #, .Count, pairs and ipairs.

#include "platform/lua/Stack.h"

#include <algorithm>
#include <map>
#include <stdexcept>
#include <string>

namespace lua::detail {

// Registers the view class of container C in this state (once), using the
// index, newindex, length and pairs functions of Ops.
template <class C, class Ops>
void EnsureViewClass(lua_State* L, const char* name) {
    if (PushMetatable(L, ClassOf<C>())) {
        lua_pop(L, 1);
        return;
    }
    PushNewMetatable(L, ClassOf<C>(), name);
    const auto set = [L, prefix = std::string(name) + "."](const char* key, int (*f)(lua_State*)) {
        PushNative(L, prefix + key, f);
        lua_setfield(L, -2, key);
    };
    set("__index", &Ops::Index);
    set("__newindex", &Ops::NewIndex);
    set("__len", &Ops::Length);
    set("__pairs", &Ops::Pairs);
    lua_pop(L, 1);
}

bool IsCountKey(lua_State* L, int index);

template <class V>
struct VectorOps {
    using Element = typename V::value_type;

    static int Index(lua_State* L) {
        V& v = *CheckObject<V>(L, 1);
        if (IsCountKey(L, 2)) {
            lua_pushinteger(L, static_cast<lua_Integer>(v.size()));
            return 1;
        }
        int isInteger = 0;
        const lua_Integer i = lua_tointegerx(L, 2, &isInteger);
        if (isInteger && i >= 1 && static_cast<std::size_t>(i) <= v.size()) {
            if constexpr (std::is_same_v<Element, bool>)
                Push(L, static_cast<bool>(v[i - 1]));
            else
                Push(L, v[static_cast<std::size_t>(i - 1)]);
        } else {
            lua_pushnil(L);
        }
        return 1;
    }

    static int NewIndex(lua_State* L) {
        V& v = *CheckObject<V>(L, 1);
        const lua_Integer i = CheckInteger<lua_Integer>(L, 2, "index");
        Element value = Traits<Element>::Get(L, 3);
        if (i >= 1 && static_cast<std::size_t>(i) <= v.size())
            v[static_cast<std::size_t>(i - 1)] = std::move(value);
        else if (static_cast<std::size_t>(i) == v.size() + 1)
            v.push_back(std::move(value));
        else
            throw std::out_of_range("list index " + std::to_string(i) + " out of range 1.." +
                                    std::to_string(v.size() + 1));
        return 0;
    }

    static int Length(lua_State* L) {
        lua_pushinteger(L, static_cast<lua_Integer>(CheckObject<V>(L, 1)->size()));
        return 1;
    }

    static int Next(lua_State* L) {
        V& v = *CheckObject<V>(L, 1);
        const lua_Integer previous = lua_tointeger(L, 2);
        if (previous < 0 || static_cast<std::size_t>(previous) >= v.size()) return 0;
        lua_pushinteger(L, previous + 1);
        if constexpr (std::is_same_v<Element, bool>)
            Push(L, static_cast<bool>(v[static_cast<std::size_t>(previous)]));
        else
            Push(L, v[static_cast<std::size_t>(previous)]);
        return 2;
    }

    static int Pairs(lua_State* L) {
        CheckObject<V>(L, 1);
        PushNative(L, "next", &Next);
        lua_pushvalue(L, 1);
        lua_pushinteger(L, 0);
        return 3;
    }
};

template <class V>
void PushVectorView(lua_State* L, V& v, int owner) {
    EnsureViewClass<V, VectorOps<V>>(L, "List");
    PushReference(L, &v, owner);
}

}  // namespace lua::detail

namespace lua {

// Customisation point: how a map view reaches a map. The default serves
// containers with the interface of std::map; specialise it next to other maps.
// Iteration must yield pairs with `first` and `second`.
template <class M>
struct MapAccess {
    using Key = typename M::key_type;
    using Value = typename M::mapped_type;
    static std::size_t Size(const M& m) { return m.size(); }
    static Value* Find(M& m, const Key& key) {
        const auto it = m.find(key);
        return it == m.end() ? nullptr : &it->second;
    }
    static void Assign(M& m, Key key, Value value) { m.insert_or_assign(std::move(key), std::move(value)); }
    static void Erase(M& m, const Key& key) { m.erase(key); }
};

}  // namespace lua

namespace lua::detail {

// Map views iterate a snapshot of the keys taken when pairs starts, skipping
// keys removed meanwhile.
// The iterator that pairs returns for a map view: upvalues (Next, key
// snapshot, position); keeps the position and returns (key, value).
int MapPairsStep(lua_State* L);

template <class M>
struct MapOps {
    using Access = MapAccess<M>;
    using Key = typename Access::Key;
    using Value = typename Access::Value;

    static int Index(lua_State* L) {
        M& m = *CheckObject<M>(L, 1);
        if (IsCountKey(L, 2)) {
            lua_pushinteger(L, static_cast<lua_Integer>(Access::Size(m)));
            return 1;
        }
        Value* value = Traits<Key>::Is(L, 2) ? Access::Find(m, Traits<Key>::Get(L, 2)) : nullptr;
        if (value)
            PushRef(L, *value, 1);
        else
            lua_pushnil(L);
        return 1;
    }

    static int NewIndex(lua_State* L) {
        M& m = *CheckObject<M>(L, 1);
        Key key = Traits<Key>::Get(L, 2);
        if (lua_isnil(L, 3))
            Access::Erase(m, key);
        else
            Access::Assign(m, std::move(key), Traits<Value>::Get(L, 3));
        return 0;
    }

    static int Length(lua_State* L) {
        lua_pushinteger(L, static_cast<lua_Integer>(Access::Size(*CheckObject<M>(L, 1))));
        return 1;
    }

    // Arguments (view, key snapshot, position): the next key still present
    // after `position`, as (position, key, value).
    static int Next(lua_State* L) {
        M& m = *CheckObject<M>(L, 1);
        // The iterator's state is reachable through the debug library.
        if (lua_type(L, 2) != LUA_TTABLE)
            throw std::runtime_error("bad argument #2 to 'next' (table expected, got " + TypeNameAt(L, 2) + ")");
        const auto count = static_cast<lua_Integer>(lua_rawlen(L, 2));
        lua_Integer position = std::max<lua_Integer>(lua_tointeger(L, 3), 0);
        while (position < count) {
            lua_rawgeti(L, 2, ++position);
            if (Value* value = Access::Find(m, Traits<Key>::Get(L, -1))) {
                lua_pushinteger(L, position);
                lua_insert(L, -2);
                PushRef(L, *value, 1);
                return 3;
            }
            lua_pop(L, 1);
        }
        return 0;
    }

    static int Pairs(lua_State* L) {
        M& m = *CheckObject<M>(L, 1);
        PushNative(L, "next", &Next);
        lua_createtable(L, static_cast<int>(Access::Size(m)), 0);
        lua_Integer i = 0;
        for (const auto& entry : m) {
            Push(L, entry.first);
            lua_rawseti(L, -2, ++i);
        }
        lua_pushinteger(L, 0);
        lua_pushcclosure(L, MapPairsStep, 3);
        lua_pushvalue(L, 1);
        lua_pushnil(L);
        return 3;
    }
};

template <class M>
void PushMapView(lua_State* L, M& m, int owner) {
    EnsureViewClass<M, MapOps<M>>(L, "Dictionary");
    PushReference(L, &m, owner);
}

}  // namespace lua::detail

namespace lua {

template <class E, class A>
void Traits<std::vector<E, A>, std::enable_if_t<!std::is_same_v<E, std::uint8_t>>>::PushRef(lua_State* L, Vector& value,
                                                                                            int owner) {
    detail::PushVectorView(L, value, owner);
}

template <class E, class A>
bool Traits<std::vector<E, A>, std::enable_if_t<!std::is_same_v<E, std::uint8_t>>>::Is(lua_State* L, int index) {
    return lua_type(L, index) == LUA_TTABLE || detail::IsObject<Vector>(L, index);
}

template <class E, class A>
auto Traits<std::vector<E, A>, std::enable_if_t<!std::is_same_v<E, std::uint8_t>>>::Get(lua_State* L, int index)
    -> Vector {
    if (lua_type(L, index) != LUA_TTABLE) return *detail::CheckObject<Vector>(L, index);
    index = lua_absindex(L, index);
    Vector result;
    const lua_Integer n = static_cast<lua_Integer>(lua_rawlen(L, index));
    result.reserve(static_cast<std::size_t>(n));
    for (lua_Integer i = 1; i <= n; ++i) {
        lua_rawgeti(L, index, i);
        try {
            result.push_back(Traits<E>::Get(L, -1));
        } catch (const TypeError& e) {
            lua_pop(L, 1);
            throw TypeError(std::string("list of ") + Traits<E>::Name(),
                            "item " + std::to_string(i) + " of " + e.Got());
        }
        lua_pop(L, 1);
    }
    return result;
}

// Traits of ordered or hashed maps: a table copy by value, a live view by reference.
template <class M>
struct MapTraits {
    using Key = typename MapAccess<M>::Key;
    using Value = typename MapAccess<M>::Value;
    static constexpr bool kBound = false;
    static const char* Name() { return "dictionary"; }
    static void Push(lua_State* L, const M& value) {
        lua_createtable(L, 0, static_cast<int>(MapAccess<M>::Size(value)));
        for (const auto& entry : value) {
            detail::Push(L, entry.first);
            detail::Push(L, entry.second);
            lua_rawset(L, -3);
        }
    }
    static void PushRef(lua_State* L, M& value, int owner) { detail::PushMapView(L, value, owner); }
    static bool Is(lua_State* L, int index) {
        return lua_type(L, index) == LUA_TTABLE || detail::IsObject<M>(L, index);
    }
    static M Get(lua_State* L, int index) {
        if (lua_type(L, index) != LUA_TTABLE) return *detail::CheckObject<M>(L, index);
        index = lua_absindex(L, index);
        M result;
        detail::StackGuard guard(L);
        lua_pushnil(L);
        while (lua_next(L, index)) {
            MapAccess<M>::Assign(result, Traits<Key>::Get(L, -2), Traits<Value>::Get(L, -1));
            lua_pop(L, 1);
        }
        return result;
    }
};

template <class K, class V, class C, class A>
struct Traits<std::map<K, V, C, A>> : MapTraits<std::map<K, V, C, A>> {};

}  // namespace lua
