#pragma once

#include "core/util/Dictionary.h"

#include <memory>
#include <vector>

namespace game::CSV {

// Appends `row` to the list under `key`, creating the list when absent.
template <class K, class Row>
void AppendTo(Dictionary<K, std::shared_ptr<std::vector<Row>>>& index, const K& key, Row row) {
    auto& list = index[key];
    if (!list) list = std::make_shared<std::vector<Row>>();
    list->push_back(std::move(row));
}

// The list under `key`, or null.
template <class K, class List>
List Lookup(const Dictionary<K, List>& index, const K& key) {
    const List* found = index.Find(key);
    return found ? *found : List{};
}

}  // namespace game::CSV
