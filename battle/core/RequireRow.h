#pragma once

#include <cstdint>

#include <fmt/format.h>

#include "core/util/Exceptions.h"

namespace game {

// The row of a design table that the battle data cannot do without:
// KeyNotFoundException, naming the table and the id, when it is missing.
template <class Table>
typename Table::Ptr RequireRow(int32_t id) {
    typename Table::Ptr row = Table::Get(id);
    if (!row) throw KeyNotFoundException(fmt::format("{0} has no row {1}", Table::TypeName(), id));
    return row;
}

}  // namespace game
