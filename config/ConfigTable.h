#pragma once

// The scheme every design table follows (docs/config.md).
//
// A table is a class in namespace game::CSV whose instances are its rows. Its
// columns are one X-macro list, <Name>_COLUMNS(C, K), with an entry per column
// read by the row: C(kind, Key) for a key that is a valid name, K(kind, Name,
// "Key") for one that is not (blanks). The kind is the field prefix (i, f, s,
// b, iList, fList, sList); the field is the prefix followed by the name:
//
//   #define CSVArmourConfig_COLUMNS(C, K) C(i, ID) C(i, UnlockCard) C(sList, OutSideUnlockCost)
//   class CSVArmourConfig : public ConfigTable<CSVArmourConfig> {
//       CSV_TABLE(CSVArmourConfig)
//   };
//
// and in its .cpp, the Lua binding: CSV_TABLE_BINDING(CSVArmourConfig) {}
// (the block adds the table's own lookups to `cls`).
//
// ConfigTable<T> gives the table InitConfig, Get, Contains, DataList, New and
// m_ConfigDic; a table with indices hides CustomClear and CustomProcess with
// its own (private, reached through the friend declaration of CSV_TABLE), and
// a table whose row reads a column otherwise than its kind alone says hides
// LoadRow.

#include "core/util/Dictionary.h"
#include "config/ConfigMethodNumbers.h"
#include "core/util/Exceptions.h"
#include "platform/hotfix/PatchRegistry.h"
#include "platform/lua/Lua.h"

#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#define CSV_CELL_i int32_t
#define CSV_CELL_f float
#define CSV_CELL_b bool
#define CSV_CELL_s std::optional<std::string>
#define CSV_CELL_iList std::optional<std::vector<int32_t>>
#define CSV_CELL_fList std::optional<std::vector<float>>
#define CSV_CELL_sList std::optional<std::vector<std::string>>

#define CSV_STRINGIZE_(x) #x
#define CSV_STRINGIZE(x) CSV_STRINGIZE_(x)
#define CSV_FIELD_DECL_(kind, name) CSV_CELL_##kind kind##name{};
#define CSV_KEYED_FIELD_DECL_(kind, name, key) CSV_CELL_##kind kind##name{};
#define CSV_COLUMN_(kind, name) , ::lua::Col(CSV_STRINGIZE(kind##name), #name, &Self::kind##name)
#define CSV_KEYED_COLUMN_(kind, name, key) , ::lua::Col(CSV_STRINGIZE(kind##name), key, &Self::kind##name)

