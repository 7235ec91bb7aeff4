#pragma once

// The part every pool shares: its name and the parked records, used as a stack
// (returns are appended, requests take the last one).
//
// The records stay in place in one array: the first GetItemCount() are parked, the
// ones after them are free, kept for reuse. Parking fills the first free record and
// a request frees the last parked one, so neither moves a record nor allocates once
// the array has grown.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/pool/ICache.h"
#include "core/pool/IPool.h"
#include "core/pool/IServerClock.h"
#include "core/pool/ResCacheInfo.h"

namespace game::BrennoAsset {

// `Record` is the record type the pool parks, an ICache<T>.
template <class T, class Record = ResCacheInfo<T>>
class ObjectPoolBase : public IPool {
public:
    std::int32_t GetItemCount() const override { return static_cast<std::int32_t>(m_ParkedCount); }

    // Walks the parked records from the last to the first, releasing each idle one: it
    // is told to OnRemoved, released, and the last parked record takes its place.
    void OnUpdate() override {
        const std::int64_t now = ServerClock::Now();
        for (auto index = static_cast<std::int64_t>(m_ParkedCount) - 1; index >= 0; --index) {
            Record& record = m_ItemQueue[static_cast<std::size_t>(index)];
            if (record.IsCanRelease(now)) {
                OnRemoved(record);
                ListRemove(static_cast<std::size_t>(index));
            }
        }
    }

    // Drops every record and the pool's name.
    void Clear() override {
        m_ItemQueue.clear();
        m_ParkedCount = 0;
        PoolName.reset();
    }

    virtual void Push2Pool(T* item) = 0;
    virtual void Despawn(T* item) = 0;

    // The template path of a scene-object pool; none after Clear.
    std::optional<std::string> PoolName;

protected:
    virtual void OnRemoved(ICache<T>& record) { (void)record; }

    std::size_t ParkedCount() const { return m_ParkedCount; }
    const Record& RecordAt(std::size_t index) const { return m_ItemQueue[index]; }

    // The first free record, parked from now on; the caller Inits it.
    Record& ParkRecord() {
        if (m_ParkedCount == m_ItemQueue.size()) {
            m_ItemQueue.emplace_back();
        }
        return m_ItemQueue[m_ParkedCount++];
    }

    // The last parked record; the caller takes its item and Clears it, then frees it
    // with FreeLastRecord.
    Record& LastRecord() { return m_ItemQueue[m_ParkedCount - 1]; }
    void FreeLastRecord() { --m_ParkedCount; }

private:
    void ListRemove(std::size_t index) {
        m_ItemQueue[index].Release();
        std::swap(m_ItemQueue[index], m_ItemQueue[m_ParkedCount - 1]);
        --m_ParkedCount;
    }

    std::vector<Record> m_ItemQueue;
    std::size_t m_ParkedCount = 0;
};

}  // namespace game::BrennoAsset
