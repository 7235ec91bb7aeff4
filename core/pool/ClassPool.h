#pragma once

// The pool of one run-time type of plain objects. Instances are reset (their Clear)
// when they come back and handed out as they are. An instance parked twice is
// reported and kept once; parked instances are told apart by identity.
//
// The set of parked instances numbers each with the place of its record. A request
// leaves the instance's entry behind: an entry counts only while the record at its
// place is parked and holds that instance, so a request touches no set, and a return
// writes its instance's entry whether it was there or not.

#include <cstddef>
#include <cstdint>
#include <string>
#include <typeinfo>

#include "core/boot/IClear.h"
#include "core/pool/AddressSet.h"
#include "core/pool/ClassCacheInfo.h"
#include "core/pool/ObjectPoolBase.h"

namespace lua {
class Lifeline;
}

namespace game::BrennoAsset {

class ClassPool final : public ObjectPoolBase<IClear, ClassCacheInfo<IClear>> {
public:
    explicit ClassPool(std::string classTypeFullName) : ClassTypeFullName(std::move(classTypeFullName)) {}

    // The last parked instance, or a new T. T must be the pool's type.
    template <class T>
    T* Spawn() {
        ++m_LentCount;
        if (ParkedCount() == 0) {
            return new T();
        }
        return static_cast<T*>(TakeLast());
    }

    void Push2Pool(IClear* item) override;
    void Despawn(IClear* item) override;
    // Releases the idle instances, then numbers the entries of those left anew (a release
    // moves the last record into the released one's place).
    void OnUpdate() override;

    // Full name of the pooled type, for logs.
    std::string ClassTypeFullName;

    // Instances handed out and not given back: a part that gave back all it took leaves
    // it as it found it.
    std::int32_t LentCount() const { return m_LentCount; }

protected:
    void OnRemoved(ICache<IClear>& record) override;

private:
    // The last parked instance, its record freed.
    IClear* TakeLast() {
        ClassCacheInfo<IClear>& record = LastRecord();
        IClear* instance = record.GetCache();
        record.Clear();
        FreeLastRecord();
        return instance;
    }
    // Whether the record at `index` is parked and holds the item.
    bool HoldsAt(std::uint32_t index, const IClear* item) const;
    // The item's Lua lifeline, or null. A pool holds one run-time type, and an object's
    // lifeline lies at the same offset from its IClear part in every object of one type,
    // so the cast is made once in a run of that type and a return only adds the offset.
    lua::Lifeline* LifelineOf(IClear& item);

    // The parked instances, with entries left behind by requests (see above).
    AddressSet m_InstanceHashs;
    std::int32_t m_LentCount = 0;
    const std::type_info* m_LifelineCheckedType = nullptr;
    bool m_TypeHasLifeline = false;
    std::ptrdiff_t m_LifelineOffset = 0;
};

}  // namespace game::BrennoAsset
