/*
 * Gives the hooked methods of these classes fixed integer identities. Each enum sets its first
 * number by hand and lets the rest count up, so a name's place in the list is its number. A source
 * file aliases its class's enum as Method and passes an entry to HOTFIX_HOOK at the top of the
 * method. The enums are scoped, so names such as Init and Clear can recur from class to class.
 */
#pragma once

// Method numbers of the patch hooks in battle/weapons (docs/hotfix.md): a block of 100
// per class, appended, never reused. Plain reads of a field carry none.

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

// Clear is 700107 and the three names after it run to 700110; moving them up beside Init would
// renumber everything between.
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

// An overloaded method needs a name per overload: the two forms of Cast are 700403 and 700404, the
// two of CreateBullets 700409 and 700410.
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

// The longest list here, from 700601 to 700620, still well inside its block.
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
    BulletUseSkill,
    TryGetBulletTargetInSkillAttackRange,
};

enum class BuffComponent : std::int32_t {
    Init = 720001,
    AddBuff,
    RemoveBuff,
    HasCtrlFlag,
    CalDamageScale,
    OnDamage,
    GetBuffShield,
    Update,
    Clear,
};

enum class Buff : std::int32_t {
    Init = 720101,
    ExecuteMultiAdd,
    CheckBuffIsEnd,
    CheckHasCtrlFlag,
    AddBackAffact,
    AddBuffShield,
    AddBuffShieldByValue,
    RemoveBuffShield,
    OnDamage,
    SetBuffInvalid,
    Dispose,
    Update,
    Clear,
    ModifyDuration,
    AddEffect,
    RemoveEffect,
    InitCtrlFlags,
    UpdateIntervalTimeFunc,
};

enum class BuffCaster : std::int32_t {
    Init = 720201,
    Clear,
};

enum class BuffShield : std::int32_t {
    InitByScale = 720301,
    InitValue,
    OnDamage,
    Remove,
    Clear,
};

enum class BackAffact : std::int32_t {
    Init = 720401,
    Update,
    Clear,
};

enum class BuffCmd : std::int32_t {
    Init = 720501,
    AddHpByPct,
    AddHpByValue,
    ReduceMoveSpeedByPct,
    RecoverMoveSpeed,
    AddBackAffact,
    AddBuffShield,
    AddBuffShieldByValue,
    RemoveBuffShield,
    PauseAnim,
    Clear,
};

enum class BlackBoard : std::int32_t {
    WriteInt = 720601,
    ReadInt,
    Clear,
};

// Covers 740001 to 740006. ConfigID, AttackBaseValue, BattleAttrData and OnDamage run without a
// hook and so have no entry.
enum class SuperWeaponLogic : std::int32_t {
    Init = 740001,
    SetFollow,
    UseSkillByID,
    GetFightersInView,
    Update,
    Clear,
};

enum class BulletDamage : std::int32_t {
    GetSkillDamageType2SurvivabilityTypeDamageScale = 760001,
    GetCritDamageScale,
    GetDamageDeepenScale,
    CalDamageValue,
};

// Stands last in the file but takes the block right after SkillComponent's, so the highest number
// in use cannot be read from the end of the file.
enum class CardText : std::int32_t {
    Entries = 700701,
    ParsePoint,
};

}  // namespace game::methods
