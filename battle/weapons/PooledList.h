#pragma once

// Pooled objects that a record owns: taken from the class pools and given back to them
// when the record lets them go (replaced, reset, or the record's own Clear).

#include <memory>
#include <vector>

#include "core/pool/ListRecycle.h"
#include "core/pool/ObjectPoolManager.h"

namespace game {

struct ReturnToClassPool {
    template <class T>
    void operator()(T* item) const {
        BrennoAsset::ObjectPoolManager::Instance().DespawnClass(item);
    }
};

template <class T>
using Pooled = std::unique_ptr<T, ReturnToClassPool>;

template <class T>
using PooledList = Pooled<ListRecycle<T>>;

template <class T>
Pooled<T> TakePooled() {
    return Pooled<T>(BrennoAsset::ObjectPoolManager::Instance().SpawnClass<T>());
}

// A fresh pooled list holding a copy of `source`.
template <class T>
PooledList<T> TakePooledCopy(const std::vector<T>& source) {
    PooledList<T> list = TakePooled<ListRecycle<T>>();
    list->AddRange(source);
    return list;
}

// A copy of `source`, null for null.
template <class T>
PooledList<T> TakePooledCopy(const PooledList<T>& source) {
    return source ? TakePooledCopy(source->List()) : nullptr;
}

// The list emptied, or a fresh one where there was none.
template <class T>
ListRecycle<T>& Emptied(PooledList<T>& list) {
    if (list) {
        list->Clear();
    } else {
        list = TakePooled<ListRecycle<T>>();
    }
    return *list;
}

}  // namespace game
