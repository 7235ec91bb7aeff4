#pragma once

// A dictionary that the class pools can hand out and take back; its Clear empties it.
// Enumeration order is the game's ordered Dictionary's. A missing key in Item and a
// duplicate key in Add raise the dictionary's errors. Main thread only.

#include <vector>

#include "core/boot/IClear.h"
#include "core/util/Dictionary.h"

namespace game {

template <class TKey, class TValue>
class DictionaryRecycle : public IClear {
public:
    const TValue& Item(const TKey& key) const { return m_Dict.At(key); }

    // A new array on every call.
    std::vector<TValue> GetValues() const {
        std::vector<TValue> values;
        values.reserve(static_cast<std::size_t>(m_Dict.Count()));
        for (const auto& value : m_Dict.Values()) {
            values.push_back(value);
        }
        return values;
    }

    bool ContainsKey(const TKey& key) const { return m_Dict.ContainsKey(key); }
    bool TryGetValue(const TKey& key, TValue& value) const { return m_Dict.TryGetValue(key, value); }
    void Add(const TKey& key, const TValue& value) { m_Dict.Add(key, value); }

    void Clear() override { m_Dict.Clear(); }

private:
    Dictionary<TKey, TValue> m_Dict;
};

}  // namespace game
