#pragma once

// The part every pool shares: its name and the parked records, used as a stack
// (returns are appended, requests take the last one).

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/pool/ICache.h"
#include "core/pool/IPool.h"
#include "core/pool/IServerClock.h"

namespace game::BrennoAsset {

template <class T>
class ObjectPoolBase : public IPool {
public:
    std::int32_t GetItemCount() const override { return static_cast<std::int32_t>(m_ItemQueue.size()); }

    // Walks the records from the last to the first, releasing each idle one: it is
    // told to OnRemoved, released, replaced by the last record and dropped.
    void OnUpdate() override {
        const std::int64_t now = ServerClock::Now();
        for (auto index = static_cast<std::int64_t>(m_ItemQueue.size()) - 1; index >= 0; --index) {
            ICache<T>& record = *m_ItemQueue[static_cast<std::size_t>(index)];
            if (record.IsCanRelease(now)) {
                OnRemoved(record);
                ListRemove(static_cast<std::size_t>(index));
            }
        }
    }

    // Drops every record and the pool's name.
    void Clear() override {
        m_ItemQueue.clear();
        PoolName.reset();
    }

    virtual void Push2Pool(T* item) = 0;
    virtual void Despawn(T* item) = 0;

    // The template path of a scene-object pool; none after Clear.
    std::optional<std::string> PoolName;

protected:
    virtual void OnRemoved(ICache<T>& record) { (void)record; }

    // Takes the last parked record; `Record` is the record type the pool parks.
    template <class Record>
    std::unique_ptr<Record> PopFromPool() {
        std::unique_ptr<ICache<T>> last = std::move(m_ItemQueue.back());
        m_ItemQueue.pop_back();
        return std::unique_ptr<Record>(static_cast<Record*>(last.release()));
    }

    std::vector<std::unique_ptr<ICache<T>>> m_ItemQueue;

private:
    void ListRemove(std::size_t index) {
        m_ItemQueue[index]->Release();
        m_ItemQueue[index] = std::move(m_ItemQueue.back());
        m_ItemQueue.pop_back();
    }
};

}  // namespace game::BrennoAsset
