#pragma once

// Method numbers of the patch hooks in battle/weapons (docs/hotfix.md): a block of 100
// per class, appended, never reused. Plain reads of a field carry none.

#include <cstdint>

namespace game::methods {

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

}  // namespace game::methods
