#pragma once

// Reading the list cells of the design tables, which may be absent or short.

#include <cstddef>
#include <optional>
#include <vector>

namespace game {

// The item at `index`, or 0 when the list is absent or shorter.
template <class T>
T ListItem(const std::optional<std::vector<T>>& list, size_t index) {
    return list && index < list->size() ? (*list)[index] : T{};
}

}  // namespace game
