#pragma once

// The rows a scene controller cannot start without: a missing one fails the start with
// the table's name and the id.

#include <cstdint>
#include <string>

#include "core/util/Exceptions.h"

namespace game {

template <class Table>
typename Table::Ptr RequireSceneRow(int32_t id) {
    typename Table::Ptr row = Table::Get(id);
    if (row == nullptr) {
        throw KeyNotFoundException(std::string(Table::TypeName()) + " has no row " + std::to_string(id) +
                                   "; the battle scene cannot load");
    }
    return row;
}

}  // namespace game
