#pragma once

// A turret as the set-up of its ship's cards reaches it. The turret class implements it.

#include <cstdint>

namespace game {

class CannonData;
class SkillComponent;

class ICarriedCannon {
public:
    virtual ~ICarriedCannon() = default;
    // The turret row's id.
    virtual int32_t ConfigID() const = 0;
    // Null for a turret without skills.
    virtual SkillComponent* GetSkillCmp() const = 0;
    // The view sector and model that card functions change.
    virtual game::CannonData* CannonData() const = 0;
    virtual void StartAI() = 0;
};

}  // namespace game
