/*
 * Gives the hooked operations of the battle view the fixed numbers by which a patch addresses
 * them. Each enum sets its first value and lets the following ones count up, so the position of an
 * enumerator is its number. Inserting, removing or sorting entries would shift the later ones and
 * send existing patches to other methods. The enums repeat the class names, which is why hook
 * sites write the methods:: prefix.
 */
#pragma once

// Method numbers of the patch hooks of the battle view (docs/hotfix.md): a block of 100
// per class, appended, never reused. Templates, plain accessors and operations whose
// arguments or results have no Lua form carry no hook.

#include <cstdint>

namespace game::methods {

// Counts from 900001 for InitEnity to 900018 for Clear; a new entry goes after Clear, whatever it
// does.
enum class EntityBase : std::int32_t {
    InitEnity = 900001,
    LoadEntity,
    LoadedCall,
    SetRootEntityInfo,
    AddWaitingTask,
    SetParentEntity,
    AddChildEntity,
    RemoveChildEntity,
    SyncPosition,
    SyncLocalPosition,
    SyncRotation,
    SyncLocalScale,
    SetActiveSelf,
    Update,
    PauseAnim,
    ModifyTowardType,
    RecycleSelf,
    Clear,
};

enum class AddChildTask : std::int32_t { OnExecute = 900101, RecycleSelf, Clear };
enum class SetParentTask : std::int32_t { OnExecute = 900201, RecycleSelf, Clear };
// This task and SetChildLocalPositionTask have no Clear entry, unlike the other three.
enum class SetActiveTask : std::int32_t { OnExecute = 900301, RecycleSelf };
enum class SetChildLocalPositionTask : std::int32_t { OnExecute = 900401, RecycleSelf };
enum class ATKRangeAddChildTask : std::int32_t { OnExecute = 900501, RecycleSelf, Clear };

// Starts a block of its own at 900601, apart from the tasks it names.
enum class WaitingTaskFactory : std::int32_t {
    CreatSetParentTask = 900601,
    CreatAddChildTask,
    CreatSetActiveTask,
    CreatSetLocalPositionTask,
    CreatATKRangeAddChildTask,
};

enum class EntityComBase : std::int32_t { Init = 900701, OnEntityLoaded, Update, Clear };

enum class EntityAnimCom : std::int32_t {
    OnEntityLoaded = 900801,
    Update,
    Clear,
    PauseAnim,
    PlayAnimatorAnim,
    PlaySpineAnim,
    SpinAddAnim,
    ShowHitEffectAnim,
};

// The spelling OnTimeSclaeChanged is used here and for the particle controller, but
// EntitySpineAnimCtrl spells it OnTimeScaleChanged. Hook sites must use the name of their own
// enum.
enum class EntityAnimatorAnimCtrl : std::int32_t {
    Init = 900901,
    Clear,
    Update,
    PlayAnim,
    Parse,
    ShowHitEffectAnim,
    OnTimeSclaeChanged,
};

enum class EntityParticleSystemCtrl : std::int32_t {
    Init = 901001,
    Clear,
    Update,
    OnTimeSclaeChanged,
    StopParticleSystems,
    // Leaves this class's own block: StopParticleSystems is 901005, and the next value jumps to
    // 906201. An entry added after it would become 906202, not 901006.
    PlayParticleSystems = 906201,
};

enum class EntityPictureAnimCtrl : std::int32_t { Init = 901101, Clear, Update, ShowHitEffectAnim };

enum class EntitySpineAnimCtrl : std::int32_t {
    Init = 901201,
    Clear,
    Update,
    PlayAnim,
    AddAnim,
    PauseAnim,
    ShowHitEffectAnim,
    OnTimeScaleChanged,
    ResetSpine,
    ResetSpineAnimation,
};

enum class HitEffectTween : std::int32_t { Init = 901301, Play, Update, CompleteTween, Clear };

enum class FlyWordCtrlCenter : std::int32_t { Init = 901401, ShowFlyWord, Update, Dispose };

enum class FlyWordItemLogic : std::int32_t {
    Init = 901501,
    LoadedCall,
    GetRandomPos,
    AdjustAnimatorByTimeScale,
    Update,
    Clear,
};

enum class DamageFlyWord : std::int32_t { ShowFlyWord = 901601 };

// The numbers from 901701 to 901800 are not used by an enum here, so the blocks do not follow each
// other without gaps.
enum class IntSeparation : std::int32_t { Init = 901801 };

// Clear comes first, so ChangeHandler is 902002 and Init 902003; the order says nothing about the
// order of calls.
enum class AttrChangeHandlerBase : std::int32_t { Clear = 902001, ChangeHandler, Init };
enum class HpAttrChangeHandler : std::int32_t { ChangeHandler = 902101 };
enum class EntityAttrCom : std::int32_t { Init = 902201, AttrChange, Clear };

enum class EntityBarCom : std::int32_t { OnEntityLoaded = 902301, GetOffset, OnEntityPosChangedHandler, Clear };

enum class EntityBarLogic : std::int32_t { Init = 902401, LoadEntityBar, LoadedCall, SyncEntityPos, Clear };

enum class EntityBarCtrlCenter : std::int32_t {
    Init = 902501,
    SetBattleBarActive,
    CreatInfoBar,
    DisposeInfoBar,
    ClearAllEntityBar,
    Dispose,
};

enum class EntityRedBoxCom : std::int32_t { OnEntityLoaded = 902601, LoadRedBoxCall, Clear };

enum class AirShipEntity : std::int32_t { Init = 902701, CannonsPlayHitEffectAnim, OnLoaded, Clear };

enum class TurretEntity : std::int32_t { Init = 902801, GetLocalPosition, OnSetParent, OnLoaded, Clear };

enum class MonsterEntity : std::int32_t { Init = 902901, Dead, Update, UsedSkill, OnLoaded, Clear };

// InitLoopSound has no entry, so the start of a loop sound can be patched only through InitBullet
// as a whole.
enum class BulletEntityBase : std::int32_t { InitBullet = 903001, ChangeAssetID, PlayHitSound, StopSound, Clear };
enum class BulletEntity : std::int32_t { Init = 903101, OnLoaded };

// SetBulletJiGuangPos, 903206, stands for the overload with a start and an end; the one taking a
// list of points has no hook.
enum class BulletLREntity : std::int32_t {
    Init = 903201,
    OnLoaded,
    ResetLineRender,
    SetLineRenderPosition,
    SetLineRenderPointCount,
    SetBulletJiGuangPos,
    Clear,
};

enum class CbaEntity : std::int32_t { Init = 903301 };
enum class SummonEntity : std::int32_t { Init = 903401 };
enum class BuffEffectEntity : std::int32_t { Init = 903501, RemoveFromParentEntity };
enum class limitedTimeEffectEntity : std::int32_t { Init = 903601, Update };
enum class ModelEffectEntity : std::int32_t { Init = 903701, OnSetParent };
enum class SkillEffectEntity : std::int32_t { Update = 903801, OnSetParent };

// The largest enum here, from 903901 to 903940, so 59 numbers are left before the 904000 range
// begins.
enum class EntityCtrlCenter : std::int32_t {
    Init = 903901,
    AddEntity,
    RemoveEntity,
    Update,
    Dispose,
    CreateAirShip,
    AirShipSyncDir,
    AirShipSyncPos,
    AirShipDead,
    CreateTurret,
    TurretSyncDir,
    TurretUseSkill,
    CreateBullet,
    CreatBullet_LineRender,
    BulletSyncDir,
    BulletSyncPos,
    BulletJiGuangSyncPos,
    BulletDestroy,
    BuffAddEffect,
    BuffRemoveEffect,
    CreateMonster,
    MonsterUseSkill,
    MonsterSyncPos,
    MonsterSyncDir,
    MonsterDead,
    EntityUsedSkill,
    ModifyTowardType,
    EntityAmmoRoload,
    EntityAttrChanged,
    EntityPauseAnim,
    CreateSummons,
    SummonsAddEffect,
    SummonsDestroy,
    CreateCba,
    CbaSyncPos,
    CbaSyncDir,
    CbaSyncScale,
    CbaDestroy,
    SpinePlayAnimation,
    SpineAddAnimation,
};

enum class EntityData : std::int32_t { Mark = 904001 };
enum class CurrentLevel : std::int32_t { CurrentPVEBarrierType = 904101 };
// Make is 904201 and IsRunning 904205, a range apart from HitEffectTween's own 9013xx numbers.
enum class HitEffectTweenList : std::int32_t { Make = 904201, Update, Play, Release, IsRunning };
enum class EntityAnims : std::int32_t { PlayIdleAnim = 904301 };

enum class WordMeshData : std::int32_t {
    GetUV = 904401,
};

enum class BattleViewServices : std::int32_t {
    InstallSound = 904501,
    Sound,
    InstallBarItems,
    SpawnBarItem,
    InstallSceneCamera,
    SceneCamera,
    InstallCameraScreens,
    CameraScreens,
    InstallGalaxyScenes,
    GalaxyScenes,
    // A second range for the same class: GalaxyScenes is 904510, these two are 906001 and 906002.
    // An entry appended at the end becomes 906003.
    InstallLogicServer = 906001,
    LogicServer,
};

enum class BattleViewCentres : std::int32_t { Current = 906101 };

}  // namespace game::methods
