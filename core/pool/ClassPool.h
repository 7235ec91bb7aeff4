#pragma once

// The pool of one run-time type of plain objects. Instances are reset (their Clear)
// when they come back and handed out as they are. An instance parked twice is
// reported and kept once; parked instances are told apart by identity.

#include <cstdint>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "core/boot/IClear.h"
#include "core/pool/AddressSet.h"
#include "core/pool/ClassCacheInfo.h"
#include "core/pool/ObjectPoolBase.h"

namespace game::BrennoAsset {

class ClassPool final : public ObjectPoolBase<IClear> {
public:
    explicit ClassPool(std::string classTypeFullName) : ClassTypeFullName(std::move(classTypeFullName)) {}

    // The last parked instance, or a new T. T must be the pool's type.
    template <class T>
    T* Spawn() {
        ++m_LentCount;
        if (m_ItemQueue.empty()) {
            return new T();
        }
        return static_cast<T*>(TakeLast());
    }

    void Push2Pool(IClear* item) override;
    void Despawn(IClear* item) override;

    // Full name of the pooled type, for logs.
    std::string ClassTypeFullName;

    // Instances handed out and not given back: a part that gave back all it took leaves
    // it as it found it.
    std::int32_t LentCount() const { return m_LentCount; }

protected:
    void OnRemoved(ICache<IClear>& record) override;

private:
    IClear* TakeLast();
    // Whether the item's run-time type has a Lua lifeline, asked of each type once in a
    // run (a pool holds one type, so the cast is made once, not once a return).
    bool HasLifeline(const IClear& item);

    // The parked instances.
    AddressSet m_InstanceHashs;
    std::vector<std::unique_ptr<ClassCacheInfo<IClear>>> m_CacheItemPool;
    std::int32_t m_LentCount = 0;
    const std::type_info* m_LifelineCheckedType = nullptr;
    bool m_TypeHasLifeline = false;
};

}  // namespace game::BrennoAsset
