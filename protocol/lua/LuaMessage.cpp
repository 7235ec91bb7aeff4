/*
 * Converts messages to Lua tables and back by walking their field descriptions, with no code per
 * message class. Going out, PushMessageTable and PushField call each other down the nested
 * messages; PushField leaves one value on the stack or none. Coming in, TableReader follows the
 * table's own keys, so a field the table leaves out keeps what the message already holds. Type and
 * label together pick the C++ type asked of FieldAt, and both directions have to make the same
 * choice. Bad input is thrown as a C++ exception.
 */
#include "protocol/lua/LuaMessage.h"

#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "protocol/FieldAccess.h"
#include "protocol/Registry.h"

namespace game::protocol {

namespace {

// Every value pushed below goes into a table made here without a metatable,
// so no Lua code runs and no error is raised but for a lack of memory.
void EnsureStack(lua_State* L) {
    // One level uses at most three slots (the message's table, a list and its element); a nested
    // message asks again for its own.
    if (!lua_checkstack(L, 4)) throw std::runtime_error("pb: messages nested too deeply for the Lua stack");
}

// Pushed with its length, so zero bytes inside a bytes field survive.
void PushText(lua_State* L, const std::string& text) { lua_pushlstring(L, text.data(), text.size()); }

template <class T>
void PushNumber(lua_State* L, T value) {
    if constexpr (std::is_same_v<T, bool>)
        lua_pushboolean(L, value);
    else if constexpr (std::is_floating_point_v<T>)
        lua_pushnumber(L, static_cast<lua_Number>(value));
    else
        lua_pushinteger(L, static_cast<lua_Integer>(value));
}

template <class T>
void PushScalarField(lua_State* L, const FieldInfo& field, const void* message) {
    if (field.label != FieldLabel::Repeated) {
        PushNumber(L, FieldAt<T>(message, field));
        return;
    }
    // The const matters for bool: indexing a const vector<bool> yields a plain bool, while the
    // proxy of a mutable one would take PushNumber's integer branch.
    const auto& list = FieldAt<std::vector<T>>(message, field);
    lua_createtable(L, static_cast<int>(list.size()), 0);
    for (size_t i = 0; i < list.size(); ++i) {
        PushNumber(L, list[i]);
        // Element 0 lands at Lua index 1. The call pops the value, which leaves the list on top
        // for the next round.
        lua_rawseti(L, -2, static_cast<lua_Integer>(i + 1));
    }
}

// Pushes the value of `field`; false when it has none (nil in the table).
bool PushField(lua_State* L, const FieldInfo& field, const void* message) {
    switch (field.type) {
        case FieldType::Int32:
        case FieldType::Enum: PushScalarField<int32_t>(L, field, message); return true;
        case FieldType::Int64: PushScalarField<int64_t>(L, field, message); return true;
        case FieldType::Float: PushScalarField<float>(L, field, message); return true;
        case FieldType::Double: PushScalarField<double>(L, field, message); return true;
        case FieldType::Bool: PushScalarField<bool>(L, field, message); return true;
        case FieldType::String:
        case FieldType::Bytes:
            switch (field.label) {
                case FieldLabel::Optional: PushText(L, FieldAt<std::string>(message, field)); return true;
                case FieldLabel::Required: {
                    const auto& text = FieldAt<std::optional<std::string>>(message, field);
                    // Nothing has been pushed yet, so the caller can skip the field with the stack
                    // unchanged.
                    if (!text) return false;
                    PushText(L, *text);
                    return true;
                }
                case FieldLabel::Repeated: {
                    const auto& list = FieldAt<std::vector<std::string>>(message, field);
                    lua_createtable(L, static_cast<int>(list.size()), 0);
                    for (size_t i = 0; i < list.size(); ++i) {
                        PushText(L, list[i]);
                        lua_rawseti(L, -2, static_cast<lua_Integer>(i + 1));
                    }
                    return true;
                }
            }
            return false;
        case FieldType::Message: {
            const MessageInfo& sub = *field.message;
            if (field.label != FieldLabel::Repeated) {
                const void* nested = NestedAt(message, field);
                if (!nested) return false;
                PushMessageTable(L, sub, nested);
                return true;
            }
            // The element type is not known here, so the list is passed by address and only the
            // message's own ops look into it.
            const void* list = static_cast<const char*>(message) + field.offset;
            const size_t count = sub.ops.listSize(list);
            lua_createtable(L, static_cast<int>(count), 0);
            for (size_t i = 0; i < count; ++i) {
                PushMessageTable(L, sub, sub.ops.listAt(list, i));
                lua_rawseti(L, -2, static_cast<lua_Integer>(i + 1));
            }
            return true;
        }
    }
    return false;
}

// Reads a table into a message; `m_Path` names where a bad value was met.
class TableReader {
public:
    explicit TableReader(lua_State* L) : m_L(L) {}

