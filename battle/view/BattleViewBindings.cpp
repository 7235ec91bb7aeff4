// The battle view's classes as the method patches see them: each class whose operations
// carry a patch hook is bound, so a patch receives its object (and the entities and
// tasks its arguments name). The library is linked whole, so this block always stays.

#include "battle/view/AirShipEntity.h"
#include "battle/view/AttrChangeHandler.h"
#include "battle/view/BulletEntities.h"
#include "battle/view/CbaEntity.h"
#include "battle/view/DamageFlyWord.h"
#include "battle/view/EffectEntities.h"
#include "battle/view/EntityAnimCom.h"
#include "battle/view/EntityAnimatorAnimCtrl.h"
#include "battle/view/EntityAttrCom.h"
#include "battle/view/EntityBarCom.h"
#include "battle/view/EntityBarCtrlCenter.h"
#include "battle/view/EntityCtrlCenter.h"
#include "battle/view/EntityParticleSystemCtrl.h"
#include "battle/view/EntityPictureAnimCtrl.h"
#include "battle/view/EntityRedBoxCom.h"
#include "battle/view/EntitySpineAnimCtrl.h"
#include "battle/view/FlyWordCtrlCenter.h"
#include "battle/view/FlyWordItemLogic.h"
#include "battle/view/HitEffectTween.h"
#include "battle/view/HitEffectTweenList.h"
#include "battle/view/IntSeparation.h"
#include "battle/view/MonsterEntity.h"
#include "battle/view/TurretEntity.h"
#include "battle/view/WaitingTasks.h"
#include "platform/lua/Lua.h"

// Registers the classes in groups: entities, waiting tasks, components with their animation
// controllers and tweens, then bars, centres and fly words. In each group a base class comes
// before the classes that name it as their base; keep that order when adding one. The string is
// the class's name on the Lua side and equals the C++ name, so renaming a class means deciding
// what patches should see.
LUA_BINDING(BattleView) {
    using namespace game;
    // These three properties are bound on the common base, so the entity classes below add only
    // what is their own.
    lua::Class<EntityBase, IClear>(state, "EntityBase")
        .Property("Srl", &EntityBase::Srl)
        .Property("IsLoaded", &EntityBase::IsLoaded)
        .Property("TowardType", &EntityBase::TowardType);
    lua::Class<AirShipEntity, EntityBase>(state, "AirShipEntity");
    // OwnerSrl is bound here and again on CbaEntity, because EntityBase has no such property to
    // share.
    lua::Class<TurretEntity, EntityBase>(state, "TurretEntity").Property("OwnerSrl", &TurretEntity::OwnerSrl);
    lua::Class<MonsterEntity, EntityBase>(state, "MonsterEntity").Property("IsDead", &MonsterEntity::IsDead);
    // Both bullet classes name this one as their base, so the skill properties are bound once.
    lua::Class<BulletEntityBase, EntityBase>(state, "BulletEntityBase")
        .Property("SkillId", &BulletEntityBase::SkillId)
        .Property("SkillLevel", &BulletEntityBase::SkillLevel);
    lua::Class<BulletEntity, BulletEntityBase>(state, "BulletEntity");
    lua::Class<BulletLREntity, BulletEntityBase>(state, "BulletLREntity");
    lua::Class<CbaEntity, EntityBase>(state, "CbaEntity").Property("OwnerSrl", &CbaEntity::OwnerSrl);
    lua::Class<SummonEntity, EntityBase>(state, "SummonEntity");
    lua::Class<BuffEffectEntity, EntityBase>(state, "BuffEffectEntity");
    lua::Class<limitedTimeEffectEntity, EntityBase>(state, "limitedTimeEffectEntity");
    lua::Class<ModelEffectEntity, EntityBase>(state, "ModelEffectEntity");
    lua::Class<SkillEffectEntity, EntityBase>(state, "SkillEffectEntity");

    // The base of the five tasks below has no method numbers of its own; the hooks belong to the
    // concrete tasks.
    lua::Class<WaitingTaskBase, IClear>(state, "WaitingTaskBase");
    lua::Class<AddChildTask, WaitingTaskBase>(state, "AddChildTask");
    lua::Class<SetParentTask, WaitingTaskBase>(state, "SetParentTask");
    lua::Class<SetActiveTask, WaitingTaskBase>(state, "SetActiveTask");
    lua::Class<SetChildLocalPositionTask, WaitingTaskBase>(state, "SetChildLocalPositionTask");
    lua::Class<ATKRangeAddChildTask, WaitingTaskBase>(state, "ATKRangeAddChildTask");

    // Unlike the task base, this one has its own numbers, so a patch can be handed a component
    // through the base's hooks.
    lua::Class<EntityComBase, IClear>(state, "EntityComBase");
    lua::Class<EntityAnimCom, EntityComBase>(state, "EntityAnimCom");
    lua::Class<EntityAttrCom, EntityComBase>(state, "EntityAttrCom");
    lua::Class<EntityBarCom, EntityComBase>(state, "EntityBarCom");
    lua::Class<EntityRedBoxCom, EntityComBase>(state, "EntityRedBoxCom");
    // An interface without method numbers: the four controllers below carry the hooks, each under
    // its own block.
    lua::Class<IEntityAnimCtrl, IClear>(state, "IEntityAnimCtrl");
    lua::Class<EntityAnimatorAnimCtrl, IEntityAnimCtrl>(state, "EntityAnimatorAnimCtrl");
    lua::Class<EntityParticleSystemCtrl, IEntityAnimCtrl>(state, "EntityParticleSystemCtrl");
    lua::Class<EntityPictureAnimCtrl, IEntityAnimCtrl>(state, "EntityPictureAnimCtrl");
    lua::Class<EntitySpineAnimCtrl, IEntityAnimCtrl>(state, "EntitySpineAnimCtrl");
    lua::Class<HitEffectTween, IClear>(state, "HitEffectTween");
    // Bound without a base, whereas the single tween above is an IClear.
    lua::Class<HitEffectTweenList>(state, "HitEffectTweenList");
    lua::Class<AttrChangeHandlerBase, IClear>(state, "AttrChangeHandlerBase");
    lua::Class<HpAttrChangeHandler, AttrChangeHandlerBase>(state, "HpAttrChangeHandler");

    lua::Class<EntityBarLogic, IClear>(state, "EntityBarLogic");
    // The three centres are bound without a base or properties: a patch gets the object itself and
    // no bound fields.
    lua::Class<EntityBarCtrlCenter>(state, "EntityBarCtrlCenter");
    lua::Class<EntityCtrlCenter>(state, "EntityCtrlCenter");
    lua::Class<FlyWordCtrlCenter>(state, "FlyWordCtrlCenter");
    lua::Class<FlyWordItemLogic, IClear>(state, "FlyWordItemLogic");
    // The one class in this block that derives from an engine type; engine::Behaviour is not bound
    // here.
    lua::Class<DamageFlyWord, engine::Behaviour>(state, "DamageFlyWord");
    lua::Class<IntSeparation>(state, "IntSeparation").Property("Length", &IntSeparation::Length);
}
