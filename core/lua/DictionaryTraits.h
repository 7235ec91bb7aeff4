#pragma once

// The binding's view of game::Dictionary: a live map view by reference, a
// table copy by value. Include this header wherever a Dictionary is bound.

#include "core/util/Dictionary.h"
#include "platform/lua/Container.h"

namespace lua {

template <class K, class V, class H, class E>
struct MapAccess<game::Dictionary<K, V, H, E>> {
    using Map = game::Dictionary<K, V, H, E>;
    using Key = K;
    using Value = V;
    static std::size_t Size(const Map& m) { return static_cast<std::size_t>(m.Count()); }
    static V* Find(Map& m, const K& key) { return m.Find(key); }
    static void Assign(Map& m, K key, V value) { m[key] = std::move(value); }
    static void Erase(Map& m, const K& key) { m.Remove(key); }
};

template <class K, class V, class H, class E>
struct Traits<game::Dictionary<K, V, H, E>> : MapTraits<game::Dictionary<K, V, H, E>> {};

}  // namespace lua