    void Message(int index, const MessageInfo& info, void* message) {
        EnsureStack(m_L);
        // The key pushed next would shift a relative index: -1 would then mean the key and not the
        // table.
        index = lua_absindex(m_L, index);
        lua_pushnil(m_L);
        while (lua_next(m_L, index)) {
            // The type is tested before lua_tostring, which would turn a number key into a string
            // in place and confuse lua_next.
            if (lua_type(m_L, -2) != LUA_TSTRING) Fail("field names are strings, got " + TypeName(-2));
            const char* name = lua_tostring(m_L, -2);
            const FieldInfo* field = FindField(info, name);
            if (!field) Fail(std::string("no field '") + name + "' in " + info.name);
            // A failure throws past the pop below, which leaves the path intact for the message;
            // the reader is not used again after that.
            m_Path.push_back({field->name, 0});
            Field(*field, message);
            m_Path.pop_back();
            // Drops the value but keeps the key, from which lua_next finds the next entry.
            lua_pop(m_L, 1);
        }
    }

private:
    struct Step {
        const char* name;
        lua_Integer element;  // 1-based position in a repeated field, 0 for the field itself
    };

    std::string TypeName(int index) const { return luaL_typename(m_L, index); }

    [[noreturn]] void Fail(const std::string& what) const {
        std::string path;
        // Steps {items, 2} and {count, 0} give "items[2].count". An unknown name is reported under
        // the path of the message that lacks it, which is empty at the top level.
        for (const Step& step : m_Path) {
            if (!path.empty()) path += '.';
            path += step.name;
            if (step.element) path += "[" + std::to_string(step.element) + "]";
        }
        throw std::runtime_error(path.empty() ? what : path + ": " + what);
    }

    // Compares the exact Lua type, because the lua_to* calls would also accept a numeric string
    // for a number, or a number for a string.
    void Expect(int index, int type, const char* expected) const {
        if (lua_type(m_L, index) != type) Fail(std::string(expected) + " expected, got " + TypeName(index));
    }

    template <class T>
    T Number(int index) const {
        if constexpr (std::is_same_v<T, bool>) {
            Expect(index, LUA_TBOOLEAN, "boolean");
            return lua_toboolean(m_L, index) != 0;
        } else if constexpr (std::is_floating_point_v<T>) {
            Expect(index, LUA_TNUMBER, "number");
            return static_cast<T>(lua_tonumber(m_L, index));
        } else {
            Expect(index, LUA_TNUMBER, "integer");
            int exact = 0;
            const lua_Integer value = lua_tointegerx(m_L, index, &exact);
            // 3.0 passes as 3, while 3.5 fails here.
            if (!exact) Fail("integer expected, got a number with a fraction");
            // Compared in lua_Integer's width before the cast: 3000000000 is refused for an int32
            // field instead of wrapping.
            if (value < std::numeric_limits<T>::min() || value > std::numeric_limits<T>::max())
                Fail(std::to_string(value) + " is out of range");
            return static_cast<T>(value);
        }
    }

