/*
 * Keeps a preview cannon's skill runtimes in an owning list, with a lookup by skill ID and a
 * pointer to the last cast skill that both borrow from that list. Init builds the first runtime,
 * UseSkillByID starts a cast, and Update runs down the timers that decide when the next cast is
 * accepted. Init must come before a cast, since the stored owner is passed on as the caster.
 */
#include "preview/XSkillComponent.h"

#include <fmt/format.h>

#include "battle/core/IFighter.h"
#include "core/log/Log.h"
#include "platform/hotfix/PatchRegistry.h"
#include "preview/PreviewMethodNumbers.h"

namespace game::NerroBattle {

using Method = methods::XSkillComponent;

void XSkillComponent::Init(IFighter* owner, int32_t skillId, int32_t skillLevel) {
    HOTFIX_HOOK(Method::Init, void, this, owner, skillId, skillLevel);
    m_Owner = owner;
    // The result is dropped: if no runtime could be made, the component stays empty and
    // UseSkillByID later returns false for this ID.
    CreateSkillRuntime(skillId, skillLevel);
}

XSkillRuntime* XSkillComponent::CreateSkillRuntime(int32_t skillId, int32_t skillLevel) {
    HOTFIX_HOOK(Method::CreateSkillRuntime, XSkillRuntime*, this, skillId, skillLevel);
    Pooled<XSkillRuntime> runtime = TakePooled<XSkillRuntime>();
    if (!runtime->Init(skillId, skillLevel, m_Owner)) return nullptr;
    // The ID is claimed before the runtime joins the list, so a duplicate leaves the first runtime
    // in place and the new one is released with its local handle.
    if (!m_SkillDic.emplace(skillId, runtime.get()).second) {
        Log::err(fmt::format("preview skill {0} is already in the component", skillId));
        return nullptr;
    }
    m_SkillList.push_back(std::move(runtime));
    return m_SkillList.back().get();
}

XSkillRuntime* XSkillComponent::GetSkillByID(int32_t skillId) const {
    HOTFIX_HOOK(Method::GetSkillByID, XSkillRuntime*, const_cast<XSkillComponent*>(this), skillId);
    const auto found = m_SkillDic.find(skillId);
    return found != m_SkillDic.end() ? found->second : nullptr;
}

bool XSkillComponent::UseSkillByID(int32_t skillId) {
    HOTFIX_HOOK(Method::UseSkillByID, bool, this, skillId);
    // The preview's fighters carry no buffs, so neither silence nor the cast's move limit applies.
    if (CheckSkillInCasting()) return false;
    XSkillRuntime* runtime = GetSkillByID(skillId);
    if (runtime == nullptr) {
        Log::err(fmt::format("尝试释放不存在的技能 SkillID={0}", skillId));
        return false;
    }
    // This pointer is kept after the cast ends; CheckSkillInCasting therefore also asks the
    // runtime whether its limit time is still running.
    m_CastingSkill = runtime;
    runtime->Cast(m_Owner);
    return true;
}

bool XSkillComponent::CheckSkillInCasting() const {
    HOTFIX_HOOK(Method::CheckSkillInCasting, bool, const_cast<XSkillComponent*>(this));
    return m_CastingSkill != nullptr && m_CastingSkill->CheckIsCasting();
}

void XSkillComponent::Update(int32_t deltaTime) {
    HOTFIX_HOOK(Method::Update, void, this, deltaTime);
    for (const Pooled<XSkillRuntime>& runtime : m_SkillList) runtime->Update(deltaTime);
}

void XSkillComponent::Clear() {
    HOTFIX_HOOK(Method::Clear, void, this);
    // The borrowed pointers go before the list that owns their runtimes, so neither can outlast
    // its target.
    m_CastingSkill = nullptr;
    m_SkillDic.clear();
    m_SkillList.clear();
    m_Owner = nullptr;
}

}  // namespace game::NerroBattle
