#pragma once

// Compiled holders of Lua values: registry references that release themselves.

#include "platform/lua/Core.h"

#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace lua {

// An owned registry reference (RAII). A dropped reference is handed back to the
// state and released by its housekeeping tick, from whatever thread dropped it;
// a reference outliving its state is inert.
class Ref {
public:
    Ref() = default;
    // References the value at `index` (left on the stack); nil gives an empty Ref.
    Ref(lua_State* L, int index);
    static Ref Pop(lua_State* L);

    Ref(const Ref& other);
    Ref(Ref&& other) noexcept;
    Ref& operator=(const Ref& other);
    Ref& operator=(Ref&& other) noexcept;
    ~Ref();

    // True while it holds a value of a still open state.
    bool Valid() const;
    explicit operator bool() const { return Valid(); }
    void Reset();

    // Pushes the value, or nil when empty, on `L` (any thread of the state).
    void Push(lua_State* L) const;
    // The thread compiled code should call on: the one that called out of Lua last.
    lua_State* Thread() const {
        if (!m_core || !m_core->main) [[unlikely]]
            ThrowClosed();
        return m_core->Thread();
    }
    int Type() const;
    // The identity of the referenced table, function or userdata (null when empty).
    const void* Address() const;

    friend bool operator==(const Ref& a, const Ref& b);

protected:
    [[noreturn]] static void ThrowClosed();

    std::shared_ptr<detail::StateCore> m_core;
    int m_ref = LUA_NOREF;
};

// The key of a table field: a text or an integer.
class TableKey {
public:
    TableKey(std::string_view text) : m_text(text), m_isText(true) {}
    TableKey(const char* text) : TableKey(std::string_view(text)) {}
    TableKey(const std::string& text) : TableKey(std::string_view(text)) {}
    template <std::integral I>
    TableKey(I number) : m_number(static_cast<std::int64_t>(number)) {}

    void Push(lua_State* L) const;

private:
    std::string_view m_text;
    std::int64_t m_number = 0;
    bool m_isText = false;
};

// A reference to a Lua table, with typed access to its fields. Get and Set go
// through metamethods in a protected call; the Raw forms do not.
class Table : public Ref {
public:
    using Ref::Ref;
    Table() = default;
    explicit Table(Ref ref) : Ref(std::move(ref)) {}

    template <class T>
    T Get(TableKey key) const;
    template <class T>
    void Set(TableKey key, const T& value) const;
    template <class T>
    T RawGet(TableKey key) const;
    template <class T>
    void RawSet(TableKey key, const T& value) const;
    // The integer-keyed raw forms under Lua's own names.
    template <class T>
    T RawGetI(std::int64_t index) const {
        return RawGet<T>(index);
    }
    template <class T>
    void RawSetI(std::int64_t index, const T& value) const {
        RawSet(index, value);
    }
    // The border of the array part (raw length).
    std::int64_t RawLen() const;

    // Calls f(L, keyIndex, valueIndex) for every pair, in Lua's traversal
    // order. f must not add keys to the table (the traversal would fail).
    template <class F>
    void ForEach(F&& f) const;

private:
    // With the table and the key pushed, `access` replaces the key by the value.
    template <class T, class Access>
    T ReadField(TableKey key, Access access) const;
    // With the table, the key and the value pushed, `access` stores and pops the two.
    template <class T, class Access>
    void WriteField(TableKey key, const T& value, Access access) const;
};

// A reference to a Lua function. Call runs it in a protected call; an error
// inside it is thrown as LuaException.
class Function : public Ref {
public:
    using Ref::Ref;
    Function() = default;
    explicit Function(Ref ref) : Ref(std::move(ref)) {}

    template <class R = void, class... A>
    R Call(const A&... args) const;
};

}  // namespace lua

#include "platform/lua/Stack.h"