// Inside the class body of table Name: its column fields, its column list,
// its type name and access for the scheme. Leaves the access at private.
#define CSV_TABLE(Name)                                                                              \
public:                                                                                              \
    Name##_COLUMNS(CSV_FIELD_DECL_, CSV_KEYED_FIELD_DECL_) static const auto& Columns() {            \
        using Self = Name;                                                                           \
        static constexpr auto columns =                                                              \
            ::game::CSV::detail::ColumnList(nullptr Name##_COLUMNS(CSV_COLUMN_, CSV_KEYED_COLUMN_)); \
        return columns;                                                                              \
    }                                                                                                \
    static constexpr const char* TypeName() { return #Name; }                                        \
                                                                                                     \
private:                                                                                             \
    friend class ::game::CSV::ConfigTable<Name>;

// In the table's .cpp: registers its Lua binding. The block receives `state`
// and `cls`, the lua::Class<Name> with the scheme's members bound, to add the
// table's own.
#define CSV_TABLE_BINDING(Name)                                                    \
    static void CsvBindExtra_##Name(::lua::State& state, ::lua::Class<Name>& cls); \
    LUA_BINDING(Name) {                                                            \
        auto cls = ::game::CSV::BindTable<Name>(state);                            \
        CsvBindExtra_##Name(state, cls);                                           \
    }                                                                              \
    static void CsvBindExtra_##Name([[maybe_unused]] ::lua::State& state, [[maybe_unused]] ::lua::Class<Name>& cls)

namespace game::CSV {

namespace detail {

template <class... C>
constexpr auto ColumnList(std::nullptr_t, C... columns) {
    return ::lua::MakeColumns(columns...);
}

// Calls visit(key, L, valueIndex) for every pair of `table` whose key is a
// number, in ascending key order; the key is converted to 32 bits as the
// project converts floats (out of range: INT32_MIN). A value that is not a
// table raises lua::TypeError naming the row key and `tableName`, as a bad
// cell's error does.
void ForEachRow(const lua::Table& table, const char* tableName,
                const std::function<void(int32_t key, lua_State* L, int value)>& visit);

// " in row <key> of <table>", which the errors of a bad cell end with.
std::string RowSuffix(const char* table, int32_t key);

// Logs a float cell that is NaN or infinite (a 0/0 or 1/0 in a table's script).
void LogNonFinite(const char* table, int32_t key, const char* column);

// Float cells that are not finite read as 0, each logged: no number the game computes
// with is NaN or infinite because a table said so.
template <class Row>
void ZeroNonFinite(const char* table, int32_t key, Row& row) {
    Row::Columns().ForEach([&](const auto& column) {
        auto& field = row.*(column.member);
        using Field = std::remove_cvref_t<decltype(field)>;
        const auto refuse = [&](float& value) {
            if (std::isfinite(value)) return;
            LogNonFinite(table, key, column.key);
            value = 0.0f;
        };
        if constexpr (std::is_same_v<Field, float>) {
            refuse(field);
        } else if constexpr (std::is_same_v<Field, std::optional<std::vector<float>>>) {
            if (field) {
                for (float& value : *field) refuse(value);
            }
        }
    });
}

// Runs the load of one row; an error of a bad cell (a cell of the wrong kind,
// an absent cell or part that the row walks) is raised again naming the table
// and the row key after the column it names.
template <class Load>
void NamingTheRow(const char* table, int32_t key, Load&& load) {
    try {
        load();
    } catch (const lua::TypeError& e) {
        throw lua::TypeError(e.Expected(), e.Got() + RowSuffix(table, key));
    } catch (const ArgumentException& e) {
        throw ArgumentException(e.what() + RowSuffix(table, key));
    }
}

// The Lua class of engine::Vector2, for the tables whose rows hold points,
// unless the engine's binding gave it already.
void EnsureVector2Class(lua::State& state);

// The Lua view class of a list type, so that lookups can hand out their own
// lists (shared) rather than copies.
template <class List>
void EnsureListClass(lua::State& state) {
    lua::detail::EnsureViewClass<List, lua::detail::VectorOps<List>>(state.L(), "List");
}

}  // namespace detail

template <class T>
class ConfigTable {
    // A constant of its own per operation: clang takes the numbers of a class
    // template's hooks only from a constant, not from a consteval call in a body.
    template <methods::SchemeMethod method>
    static constexpr std::int32_t kScheme = methods::TableMethod(T::TypeName(), method);

public:
    using Ptr = std::shared_ptr<T>;
    using List = std::vector<Ptr>;
    // Index lists are shared so that a reader (Lua included) may keep one across a reload.
    using ListPtr = std::shared_ptr<List>;

    // Filled only by the tables that say so; readable and assignable from Lua.
    static inline List DataList;

    // Replaces the whole content with the rows of `table` (see docs/config.md).
    // Errors end the load at the row that raised them and propagate.
    static void InitConfig(const lua::Table& table) {
        HOTFIX_HOOK(kScheme<methods::SchemeMethod::InitConfig>, void, table);
        m_ConfigDic.Clear();
        RunCustomClear();
        detail::ForEachRow(table, T::TypeName(), [](int32_t key, lua_State* L, int value) {
            detail::NamingTheRow(T::TypeName(), key, [&] {
                auto row = std::make_shared<T>();
                T::LoadRow(L, value, *row);
                detail::ZeroNonFinite(T::TypeName(), key, *row);
                m_ConfigDic.Add(key, row);
                RunCustomProcess(key, row);
            });
        });
    }

    // The row stored under `id`, or null.
    static Ptr Get(int32_t id) {
        HOTFIX_HOOK(kScheme<methods::SchemeMethod::Get>, Ptr, id);
        const Ptr* row = m_ConfigDic.Find(id);
        return row ? *row : nullptr;
    }

    static bool Contains(int32_t id) {
        HOTFIX_HOOK(kScheme<methods::SchemeMethod::Contains>, bool, id);
        return m_ConfigDic.ContainsKey(id);
    }

    // A row read from one Lua row table, as the loader reads it.
    static Ptr New(const lua::Table& row) {
        HOTFIX_HOOK(kScheme<methods::SchemeMethod::New>, Ptr, row);
        lua_State* L = row.Thread();
        lua::detail::StackGuard guard(L);
        lua::detail::PushTableOf(L, row);
        auto result = std::make_shared<T>();
        T::LoadRow(L, -1, *result);
        return result;
    }

protected:
    // Reads every column of the row table at `index` by its kind.
    static void LoadRow(lua_State* L, int index, T& row) { T::Columns().Load(L, index, row); }
    static void CustomClear() {}
    static void CustomProcess(int32_t, const Ptr&) {}

    static inline Dictionary<int32_t, Ptr> m_ConfigDic;

private:
    // The hooks of a table's CustomClear and CustomProcess, which each table
    // may hide with its own: one entry for all of them, ahead of the body.
    static void RunCustomClear() {
        HOTFIX_HOOK(kScheme<methods::SchemeMethod::CustomClear>, void);
        T::CustomClear();
    }
    static void RunCustomProcess(int32_t key, const Ptr& row) {
        HOTFIX_HOOK(kScheme<methods::SchemeMethod::CustomProcess>, void, key, row);
        T::CustomProcess(key, row);
    }
};

// Binds the scheme's members of table T at "CSV.<Name>" and returns the class
// for the table's own members.
template <class T>
lua::Class<T> BindTable(lua::State& state) {
    using Table = ConfigTable<T>;
    detail::EnsureListClass<typename Table::List>(state);
    lua::Class<T> cls(state, std::string("CSV.") + T::TypeName());
    cls.Fields(T::Columns())
        .template StaticFunction<[](const lua::Table& table) { Table::InitConfig(table); }>("InitConfig")
        .template StaticFunction<[](int32_t id) { return Table::Get(id); }>("Get")
        .template StaticFunction<[](int32_t id) { return Table::Contains(id); }>("Contains")
        .template StaticFunction<[](const lua::Table& row) { return Table::New(row); }>("New")
        .StaticField("DataList", &Table::DataList);
    return cls;
}

}  // namespace game::CSV
