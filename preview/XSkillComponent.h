#pragma once

// The skills of one preview cannon: one runtime, the skill of the cannon's equipment at
// level 0. A cast is refused only while the last cast skill is still within its limit
// time; cool-down and reloading never hold a preview cast back.
//
// Pooled; owned by its cannon. It owns its runtimes; the owner is borrowed.

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "battle/core/IUpdate.h"
#include "battle/weapons/PooledList.h"
#include "core/boot/IClear.h"
#include "preview/XSkillRuntime.h"

namespace game {
class IFighter;
}

namespace game::NerroBattle {

class XSkillComponent final : public IUpdate, public IClear {
public:
    void Init(IFighter* owner, int32_t skillId, int32_t skillLevel);
    // Null when the skill has no attribute rows.
    XSkillRuntime* CreateSkillRuntime(int32_t skillId, int32_t skillLevel);
    XSkillRuntime* GetSkillByID(int32_t skillId) const;
    bool UseSkillByID(int32_t skillId);
    bool CheckSkillInCasting() const;
    void Update(int32_t deltaTime) override;
    void Clear() override;

    const std::vector<Pooled<XSkillRuntime>>& SkillList() const { return m_SkillList; }

private:
    IFighter* m_Owner = nullptr;
    std::vector<Pooled<XSkillRuntime>> m_SkillList;
    std::unordered_map<int32_t, XSkillRuntime*> m_SkillDic;
    XSkillRuntime* m_CastingSkill = nullptr;
};

}  // namespace game::NerroBattle
