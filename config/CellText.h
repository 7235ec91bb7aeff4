#pragma once

// Helpers of the loaders that read structured cells: an absent cell or a
// missing part is an error that ends the load, with a text that names it.

#include "core/util/Exceptions.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game::CSV {

// The value of a cell that the loader walks; ArgumentException when absent.
template <class T>
const T& Need(const std::optional<T>& cell, std::string_view column) {
    if (!cell) throw ArgumentException("column \"" + std::string(column) + "\" is absent");
    return *cell;
}

// Part `index` of an entry split at its separator; ArgumentException when it has fewer parts.
const std::string& PartAt(const std::vector<std::string>& parts, std::size_t index, std::string_view entry);

// Empty or only white space (blank, tab, line feed, vertical tab, form feed, carriage return).
bool IsBlank(std::string_view text);

}  // namespace game::CSV
