/*
 * Gives each hooked preview method a fixed number, grouped in one scoped enum per class. Only the
 * first enumerator of a group is written out and the rest count up from it, so inserting, removing
 * or reordering an entry would renumber all those after it and point patches at the wrong methods.
 * Names such as Init and Clear recur across the enums, but their numbers differ.
 */
#pragma once

// Method numbers of the patch hooks of the skill preview (docs/hotfix.md): a block of 100
// per class from 1600000, appended, never reused.

#include <cstdint>

namespace game::methods {

// Counting from 1600001, DeleteShowSkillBattle is 1600010.
enum class PreviewBattleManager : std::int32_t {
    Awake = 1600001,
    OnDestroy,
    Update,
    Clear,
    CreateShowSkillBattle,
    ChangeShipEquip,
    ShowEquipSkill,
    GetShowSkillRenderTexture,
    SetCameraSize,
    DeleteShowSkillBattle,
};

enum class ShowSkillBattle : std::int32_t {
    Init = 1600101,
    SetBattleData,
    ChangeShipEquip,
    ShowEquipSkill,
    UpdateBattleLogic,
    FrameUpdate,
    Clear,
};

enum class ShowSkillBattleData : std::int32_t {
    Init = 1600201,
    GetMainShipEquipChangeInfo,
    Clear,
};

enum class MainShipData : std::int32_t {
    Init = 1600301,
    Clear,
};

enum class SubShipData : std::int32_t {
    Init = 1600401,
    Clear,
};

enum class TowerData : std::int32_t {
    Copy = 1600501,
    Clear,
};

// FindCamera stands after Clear, as 1600605, which leaves the numbers before it unchanged.
enum class XBattleCameraCenter : std::int32_t {
    Init = 1600601,
    SetCameraEnable,
    SetCameraSize,
    Clear,
    FindCamera,
};

enum class XFighterLogicCenter : std::int32_t {
    Init = 1600701,
    SpawnAirShip,
    SpawnCannon,
    SpawnBullet,
    Register2Pool,
    UnRegisterFromPool,
    GetAirShipBySrl,
    TryGetFighter,
    Update,
    Clear,
};

// Clear is 1600817 here, with AddEntity and SyncPosition after it as 1600818 and 1600819. Moving
// them up beside related methods would shift Clear.
enum class XFighterEntityCenter : std::int32_t {
    Init = 1600801,
    CreateAirShip,
    CreateTurret,
    CreateBullet,
    CreatBullet_LineRender,
    BulletSyncDir,
    BulletJiGuangSyncPos,
    BulletJiGuangSyncPoints,
    EntitySyncRotation,
    GetEntityBySrl,
    BulletDestroy,
    CannonDestroy,
    RemoveEntity,
    RemoveEntityObject,
    Update,
    ClearEntities,
    Clear,
    AddEntity,
    SyncPosition,
};

enum class XSrlGenerator : std::int32_t {
    GenSummonsSrl = 1600901,
    GenBuffEffectSrl,
    GenBulletSrl,
    GenEffectSrl,
    GenMonsterSrl,
    GenCbaSrl,
    GenConnonSrl,
    GenSubAirShipSrl,
    GenAirShipSrl,
    ResetSrl,
    GetSrl,
};

// The block at offset 1000 from the base, so the thousands digit moves on: 1601001 follows the
// 16009xx group.
enum class XAirShipEntity : std::int32_t {
    Init = 1601001,
    Clear,
};

enum class XTurretEntity : std::int32_t {
    Init = 1601101,
    OnSetParent,
    OnLoaded,
    Clear,
};

// There is no Init in this group, so the first number belongs to UseEquipSkill.
enum class XAirShipBase : std::int32_t {
    UseEquipSkill = 1601201,
    SpawnCannon,
    SpawnTowerCannons,
    ClearShip,
    GetBarrelPos,
};

enum class XAirShipLogic : std::int32_t {
    Init = 1601301,
    CannonHandler,
    UnSpawnCannon,
    SetSubShipSrls,
    Update,
    Clear,
};

enum class XSubAirShipLogic : std::int32_t {
    Init = 1601401,
    InitPosAndDir,
    CannonHandler,
    Update,
    Clear,
};

enum class XCannonLogic : std::int32_t {
    Init = 1601501,
    InitPosAndDir,
    InitCards,
    ModifyCannonSkillAttr,
    GetBarrelPos,
    Update,
    Clear,
};

enum class XSkillComponent : std::int32_t {
    Init = 1601601,
    CreateSkillRuntime,
    GetSkillByID,
    UseSkillByID,
    CheckSkillInCasting,
    Update,
    Clear,
};

// The twelve entries run to Clear at 1601712, well inside the block of 100.
enum class XSkillRuntime : std::int32_t {
    Init = 1601701,
    Cast,
    ResetCD,
    CreateBullets,
    GetSeparateAngle,
    AmmoReload,
    CheckIsCasting,
    Update,
    UpdateAutoReload,
    UpdateCD,
    UpdateLimitTime,
    Clear,
};

enum class XBulletLogic : std::int32_t {
    Init = 1601801,
    SetStartPos,
    SetStartDir,
    Update,
    CheckDelayTime,
    UpdateTime,
    SetPos,
    SetDir,
    SetDisappear,
    GetLocalOffset,
    Clear,
};

enum class XSkillCaster : std::int32_t {
    Init = 1601901,
    IsExist,
    GetPos,
    GetDir,
    GetCannonDir,
    GetBarrelPos,
    Clear,
};

enum class PreviewRandom : std::int32_t {
    Random01 = 1602001,
    RandomRangeFloat,
    RandomRangeInt,
};

enum class PreviewBulletMovement : std::int32_t {
    Init = 1602101,
    CreateMovement,
    CreateDirChangement,
    GetPos,
    GetDir,
    Clear,
};

enum class XNoMoveMovement : std::int32_t {
    Init = 1602201,
    GetPos,
    Clear,
};

// The highest block in use; by the numbering rule another class would start at 1602401.
enum class XBulletDirNone : std::int32_t {
    Init = 1602301,
    GetDir,
    Clear,
};

}  // namespace game::methods
