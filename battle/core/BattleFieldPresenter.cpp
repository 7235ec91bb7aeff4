/*
 * Binds each view command of the presenter bridge to an operation of the view's entity centre.
 * Init stores the view root and registers the handlers; from then on a command run on the bridge
 * looks up the centre through that root and calls it. Most handlers are generated by Forward or
 * ForwardTurn, while bullets and monsters have methods of their own because their creation takes a
 * decision or a second call. Clear drops the root, which the handlers read at each command.
 */
#include "battle/core/BattleFieldPresenter.h"

#include <vector>

#include "battle/core/EAssetResourceType.h"
#include "config/tables/CSVAssetConfig.h"
#include "battle/core/BattleCoreMethodNumbers.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

void BattleFieldPresenter::Init(IBattleFieldRender* battleFieldRender) {
    HOTFIX_HOOK(methods::BattleFieldPresenter::Init, void, this, battleFieldRender);
    m_BattleFieldRender = battleFieldRender;
    InitBridge();
}

void BattleFieldPresenter::SetEnable(bool enable) {
    HOTFIX_HOOK(methods::BattleFieldPresenter::SetEnable, void, this, enable);
    m_Bridge.SetEnable(enable);
}

void BattleFieldPresenter::Clear() {
    HOTFIX_HOOK(methods::BattleFieldPresenter::Clear, void, this);
    m_Bridge.Clear();
    // The handlers hold the presenter and not the view root, so this null is enough to make a
    // handler that still runs end without touching the view.
    m_BattleFieldRender = nullptr;
}

// The id selects the command, the template argument is what gets called, and the text is only the
// method name given to the delegate. The three do not always agree: CannonSyncDir calls
// TurretSyncDir, and FighterAttrChange calls EntityAttrChanged. The handler's parameters are
// deduced from the operation, so changing a signature in IEntityCtrlCenter also changes the
// delegate type registered for its id.
void BattleFieldPresenter::InitBridge() {
    HOTFIX_HOOK(methods::BattleFieldPresenter::InitBridge, void, this);
    using F = EBattleFieldPresenterFunc;
    using C = IEntityCtrlCenter;
    using PointList = const std::vector<engine::Vector2>&;
    Forward<&C::CreateAirShip>(F::CreatAirShip, "CreatAirShip");
    // ForwardTurn fits only operations that do nothing but turn an entity, because the call may be
    // skipped altogether. A command that also moves or creates something must use Forward.
    ForwardTurn<&C::AirShipSyncDir>(F::AirShipSyncDir, "AirShipSyncDir");
    Forward<&C::AirShipSyncPos>(F::AirShipSyncPos, "AirShipSyncPos");
    Forward<&C::AirShipDead>(F::AirShipDead, "AirShipDead");
    Forward<&C::CreateTurret>(F::CreateCannon, "CreateTurret");
    ForwardTurn<&C::TurretSyncDir>(F::CannonSyncDir, "TurretSyncDir");
    Forward<&C::TurretUseSkill>(F::CannonUseSkill, "TurretUseSkill");
    m_Bridge.Register(F::CreateBullet, ENGINE_DELEGATE(this, &BattleFieldPresenter::CreateBullet));
    // BulletJiGuangSyncPos is overloaded, so the cast has to name the signature; this id takes two
    // points and the next one a list of points.
    Forward<static_cast<void (C::*)(uint32_t, engine::Vector2, engine::Vector2)>(&C::BulletJiGuangSyncPos)>(
        F::BulletJiGuangSyncPos, "BulletJiGuangSyncPos");
    Forward<static_cast<void (C::*)(uint32_t, PointList)>(&C::BulletJiGuangSyncPos)>(F::BulletJiGuangSyncPos_FanShe,
                                                                                     "BulletJiGuangSyncPos_FanShe");
    ForwardTurn<&C::BulletSyncDir>(F::BulletSyncDir, "BulletSyncDir");
    Forward<&C::BulletSyncPos>(F::BulletSyncPos, "BulletSyncPos");
    Forward<&C::BulletHitTarget>(F::BulletHitTarget, "BulletHitTarget");
    Forward<&C::BulletDestroy>(F::BulletDestroy, "BulletDestroy");
    Forward<&C::BuffAddEffect>(F::BuffAddEffect, "BuffAddEffect");
    Forward<&C::BuffRemoveEffect>(F::BuffRemoveEffect, "BuffRemoveEffect");
    m_Bridge.Register(F::CreateMonster, ENGINE_DELEGATE(this, &BattleFieldPresenter::CreateMonster));
    Forward<&C::MonsterUseSkill>(F::MonsterUseSkill, "MonsterUseSkill");
    Forward<&C::MonsterSyncPos>(F::MonsterSyncPos, "MonsterSyncPos");
    ForwardTurn<&C::MonsterSyncDir>(F::MonsterSyncDir, "MonsterSyncDir");
    Forward<&C::MonsterDead>(F::MonsterDead, "MonsterDead");
    Forward<&C::EntityUsedSkill>(F::EntityUsedSkill, "EntityUsedSkill");
    Forward<&C::ModifyTowardType>(F::ModifyTowardType, "ModifyTowardType");
    Forward<&C::EntityAmmoRoload>(F::EntityAmmoRoload, "EntityAmmoRoload");
    Forward<&C::EntityAttrChanged>(F::FighterAttrChange, "FighterAttrChange");
    Forward<&C::CreateCba>(F::CreateCba, "CreateCba");
    Forward<&C::CbaSyncPos>(F::CbaSyncPos, "CbaSyncPos");
    Forward<&C::CbaSyncScale>(F::CbaSyncScale, "CbaSyncScale");
    ForwardTurn<&C::CbaSyncDir>(F::CbaSyncDir, "CbaSyncDir");
    Forward<&C::CbaDestroy>(F::CbaDestroy, "CbaDestroy");
    Forward<&C::SpinePlayAnimation>(F::SpinePlayAnimation, "SpinePlayAnimation");
    Forward<&C::SpineAddAnimation>(F::SpineAddAnimation, "SpineAddAnimation");
    Forward<&C::CreateSummons>(F::CreateSummons, "CreateSummons");
    Forward<&C::SummonsDestroy>(F::SummonsDestroy, "SummonsDestroy");
    Forward<&C::EntityPauseAnim>(F::EntityPauseAnim, "PauseAnim");
    Forward<&C::SummonsAddEffect>(F::CreateSummonsEffect, "CreateSummonsEffect");
}

