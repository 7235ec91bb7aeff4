#pragma once

// A set that the class pools can hand out and take back; its Clear empties it.
// Main thread only.

#include "core/boot/IClear.h"
#include "core/pool/ListRecycle.h"
#include "core/util/HashSet.h"

namespace game {

template <class T>
class HashSetRecycle : public IClear {
public:
    void Add(const T& item) { m_HashSet.Add(item); }
    bool Contains(const T& item) const { return m_HashSet.Contains(item); }

    void AddFromList(const ListRecycle<T>& items) {
        for (std::int32_t i = 0; i < items.Count(); ++i) {
            m_HashSet.Add(items[i]);
        }
    }

    void Clear() override { m_HashSet.Clear(); }

private:
    HashSet<T> m_HashSet;
};

}  // namespace game
