#pragma once

// A Lua state with every design table bound, Lua-table literals for the
// tables under test, and the engine's error log captured.

#include "platform/engine/Debug.h"
#include "platform/lua/Lua.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <type_traits>
#include <vector>

namespace game::CSV::test {

class ConfigTest : public ::testing::Test {
protected:
    ConfigTest();
    ~ConfigTest() override;

    // The value of a Lua expression, as a table.
    lua::Table Lua(const std::string& expression);
    // Runs a chunk; its error comes back as LuaException.
    void Run(const std::string& code) { state.DoString(code); }
    template <class T>
    T Global(const std::string& name) {
        return state.GetGlobal<T>(name);
    }
    // The error text of a chunk that must fail.
    std::string ErrorOf(const std::string& code);

    // Defines the Lua function `name(cells)`: the row `cells` with every int,
    // float and bool column it lacks set to 0 / false (texts and lists stay absent).
    template <class T>
    void DefineRow(const std::string& name) {
        state.SetGlobal(name, std::function<lua::Table(lua::Table)>([](lua::Table row) {
                            T::Columns().ForEach([&](const auto& column) {
                                using Cell = std::remove_reference_t<decltype(std::declval<T&>().*(column.member))>;
                                if constexpr (std::is_arithmetic_v<Cell>) {
                                    if (!row.template RawGet<lua::Ref>(column.key).Valid())
                                        row.RawSet(column.key, Cell{});
                                }
                            });
                            return row;
                        }));
    }

    lua::State state;
    std::vector<std::string> errors;

private:
    int m_logToken = 0;
};

}  // namespace game::CSV::test
