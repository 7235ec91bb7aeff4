#pragma once

// Method numbers of the patch hooks in battle/weapons (docs/hotfix.md): a block of 100
// per class, appended, never reused.

#include <cstdint>

namespace game::methods {

enum class SkillAttrData : std::int32_t {
    Init = 700001,
    CopyFrom,
    CheckBulletNumError,
    SetBulletOffsets,
    SetBulletAngles,
    SetBulletDelays,
    SetSpreadAngles,
    Clear,
};

enum class BulletAttrData : std::int32_t {
    Init = 700101,
    CopyFrom,
    TryGetBulletBuffs,
    SetDisDamageScale,
    AddEventsByCard,
    AddBuffsByCard,
    Clear,
    InitDisDamageScale,
    InitEvents,
    InitBuffs,
};

enum class BulletDamageCheckerData : std::int32_t {
    Init = 700201,
    SetShapeScale,
    CopyFrom,
    Clear,
};

enum class BulletMovementData : std::int32_t {
    Init = 700301,
    ChangeMoveID,
    GetMoveSpeed,
    CopyFrom,
    Clear,
};

enum class SkillRuntime : std::int32_t {
    Init = 700401,
    InitAfterCardModify,
    CastAtTarget,
    CastAtTargets,
    ResetCD,
    AmmoReload,
    Update,
    GetSeparateAngle,
    CreateBulletsAtTarget,
    CreateBulletsAtTargets,
    Clear,
};

enum class SkillUtil : std::int32_t {
    FindRandomTarget = 700501,
    FindMinDisTarget,
    FindMinDisHasShieldTarget,
};

enum class SkillComponent : std::int32_t {
    InitActiveAndBulletSkills = 700601,
    InitSkills,
    InitSkillLevels,
    InitBySkillAttrId,
    CreateSkillRuntime,
    InitAfterCardModify,
    GetBoomSkillID,
    TryGetValidSkillInfo,
    TryGetValidSkillInfoInSkillRange,
    TryGetSkillTargetInSkillRange,
    TryGetValidSkillByTarget,
    TryGetSkillTargetInViewRange,
    UseSkillByID,
    UseSkillByIDAutoSelectTarget,
    SuperWeaponAutoUseSkill,
    Update,
    ClearOnSnap,
    Clear,
};

}  // namespace game::methods
