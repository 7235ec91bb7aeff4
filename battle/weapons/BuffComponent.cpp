/*
 * Keeps one fighter's buffs in a list, which gives the order of walks, and in a map by id, which
 * must hold the same buffs. AddBuff refuses a buff outranked in its conflict group, stacks one
 * already present, and otherwise spawns it and keeps it if its Init says so. Update drives the
 * kept buffs and passes finished ones to RemoveBuff, which takes a buff out of both containers
 * before disposing of it. Hits and damage modifiers are answered by walking the list.
 */
#include "battle/weapons/BuffComponent.h"

#include <algorithm>

#include "battle/core/IFighter.h"
#include "battle/weapons/BlackBoard.h"
#include "battle/weapons/WeaponsMethodNumbers.h"
#include "config/tables/CSVBuffConfig_N.h"
#include "core/pool/ObjectPoolManager.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

namespace {

BrennoAsset::ObjectPoolManager& Pools() { return BrennoAsset::ObjectPoolManager::Instance(); }

// A list missing from the row counts as containing nothing.
bool Contains(const std::optional<std::vector<int32_t>>& list, int32_t value) {
    return list && std::find(list->begin(), list->end(), value) != list->end();
}

}  // namespace

using Method = methods::BuffComponent;

void BuffComponent::Init(IFighter* owner) {
    HOTFIX_HOOK(Method::Init, void, this, owner);
    m_Owner = owner;
}

Buff* BuffComponent::AddBuff(int32_t buffID, IFighter* caster) {
    HOTFIX_HOOK(Method::AddBuff, Buff*, this, buffID, caster);
    CSV::CSVBuffConfig_N::Ptr row = CSV::CSVBuffConfig_N::Get(buffID);
    if (!row) {
        return nullptr;
    }
    // A conflict id of 0 or less puts the buff in no group, and the priority rules are skipped.
    if (row->iConflictID > 0) {
        for (std::size_t i = m_BuffList.size(); i-- > 0;) {
            const Buff* buff = m_BuffList[i];
            // One kept buff of the same group with a higher priority is enough to refuse: priority
            // 3 fails against 5, while 5 against 5 passes. This comes before stacking, so a
            // refused id does not gain a stack either.
            if (buff->ConflictID() == row->iConflictID && row->iPriority < buff->Priority()) {
                return nullptr;
            }
        }
        if (row->iListReplacePriority && !row->iListReplacePriority->empty()) {
            for (std::size_t i = m_BuffList.size(); i-- > 0;) {
                if (i >= m_BuffList.size()) {
                    continue;
                }
                const Buff* buff = m_BuffList[i];
                if (buff->ConflictID() == row->iConflictID && Contains(row->iListReplacePriority, buff->ConflictID())) {
                    RemoveBuff(buffID);
                }
            }
        }
    }
    // A present id gets at most another stack; the caster of this call is ignored and the buff
    // keeps its first caster's snapshot.
    if (auto present = m_BuffDic.find(buffID); present != m_BuffDic.end()) {
        present->second->ExecuteMultiAdd();
        return present->second;
    }
    Buff* buff = Pools().SpawnClass<Buff>();
    // The first-add commands run inside Init, before the buff is in the map or the list, so
    // lookups made by them do not find it yet.
    if (!buff->Init(buffID, m_Owner, caster)) {
        Pools().DespawnClass(buff);
        return nullptr;
    }
    m_BuffDic.emplace(buffID, buff);
    m_BuffList.push_back(buff);
    return buff;
}

void BuffComponent::RemoveBuff(int32_t id) {
    HOTFIX_HOOK(Method::RemoveBuff, void, this, id);
    auto found = m_BuffDic.find(id);
    if (found == m_BuffDic.end()) {
        return;
    }
    Buff* buff = found->second;
    // Out of the component first: a removal command that asks for this id again finds
    // nothing instead of the buff being disposed.
    m_BuffDic.erase(found);
    // The result of the search is used unchecked; this relies on each buff in the map also being
    // in the list.
    m_BuffList.erase(std::find(m_BuffList.begin(), m_BuffList.end(), buff));
    // Has to precede the despawn, because the removal commands still use the buff's command object
    // and target.
    buff->Dispose();
    Pools().DespawnClass(buff);
}

bool BuffComponent::HasCtrlFlag(int32_t flag) const {
    HOTFIX_HOOK(Method::HasCtrlFlag, bool, const_cast<BuffComponent*>(this), flag);
    return std::any_of(m_BuffList.begin(), m_BuffList.end(),
                       [flag](const Buff* buff) { return buff->CheckHasCtrlFlag(flag); });
}

int32_t BuffComponent::CalDamageScale() const {
    HOTFIX_HOOK(Method::CalDamageScale, int32_t, const_cast<BuffComponent*>(this));
    int32_t scale = 0;
    for (const Buff* buff : m_BuffList) {
        // A key that was not written reads 0. One buff with reduce 20 and deepen 5 plus another
        // with deepen 10 gives 15 - 10 = 5; a negative sum means that deepening outweighs
        // reduction.
        scale += buff->BlackBoard()->ReadInt("DamageReduce") - buff->BlackBoard()->ReadInt("DamageDeepen");
    }
    return scale;
}

bool BuffComponent::OnDamage(int32_t damageValue) {
    HOTFIX_HOOK(Method::OnDamage, bool, this, damageValue);
    for (std::size_t i = 0; i < m_BuffList.size(); ++i) {
        // The first buff to accept the hit takes all of it. A spent shield on the way marks its
        // buff invalid and the walk goes on to the next one.
        if (m_BuffList[i]->OnDamage(damageValue)) {
            return true;
        }
    }
    return false;
}

Buff::BuffShield* BuffComponent::GetBuffShield() const {
    HOTFIX_HOOK(Method::GetBuffShield, Buff::BuffShield*, const_cast<BuffComponent*>(this));
    for (const Buff* buff : m_BuffList) {
        // The earliest added shield wins, even when its value is already 0 or below.
        if (Buff::BuffShield* shield = buff->GetBuffShield()) {
            return shield;
        }
    }
    return nullptr;
}

void BuffComponent::Update(int32_t deltaTime) {
    HOTFIX_HOOK(Method::Update, void, this, deltaTime);
    // Walks backwards, so erasing the current buff shifts only entries already visited.
    for (std::size_t i = m_BuffList.size(); i-- > 0;) {
        // Removal commands may take out further buffs: if handling index 3 of four shrinks the
        // list to one, indexes 2 and 1 are skipped and 0 is still handled.
        if (i >= m_BuffList.size()) {
            continue;
        }
        Buff* buff = m_BuffList[i];
        // Checked before the time advances, so a buff that runs out in this step is removed by a
        // later Update.
        if (buff->CheckBuffIsEnd()) {
            RemoveBuff(buff->Id());
        } else {
            buff->Update(deltaTime);
        }
    }
}

void BuffComponent::Clear() {
    HOTFIX_HOOK(Method::Clear, void, this);
    std::vector<Buff*> buffs;
    // The members are emptied first, so the component already holds no buffs while they are
    // returned to the pool.
    buffs.swap(m_BuffList);
    m_BuffDic.clear();
    for (Buff* buff : buffs) {
        Pools().DespawnClass(buff);
    }
    m_Owner = nullptr;
}

}  // namespace game
