#pragma once

// Design-table rows for battle tests, written as a Lua table expression.

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <type_traits>

#include "platform/lua/Lua.h"

namespace game::battletest {

// Replaces table T with the rows of `rows`; in it, Row{...} gives a row with every
// number and flag it lacks set to 0 / false.
template <class T>
void LoadTableRows(lua::State& state, const std::string& rows) {
    state.SetGlobal("Row", std::function<lua::Table(lua::Table)>([](lua::Table row) {
                        T::Columns().ForEach([&](const auto& column) {
                            using Cell = std::remove_reference_t<decltype(std::declval<T&>().*(column.member))>;
                            if constexpr (std::is_arithmetic_v<Cell>) {
                                if (!row.template RawGet<lua::Ref>(column.key).Valid()) row.RawSet(column.key, Cell{});
                            }
                        });
                        return row;
                    }));
    const std::string code = "return " + rows;
    const std::span<const std::uint8_t> bytes{reinterpret_cast<const std::uint8_t*>(code.data()), code.size()};
    T::InitConfig(state.Load(bytes, "rows").template Call<lua::Table>());
}

}  // namespace game::battletest
