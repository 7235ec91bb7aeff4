#include "core/pool/ClassPool.h"

#include <cstddef>
#include <new>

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
    if (lua::Lifeline* lifeline = LifelineOf(*item)) {
        lifeline->Renew();
    }
    const auto place = static_cast<std::uint32_t>(ParkedCount());
    // One probe finds the entry, or makes it, for the duplicate check and the new place.
    auto [entry, added] = m_InstanceHashs.TryPut(item, place);
    if (!added && HoldsAt(*entry, item)) {
        Log::err(fmt::format("重复回收类实例 {0} {1}", SimpleNameOf(ClassTypeFullName), IdentityHash(item)));
        return;
    }
    *entry = place;
    --m_LentCount;
    ParkRecord().Init(item, ServerClock::FrameNow());
}

// Nearly every return comes this way: Push2Pool (its hook first) is built into it.
[[gnu::flatten]] void ClassPool::Despawn(IClear* item) {
    HOTFIX_HOOK(Method::Despawn, void, this, item);
    Push2Pool(item);
}

void ClassPool::OnUpdate() {
    HOTFIX_HOOK(Method::OnUpdate, void, this);
    ObjectPoolBase::OnUpdate();
    for (std::size_t index = 0; index < ParkedCount(); ++index) {
        m_InstanceHashs.Put(RecordAt(index).GetCache(), static_cast<std::uint32_t>(index));
    }
}

void ClassPool::OnRemoved(ICache<IClear>& record) {
    HOTFIX_HOOK(Method::OnRemoved, void, this, &record);
    m_InstanceHashs.Remove(record.GetCache());
}

lua::Lifeline* ClassPool::LifelineOf(IClear& item) {
    auto* const base = reinterpret_cast<std::byte*>(&item);
    const std::type_info& type = typeid(item);
    if (m_LifelineCheckedType != &type) {
        auto* lifeline = dynamic_cast<lua::Lifeline*>(&item);
        m_LifelineCheckedType = &type;
        m_TypeHasLifeline = lifeline != nullptr;
        m_LifelineOffset = lifeline != nullptr ? reinterpret_cast<std::byte*>(lifeline) - base : 0;
    }
    return m_TypeHasLifeline ? std::launder(reinterpret_cast<lua::Lifeline*>(base + m_LifelineOffset)) : nullptr;
}

bool ClassPool::HoldsAt(std::uint32_t index, const IClear* item) const {
    return index < ParkedCount() && RecordAt(index).GetCache() == item;
}

}  // namespace game::BrennoAsset
