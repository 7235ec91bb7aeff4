#pragma once

// Method numbers of the patch hooks of the battle view (docs/hotfix.md): a block of 100
// per class, appended, never reused. Templates, plain accessors and operations whose
// arguments or results have no Lua form carry no hook.

#include <cstdint>

namespace game::methods {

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
enum class SetActiveTask : std::int32_t { OnExecute = 900301, RecycleSelf };
enum class SetChildLocalPositionTask : std::int32_t { OnExecute = 900401, RecycleSelf };
enum class ATKRangeAddChildTask : std::int32_t { OnExecute = 900501, RecycleSelf, Clear };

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

enum class IntSeparation : std::int32_t { Init = 901801 };

}  // namespace game::methods