    std::string Text(int index) const {
        Expect(index, LUA_TSTRING, "string");
        size_t size = 0;
        const char* text = lua_tolstring(m_L, index, &size);
        // Copied, since Lua may free its string once the value is popped.
        return std::string(text, size);
    }

    // Calls read(index) for each element of the sequence on top of the stack.
    template <class F>
    void Elements(F read) {
        Expect(-1, LUA_TTABLE, "table");
        EnsureStack(m_L);
        const int list = lua_gettop(m_L);
        // Raw length and raw reads run no metamethods. A nil met within that length fails the
        // element's type check.
        const lua_Integer count = static_cast<lua_Integer>(lua_rawlen(m_L, list));
        for (lua_Integer i = 1; i <= count; ++i) {
            // Looked up afresh each round: reading a nested message pushes steps, which may
            // reallocate the path and would leave a kept reference dangling.
            m_Path.back().element = i;
            lua_rawgeti(m_L, list, i);
            // An absolute index, still right when the reader pushes more values.
            read(lua_gettop(m_L));
            lua_pop(m_L, 1);
        }
        m_Path.back().element = 0;
    }

    template <class T>
    void ScalarField(const FieldInfo& field, void* message) {
        if (field.label != FieldLabel::Repeated) {
            FieldAt<T>(message, field) = Number<T>(-1);
            return;
        }
        auto& list = FieldAt<std::vector<T>>(message, field);
        Elements([&](int index) { list.push_back(Number<T>(index)); });
    }

    void Field(const FieldInfo& field, void* message) {
        switch (field.type) {
            case FieldType::Int32:
            // Enumerations are checked as int32 numbers, not against their declared members.
            case FieldType::Enum: return ScalarField<int32_t>(field, message);
            case FieldType::Int64: return ScalarField<int64_t>(field, message);
            case FieldType::Float: return ScalarField<float>(field, message);
            case FieldType::Double: return ScalarField<double>(field, message);
            case FieldType::Bool: return ScalarField<bool>(field, message);
            case FieldType::String:
            case FieldType::Bytes:
                switch (field.label) {
                    case FieldLabel::Optional: FieldAt<std::string>(message, field) = Text(-1); return;
                    case FieldLabel::Required: FieldAt<std::optional<std::string>>(message, field) = Text(-1); return;
                    case FieldLabel::Repeated: {
                        auto& list = FieldAt<std::vector<std::string>>(message, field);
                        Elements([&](int index) { list.push_back(Text(index)); });
                        return;
                    }
                }
                return;
            case FieldType::Message: {
                const MessageInfo& sub = *field.message;
                if (field.label != FieldLabel::Repeated) {
                    // Message walks its argument with lua_next, which must be given a table, so
                    // the type is settled first.
                    Expect(-1, LUA_TTABLE, "table");
                    Message(lua_gettop(m_L), sub, EmplaceNested(message, field));
                    return;
                }
                void* list = static_cast<char*>(message) + field.offset;
                Elements([&](int index) {
                    Expect(index, LUA_TTABLE, "table");
                    // Each new element is filled before the next append, so its pointer is not
                    // held while the list grows.
                    Message(index, sub, sub.ops.listAppend(list));
                });
                return;
            }
        }
    }

    lua_State* m_L;
    std::vector<Step> m_Path;
};

}  // namespace

void PushMessageTable(lua_State* L, const MessageInfo& info, const void* message) {
    EnsureStack(L);
    lua_createtable(L, 0, static_cast<int>(info.fieldCount));
    for (const FieldInfo& field : info) {
        // lua_setfield pops the value, so the table is back on top for the next field and is what
        // remains at the end.
        if (PushField(L, field, message)) lua_setfield(L, -2, field.name);
    }
}

void ReadMessageTable(lua_State* L, int index, const MessageInfo& info, void* message) {
    TableReader(L).Message(index, info, message);
}

}  // namespace game::protocol
