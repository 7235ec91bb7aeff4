#pragma once

#include <cstdint>

// A fighter's skills as the battle core uses them. The skill classes implement it.

namespace game {

class ISkillRuntime;

class SkillComponent {
public:
    virtual ~SkillComponent() = default;
    // Completes every skill's setup once the battle's cards have changed their records.
    virtual void InitAfterCardModify() = 0;
    // A kept battle parks: the cached skill targets go back to their pool.
    virtual void ClearOnSnap() = 0;
    // The skill of that id, or null.
    virtual ISkillRuntime* GetSkillByID(int32_t skillID) const = 0;
};

}  // namespace game
