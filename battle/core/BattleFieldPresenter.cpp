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
    m_BattleFieldRender = nullptr;
}

IEntityCtrlCenter* BattleFieldPresenter::EntityCtrlCenter() const {
    HOTFIX_HOOK(methods::BattleFieldPresenter::EntityCtrlCenter, IEntityCtrlCenter*,
                const_cast<BattleFieldPresenter*>(this));
    return m_BattleFieldRender != nullptr ? m_BattleFieldRender->EntityCtrlCenter() : nullptr;
}

void BattleFieldPresenter::InitBridge() {
    HOTFIX_HOOK(methods::BattleFieldPresenter::InitBridge, void, this);
    using F = EBattleFieldPresenterFunc;
    using C = IEntityCtrlCenter;
    using PointList = const std::vector<engine::Vector2>&;
    Forward(F::CreatAirShip, "CreatAirShip", &C::CreateAirShip);
    Forward(F::AirShipSyncDir, "AirShipSyncDir", &C::AirShipSyncDir);
    Forward(F::AirShipSyncPos, "AirShipSyncPos", &C::AirShipSyncPos);
    Forward(F::AirShipDead, "AirShipDead", &C::AirShipDead);
    Forward(F::CreateCannon, "CreateTurret", &C::CreateTurret);
    Forward(F::CannonSyncDir, "TurretSyncDir", &C::TurretSyncDir);
    Forward(F::CannonUseSkill, "TurretUseSkill", &C::TurretUseSkill);
    m_Bridge.Register(F::CreateBullet, ENGINE_DELEGATE(this, &BattleFieldPresenter::CreateBullet));
    Forward(F::BulletJiGuangSyncPos, "BulletJiGuangSyncPos",
            static_cast<void (C::*)(uint32_t, engine::Vector2, engine::Vector2)>(&C::BulletJiGuangSyncPos));
    Forward(F::BulletJiGuangSyncPos_FanShe, "BulletJiGuangSyncPos_FanShe",
            static_cast<void (C::*)(uint32_t, PointList)>(&C::BulletJiGuangSyncPos));
    Forward(F::BulletSyncDir, "BulletSyncDir", &C::BulletSyncDir);
    Forward(F::BulletSyncPos, "BulletSyncPos", &C::BulletSyncPos);
    Forward(F::BulletHitTarget, "BulletHitTarget", &C::BulletHitTarget);
    Forward(F::BulletDestroy, "BulletDestroy", &C::BulletDestroy);
    Forward(F::BuffAddEffect, "BuffAddEffect", &C::BuffAddEffect);
    Forward(F::BuffRemoveEffect, "BuffRemoveEffect", &C::BuffRemoveEffect);
    m_Bridge.Register(F::CreateMonster, ENGINE_DELEGATE(this, &BattleFieldPresenter::CreateMonster));
    Forward(F::MonsterUseSkill, "MonsterUseSkill", &C::MonsterUseSkill);
    Forward(F::MonsterSyncPos, "MonsterSyncPos", &C::MonsterSyncPos);
    Forward(F::MonsterSyncDir, "MonsterSyncDir", &C::MonsterSyncDir);
    Forward(F::MonsterDead, "MonsterDead", &C::MonsterDead);
    Forward(F::EntityUsedSkill, "EntityUsedSkill", &C::EntityUsedSkill);
    Forward(F::ModifyTowardType, "ModifyTowardType", &C::ModifyTowardType);
    Forward(F::EntityAmmoRoload, "EntityAmmoRoload", &C::EntityAmmoRoload);
    Forward(F::FighterAttrChange, "FighterAttrChange", &C::EntityAttrChanged);
    Forward(F::CreateCba, "CreateCba", &C::CreateCba);
    Forward(F::CbaSyncPos, "CbaSyncPos", &C::CbaSyncPos);
    Forward(F::CbaSyncScale, "CbaSyncScale", &C::CbaSyncScale);
    Forward(F::CbaSyncDir, "CbaSyncDir", &C::CbaSyncDir);
    Forward(F::CbaDestroy, "CbaDestroy", &C::CbaDestroy);
    Forward(F::SpinePlayAnimation, "SpinePlayAnimation", &C::SpinePlayAnimation);
    Forward(F::SpineAddAnimation, "SpineAddAnimation", &C::SpineAddAnimation);
    Forward(F::CreateSummons, "CreateSummons", &C::CreateSummons);
    Forward(F::SummonsDestroy, "SummonsDestroy", &C::SummonsDestroy);
    Forward(F::EntityPauseAnim, "PauseAnim", &C::EntityPauseAnim);
    Forward(F::CreateSummonsEffect, "CreateSummonsEffect", &C::SummonsAddEffect);
}

void BattleFieldPresenter::CreateBullet(EFactionType factionType, uint32_t bulletSrl, int32_t modelId, int32_t skillId,
                                        int32_t skillLevel, engine::Vector2 pos, engine::Vector2 dir, float scale) {
    HOTFIX_HOOK(methods::BattleFieldPresenter::CreateBullet, void, this, factionType, bulletSrl, modelId, skillId,
                skillLevel, pos, dir, scale);
    IEntityCtrlCenter* centre = EntityCtrlCenter();
    if (centre == nullptr) {
        return;
    }
    CSV::CSVAssetConfig::Ptr asset = CSV::CSVAssetConfig::Get(modelId);
    if (asset && asset->iResourceType == static_cast<int32_t>(EAssetResourceType::LineRender)) {
        centre->CreatBullet_LineRender(factionType, bulletSrl, modelId, skillId, skillLevel, pos, scale);
    } else {
        centre->CreateBullet(factionType, bulletSrl, modelId, skillId, skillLevel, pos, dir, scale);
    }
}

void BattleFieldPresenter::CreateMonster(EFactionType factionType, uint32_t monsterSrl, int32_t monsterId,
                                         engine::Vector2 pos, engine::Vector2 dir) {
    HOTFIX_HOOK(methods::BattleFieldPresenter::CreateMonster, void, this, factionType, monsterSrl, monsterId, pos, dir);
    IEntityCtrlCenter* centre = EntityCtrlCenter();
    if (centre == nullptr) {
        return;
    }
    centre->CreateMonster(factionType, monsterSrl, monsterId, pos);
    centre->MonsterSyncDir(monsterSrl, dir);
}

}  // namespace game
