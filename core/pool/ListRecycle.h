#pragma once

// A list that the class pools can hand out and take back (ObjectPoolManager::
// SpawnClass / DespawnClass). Its Clear empties it but keeps the storage, so a reused
// list does not grow again; only Clone sets the capacity. Out-of-range indices and a
// capacity below the count raise the standard errors. Main thread only.

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <stdexcept>
#include <vector>

#include "core/boot/IClear.h"

namespace game {

template <class T>
class ListRecycle : public IClear {
public:
    const std::vector<T>& List() const { return list; }

    const T& operator[](std::int32_t index) const { return list.at(static_cast<std::size_t>(index)); }
    T& operator[](std::int32_t index) { return list.at(static_cast<std::size_t>(index)); }

    std::int32_t Count() const { return static_cast<std::int32_t>(list.size()); }

    // Exactly `capacity` slots of storage; below the count raises std::out_of_range.
    void SetCapacity(std::int32_t capacity) {
        if (capacity < Count()) {
            throw std::out_of_range("capacity was less than the current size.");
        }
        if (static_cast<std::size_t>(capacity) == list.capacity()) {
            return;
        }
        std::vector<T> resized;
        resized.reserve(static_cast<std::size_t>(capacity));
        std::move(list.begin(), list.end(), std::back_inserter(resized));
        list.swap(resized);
    }

    void Add(const T& item) { list.push_back(item); }

    // The first equal item, if any.
    void Remove(const T& item) {
        auto found = std::find(list.begin(), list.end(), item);
        if (found != list.end()) {
            list.erase(found);
        }
    }

    void RemoveAt(std::int32_t index) {
        if (index < 0 || index >= Count()) {
            throw std::out_of_range("Index was out of range.");
        }
        list.erase(list.begin() + index);
    }

    void Clear() override { list.clear(); }

    // `comparison(a, b)` answers below, at or above 0. Equal items keep their order,
    // one of the orders an unstable sort may give.
    template <class Comparison>
    void Sort(Comparison&& comparison) {
        std::stable_sort(list.begin(), list.end(),
                         [&comparison](const T& a, const T& b) { return comparison(a, b) < 0; });
    }

    void AddRange(const std::vector<T>& items) { list.insert(list.end(), items.begin(), items.end()); }

    // Becomes a copy of `source` with exactly its count as capacity; cloning a list
    // into itself leaves it empty.
    void Clone(const std::vector<T>& source) {
        list.clear();
        SetCapacity(static_cast<std::int32_t>(source.size()));
        for (std::size_t i = 0; i < source.size(); ++i) {
            list.push_back(source[i]);
        }
    }
    void Clone(const ListRecycle& source) { Clone(source.list); }

private:
    std::vector<T> list;
};

}  // namespace game