void BattleFieldPresenter::CreateBullet(EFactionType factionType, uint32_t bulletSrl, int32_t modelId, int32_t skillId,
                                        int32_t skillLevel, engine::Vector2 pos, engine::Vector2 dir, float scale) {
    HOTFIX_HOOK(methods::BattleFieldPresenter::CreateBullet, void, this, factionType, bulletSrl, modelId, skillId,
                skillLevel, pos, dir, scale);
    IEntityCtrlCenter* centre = EntityCtrlCenter();
    if (centre == nullptr) {
        return;
    }
    // A model without an asset row is not an error here: it falls through to the ordinary bullet.
    CSV::CSVAssetConfig::Ptr asset = CSV::CSVAssetConfig::Get(modelId);
    if (asset && asset->iResourceType == static_cast<int32_t>(EAssetResourceType::LineRender)) {
        // The line-render form takes no direction, so dir is dropped on this path.
        centre->CreatBullet_LineRender(factionType, bulletSrl, modelId, skillId, skillLevel, pos, scale);
    } else {
        centre->CreateBullet(factionType, bulletSrl, modelId, skillId, skillLevel, pos, dir, scale);
    }
}

void BattleFieldPresenter::CreateMonster(EFactionType factionType, uint32_t monsterSrl, int32_t monsterId,
                                         engine::Vector2 pos, engine::Vector2 dir) {
    HOTFIX_HOOK(methods::BattleFieldPresenter::CreateMonster, void, this, factionType, monsterSrl, monsterId, pos, dir);
    // Asked through the hooked accessor, so a patch of EntityCtrlCenter reaches this handler as
    // well.
    IEntityCtrlCenter* centre = EntityCtrlCenter();
    if (centre == nullptr) {
        return;
    }
    // CreateMonster takes no direction, so the facing is applied afterwards by serial. The order
    // matters: the turn acts on an entity it finds, and before creation there is none with this
    // serial.
    centre->CreateMonster(factionType, monsterSrl, monsterId, pos);
    centre->MonsterSyncDir(monsterSrl, dir);
}

}  // namespace game
