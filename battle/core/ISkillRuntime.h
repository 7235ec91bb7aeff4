#pragma once

// One skill of a fighter as the battle cards change it: its two attribute records. The
// skill runtime of the weapons layer implements it; the records live as long as the skill.

namespace game {

class BulletAttrData;
class SkillAttrData;

class ISkillRuntime {
public:
    virtual ~ISkillRuntime() = default;
    virtual game::SkillAttrData& SkillAttrData() const = 0;
    // The record its bullets copy when they are fired.
    virtual game::BulletAttrData& BulletAttrData() const = 0;
};

}  // namespace game
