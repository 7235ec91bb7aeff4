/*
 * Ties Lua values to C++ lifetimes through registry slots. A filled Ref owns one slot and shares
 * the StateCore, whose `main` pointer tells whether the state is still open. Dropping a Ref queues
 * its slot for release instead of freeing it on the spot.
 */
#include "platform/lua/Ref.h"

#include "platform/lua/LuaException.h"

namespace lua {

Ref::Ref(lua_State* L, int index) {
    if (lua_isnoneornil(L, index)) return;
    m_core = detail::CoreOf(L)->shared_from_this();
    lua_pushvalue(L, index);
    m_ref = luaL_ref(L, LUA_REGISTRYINDEX);
}

Ref Ref::Pop(lua_State* L) {
    Ref ref(L, -1);
    lua_pop(L, 1);
    return ref;
}

// The copy takes a slot of its own, so that two Refs never queue the same number for release.
Ref::Ref(const Ref& other) : m_core(other.m_core) {
    if (!other.Valid()) {
        m_core.reset();
        return;
    }
    lua_State* L = m_core->main;
    other.Push(L);
    m_ref = luaL_ref(L, LUA_REGISTRYINDEX);
}

Ref::Ref(Ref&& other) noexcept : m_core(std::move(other.m_core)), m_ref(other.m_ref) { other.m_ref = LUA_NOREF; }

Ref& Ref::operator=(const Ref& other) {
    if (this != &other) *this = Ref(other);
    return *this;
}

Ref& Ref::operator=(Ref&& other) noexcept {
    if (this != &other) {
        // Queues the slot held so far; overwriting m_ref first would lose its number.
        Reset();
        m_core = std::move(other.m_core);
        m_ref = other.m_ref;
        other.m_ref = LUA_NOREF;
    }
    return *this;
}

Ref::~Ref() { Reset(); }

// luaL_ref gives positive numbers for non-nil values, while LUA_NOREF and LUA_REFNIL are negative.
bool Ref::Valid() const { return m_core && m_core->main && m_ref > 0; }

void Ref::Reset() {
    if (m_core && m_ref > 0) m_core->QueueRelease(m_ref);
    m_core.reset();
    m_ref = LUA_NOREF;
}

void Ref::Push(lua_State* L) const {
    if (!Valid()) {
        lua_pushnil(L);
        return;
    }
    if (detail::CoreOf(L) != m_core.get()) throw LuaException("a Lua value cannot cross into another Lua state", "");
    lua_rawgeti(L, LUA_REGISTRYINDEX, m_ref);
}

void Ref::ThrowClosed() { throw LuaException("the Lua state of this reference is closed or it is empty", ""); }

int Ref::Type() const {
    if (!Valid()) return LUA_TNIL;
    lua_State* L = m_core->main;
    Push(L);
    const int type = lua_type(L, -1);
    lua_pop(L, 1);
    return type;
}

const void* Ref::Address() const {
    if (!Valid()) return nullptr;
    lua_State* L = m_core->main;
    Push(L);
    const void* address = lua_topointer(L, -1);
    lua_pop(L, 1);
    return address;
}

bool operator==(const Ref& a, const Ref& b) {
    // An empty Ref and one whose state has closed count as equal.
    if (!a.Valid() || !b.Valid()) return a.Valid() == b.Valid();
    if (a.m_core != b.m_core) return false;
    lua_State* L = a.m_core->main;
    a.Push(L);
    b.Push(L);
    const bool same = lua_rawequal(L, -1, -2) != 0;
    lua_pop(L, 2);
    return same;
}

void TableKey::Push(lua_State* L) const {
    if (m_isText) {
        // The length is passed because a string_view need not end in a zero byte.
        lua_pushlstring(L, m_text.data(), m_text.size());
    } else {
        lua_pushinteger(L, m_number);
    }
}

std::int64_t Table::RawLen() const {
    // An empty Ref throws here, before PushTableOf gets to check it.
    lua_State* L = Thread();
    detail::StackGuard guard(L);
    detail::PushTableOf(L, *this);
    return static_cast<std::int64_t>(lua_rawlen(L, -1));
}

}  // namespace lua
