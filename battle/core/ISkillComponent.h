#pragma once

// A fighter's skills as the battle core uses them. The weapons layer's ISkillComponent
// implements it.

#include <cstdint>

namespace game {

class ISkillRuntime;

class ISkillComponent {
public:
    virtual ~ISkillComponent() = default;
    // Completes every skill's setup once the battle's cards have changed their records.
    virtual void InitAfterCardModify() = 0;
    // A kept battle parks: the cached skill targets go back to their pool.
    virtual void ClearOnSnap() = 0;
    // The skill of that id, or null.
    virtual ISkillRuntime* GetSkillByID(int32_t skillID) const = 0;
};

}  // namespace game
