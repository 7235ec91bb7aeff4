#include "core/pool/ClassPool.h"

#include <fmt/format.h>

#include "core/log/Log.h"
#include "core/pool/PoolMethodNumbers.h"
#include "core/util/TypeName.h"
#include "platform/hotfix/PatchRegistry.h"
#include "platform/lua/Object.h"

namespace game::BrennoAsset {

using Method = methods::ClassPool;

void ClassPool::Push2Pool(IClear* item) {
    HOTFIX_HOOK(Method::Push2Pool, void, this, item);
    item->Clear();
    // Lua's handles to the object end here: whoever takes it next starts afresh.
    if (HasLifeline(*item)) {
        dynamic_cast<lua::Lifeline*>(item)->Renew();
    }
    if (!m_InstanceHashs.Add(item)) {
        Log::err(fmt::format("重复回收类实例 {0} {1}", SimpleNameOf(ClassTypeFullName), IdentityHash(item)));
        return;
    }
    --m_LentCount;
    std::unique_ptr<ClassCacheInfo<IClear>> record;
    if (m_CacheItemPool.empty()) {
        record = std::make_unique<ClassCacheInfo<IClear>>();
    } else {
        record = std::move(m_CacheItemPool.back());
        m_CacheItemPool.pop_back();
    }
    record->Init(item, ServerClock::FrameNow());
    m_ItemQueue.push_back(std::move(record));
}

void ClassPool::Despawn(IClear* item) {
    HOTFIX_HOOK(Method::Despawn, void, this, item);
    Push2Pool(item);
}

void ClassPool::OnRemoved(ICache<IClear>& record) {
    HOTFIX_HOOK(Method::OnRemoved, void, this, &record);
    m_InstanceHashs.Remove(record.GetCache());
}

bool ClassPool::HasLifeline(const IClear& item) {
    const std::type_info& type = typeid(item);
    if (m_LifelineCheckedType != &type) {
        m_LifelineCheckedType = &type;
        m_TypeHasLifeline = dynamic_cast<const lua::Lifeline*>(&item) != nullptr;
    }
    return m_TypeHasLifeline;
}

IClear* ClassPool::TakeLast() {
    auto record = PopFromPool<ClassCacheInfo<IClear>>();
    IClear* instance = record->GetCache();
    record->Clear();
    m_CacheItemPool.push_back(std::move(record));
    m_InstanceHashs.Remove(instance);
    return instance;
}

}  // namespace game::BrennoAsset
