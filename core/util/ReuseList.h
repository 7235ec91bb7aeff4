#pragma once

// ReuseList<T>: a list that keeps its backing storage. The elements in use are slots
// 0 to Count() - 1; removing fills the hole with the last element in use (order is
// not kept) and leaves the freed slot empty for the next Add. For element types that
// are pointers to classes, removed elements can go to the pool service registered in
// the ServiceContainer (ICacheableObjPoolService), which is then required. Main thread
// only, except that subscribing to and leaving OnInCacheEvent are atomic.

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "core/util/Exceptions.h"
#include "core/util/ServiceContainer.h"
#include "platform/engine/Delegate.h"

namespace game::Gameplay {

// An object that can live in a pool: told when it is taken out and when it is put back.
class ICacheableObj {
public:
    // Tells subscribers that the object went back to a pool (the sender is the object).
    using InCacheHandler = engine::Delegate<void(ICacheableObj& sender)>;

    virtual ~ICacheableObj() = default;
    virtual void OnOutCache() = 0;
    virtual void OnInCache() = 0;

    void AddOnInCacheEvent(const InCacheHandler& handler);
    void RemoveOnInCacheEvent(const InCacheHandler& handler);

protected:
    // Calls the subscribers, then forgets every one of them.
    void RaiseOnInCacheEventOnce();

private:
    using Handlers = std::vector<InCacheHandler>;
    std::atomic<std::shared_ptr<const Handlers>> m_OnInCacheEvent;
};

class ICacheableObjPoolService : public IService {
public:
    static constexpr std::string_view TypeName() { return "Gameplay.ICacheableObjPoolService"; }

    // A pooled object of that type (made when none waits).
    virtual ICacheableObj* OutCache(const std::type_info& type) = 0;
    virtual void InCache(ICacheableObj* obj) = 0;
    virtual void Clear() = 0;
};

template <class T>
class ReuseList : public ICacheableObj {
    static constexpr bool kCachesElements = std::is_pointer_v<T> && std::is_class_v<std::remove_pointer_t<T>>;

public:
    ReuseList() { TakePoolService(); }
    explicit ReuseList(std::int32_t capacity) {
        list.reserve(static_cast<std::size_t>(capacity));
        TakePoolService();
    }

    std::vector<T>& List() { return list; }
    const std::vector<T>& List() const { return list; }

    // Any slot of the backing list, in use or not; out of its range raises std::out_of_range.
    T& operator[](std::int32_t index) { return list.at(static_cast<std::size_t>(index)); }
    const T& operator[](std::int32_t index) const { return list.at(static_cast<std::size_t>(index)); }

    std::int32_t Count() const { return EmptyIndex; }

    void Add(T obj) {
        const auto size = static_cast<std::int32_t>(list.size());
        if (EmptyIndex < size) {
            list[static_cast<std::size_t>(EmptyIndex)] = std::move(obj);
        } else if (EmptyIndex == size) {
            list.push_back(std::move(obj));
        } else {
            throw InvalidOperationException("EmptyIndex can't bigger than _list.Count, something is error ");
        }
        ++EmptyIndex;
    }

    bool RemoveAt(std::int32_t index, bool doCache = true) {
        if (index < 0 || index >= EmptyIndex) {
            return false;
        }
        if (doCache) {
            Cache(Slot(index));
        }
        const std::int32_t last = EmptyIndex - 1;
        Slot(index) = std::move(Slot(last));
        Slot(last) = T{};
        --EmptyIndex;
        return true;
    }

    bool Remove(const T& obj, bool doCache = true) { return RemoveAt(IndexOf(obj), doCache); }

    template <class Match>
    std::int32_t RemoveAll(Match&& match, bool doCache = true) {
        std::int32_t removed = 0;
        for (std::int32_t i = EmptyIndex - 1; i >= 0; --i) {
            if (match(Slot(i))) {
                RemoveAt(i, doCache);
                ++removed;
            }
        }
        return removed;
    }

    // Removes up to `count` elements from `index`; the elements after the range keep
    // their order. Returns how many went.
    std::int32_t RemoveRange(std::int32_t index, std::int32_t count, bool doCache = true) {
        const std::int32_t used = EmptyIndex;
        if (index < 0 || count <= 0 || index >= used) {
            return 0;
        }
        if (static_cast<std::int64_t>(index) + count - 1 < used) {
            EmptySlots(index, index + count, doCache);
            for (std::int32_t from = index + count; from < used; ++from) {
                Slot(from - count) = std::move(Slot(from));
                Slot(from) = T{};
            }
            EmptyIndex = used - count;
            return count;
        }
        EmptySlots(index, used, doCache);
        EmptyIndex = index;
        return used - index;
    }

    void Clear(bool clearTrueList = false, bool doCache = true) {
        EmptySlots(0, EmptyIndex, doCache);
        EmptyIndex = 0;
        if (clearTrueList) {
            list.clear();
        }
    }

    std::int32_t IndexOf(const T& obj) const {
        for (std::int32_t i = 0; i < EmptyIndex; ++i) {
            if (list[static_cast<std::size_t>(i)] == obj) {
                return i;
            }
        }
        return -1;
    }

    bool Contains(const T& obj) const { return IndexOf(obj) != -1; }

    template <class Match>
    bool Find(Match&& match, T& outValue) const {
        for (std::int32_t i = 0; i < EmptyIndex; ++i) {
            if (match(list[static_cast<std::size_t>(i)])) {
                outValue = list[static_cast<std::size_t>(i)];
                return true;
            }
        }
        outValue = T{};
        return false;
    }

    // `comparer(a, b)` answers below, at or above 0, as a comparison does.
    template <class Comparer>
    void Sort(Comparer&& comparer) {
        std::stable_sort(list.begin(), list.begin() + EmptyIndex,
                         [&comparer](const T& a, const T& b) { return comparer(a, b) < 0; });
    }

    void OnOutCache() override {}

    void OnInCache() override {
        RaiseOnInCacheEventOnce();
        EmptyIndex = 0;
    }

private:
    void TakePoolService() {
        if constexpr (kCachesElements) {
            iCacheableObjPoolService = ServiceContainer::Instance().Get<ICacheableObjPoolService>();
            if (iCacheableObjPoolService == nullptr) {
                throw InvalidOperationException("must Register ICacheableObjPoolService before using");
            }
        }
    }

    T& Slot(std::int32_t index) { return list[static_cast<std::size_t>(index)]; }

    void Cache(const T& element) {
        if constexpr (kCachesElements) {
            if (iCacheableObjPoolService == nullptr) {
                return;
            }
            if constexpr (std::is_polymorphic_v<std::remove_pointer_t<T>>) {
                if (auto* cacheable = dynamic_cast<ICacheableObj*>(element)) {
                    iCacheableObjPoolService->InCache(cacheable);
                }
            }
        } else {
            (void)element;
        }
    }

    // Slots [from, to) are handed to the pool (when asked) and left empty.
    void EmptySlots(std::int32_t from, std::int32_t to, bool doCache) {
        for (std::int32_t i = from; i < to; ++i) {
            if (doCache) {
                Cache(Slot(i));
            }
            Slot(i) = T{};
        }
    }

    std::vector<T> list;
    std::int32_t EmptyIndex = 0;
    ICacheableObjPoolService* iCacheableObjPoolService = nullptr;
};

}  // namespace game::Gameplay
