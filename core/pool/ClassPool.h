#pragma once

// The pool of one run-time type of plain objects. Instances are reset (their Clear)
// when they come back and handed out as they are. An instance parked twice is
// reported and kept once; parked instances are told apart by identity.

#include <cstdint>
#include <memory>
#include <string>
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
        if (m_ItemQueue.empty()) {
            return new T();
        }
        return static_cast<T*>(TakeLast());
    }

    void Push2Pool(IClear* item) override;
    void Despawn(IClear* item) override;

    // Full name of the pooled type, for logs.
    std::string ClassTypeFullName;

protected:
    void OnRemoved(ICache<IClear>& record) override;

private:
    IClear* TakeLast();

    // The parked instances.
    AddressSet m_InstanceHashs;
    std::vector<std::unique_ptr<ClassCacheInfo<IClear>>> m_CacheItemPool;
};

}  // namespace game::BrennoAsset
