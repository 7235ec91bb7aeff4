/*
 * Keeps one free list for each record type, so that a finished load's record can be handed out
 * again instead of being allocated anew. Taking from an empty list makes a new record, so a caller
 * needs no priming step. Returning a record passes a hotfix hook first; taking one does not.
 */
#include "core/assets/AssetInfo.h"

#include "core/assets/AssetsMethodNumbers.h"
#include "platform/hotfix/PatchRegistry.h"

#include <deque>

namespace game {

using Method = methods::AssetInfo;
namespace {

template <class T>
class RecordPool {
public:
    std::unique_ptr<T> Dequeue() {
        if (m_Records.empty()) return std::make_unique<T>();
        std::unique_ptr<T> record = std::move(m_Records.front());
        m_Records.pop_front();
        return record;
    }
    void Enqueue(std::unique_ptr<T> record) {
        // Null is dropped here, so the deque holds only real records and Dequeue can hand them on
        // unchecked.
        if (!record) return;
        record->Dispose();
        m_Records.push_back(std::move(record));
    }

private:
    std::deque<std::unique_ptr<T>> m_Records;
};

// The static is local to each instantiation, so every T gets its own pool, made on first use.
template <class T>
RecordPool<T>& Pool() {
    static auto* pool = new RecordPool<T>;  // never destroyed: records may be returned during exit
    return *pool;
}

}  // namespace

std::unique_ptr<ActionRequest> AssetInfo::DequeueActionRequest() { return Pool<ActionRequest>().Dequeue(); }
std::unique_ptr<AssetBundleLoader> AssetInfo::DequeueAssetBundleLoader() { return Pool<AssetBundleLoader>().Dequeue(); }
std::unique_ptr<ResourceLoader> AssetInfo::DequeueResourceLoaders() { return Pool<ResourceLoader>().Dequeue(); }

void AssetInfo::EnqueueActionRequest(std::unique_ptr<ActionRequest> request) {
    HOTFIX_HOOK(Method::EnqueueActionRequest, void, request);
    Pool<ActionRequest>().Enqueue(std::move(request));
}
void AssetInfo::EnqueueAssetBundleLoader(std::unique_ptr<AssetBundleLoader> loader) {
    HOTFIX_HOOK(Method::EnqueueAssetBundleLoader, void, loader);
    Pool<AssetBundleLoader>().Enqueue(std::move(loader));
}
void AssetInfo::EnqueueResourceLoader(std::unique_ptr<ResourceLoader> loader) {
    HOTFIX_HOOK(Method::EnqueueResourceLoader, void, loader);
    Pool<ResourceLoader>().Enqueue(std::move(loader));
}

}  // namespace game
