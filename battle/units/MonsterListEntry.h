#pragma once

// Bounds-checked reads of the design-table lists a monster is built from: an entry past
// the end of a list (or of a missing list) reads as 0, and a list shorter than the reader
// expects is logged once with its table, row and column.

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace game {

template <class T>
int32_t ListCount(const std::optional<std::vector<T>>& list) {
    return list ? static_cast<int32_t>(list->size()) : 0;
}

template <class T>
T ListEntry(const std::optional<std::vector<T>>& list, int32_t index) {
    return index >= 0 && index < ListCount(list) ? (*list)[static_cast<size_t>(index)] : T{};
}

// Logs when the list holds fewer than `expected` entries; answers whether it holds them.
bool CheckListLength(int32_t count, int32_t expected, std::string_view table, int32_t rowId, std::string_view column);

template <class T>
bool CheckListLength(const std::optional<std::vector<T>>& list, int32_t expected, std::string_view table, int32_t rowId,
                     std::string_view column) {
    return CheckListLength(ListCount(list), expected, table, rowId, column);
}

}  // namespace game
