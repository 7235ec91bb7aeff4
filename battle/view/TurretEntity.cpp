/*
 * Binds a turret's view to its ship's entity. Init looks the ship up by serial, works out the
 * turret's scale and its offset in the ship's frame, and only then sets the entity up and attaches
 * it. OnSetParent and OnLoaded merely apply the stored offset and scale, so both must be in place
 * before InitEnity and SetParentEntity.
 */
#include "battle/view/TurretEntity.h"

#include <fmt/format.h>

#include "battle/core/AirShipBattleMgr.h"
#include "battle/core/FighterLogicColletion.h"
#include "battle/core/IAirShipFighter.h"
#include "battle/view/AirShipEntity.h"
#include "battle/view/BattleViewMethodNumbers.h"
#include "battle/view/EntityAnimCom.h"
#include "battle/view/EntityCtrlCenter.h"
#include "battle/view/IBattleViewCentres.h"
#include "core/log/Log.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

using Method = methods::TurretEntity;

void TurretEntity::Init(EFactionType factionType, uint32_t turretEntitySrl, int32_t turretId, int32_t modelID,
                        uint32_t ownerSrl, float x, float y) {
    HOTFIX_HOOK(Method::Init, void, this, factionType, turretEntitySrl, turretId, modelID, ownerSrl, x, y);
    m_OwnerSrl = ownerSrl;
    m_TurretConfig = CSV::CSVTurretConfig::Get(turretId);
    IBattleViewCentres* view = IBattleViewCentres::Current();
    EntityCtrlCenter* entities = view != nullptr ? view->GetEntityCtrlCenter() : nullptr;
    EntityBase* owner = nullptr;
    if (entities == nullptr || !entities->GetEntityBySrl(ownerSrl, owner, false)) {
        Log::err(fmt::format("初始化炮台实体的时候找不到，其对应的飞船，Cannot find entity with id {0}", ownerSrl));
        // Recycled before InitEnity, so the turret gets no serial, model or parent from this call.
        RecycleSelf();
        return;
    }
    auto* ship = dynamic_cast<AirShipEntity*>(owner);
    if (ship == nullptr) {
        // A turret needs a ship's frame: on anything else it is dropped like a missing ship.
        Log::err("类型转化错误！！！");
        RecycleSelf();
        return;
    }
    const int32_t size = ship->AirShipConfig() ? ship->AirShipConfig()->iTunnelModelSize : 0;
    // The row holds the size in hundredths: 80 gives a scale of 0.8. A missing row, a zero or a
    // negative size falls back to full size, 1.
    m_LocalScale = size > 0 ? static_cast<float>(size) * 0.01f : 1.0f;
    GetLocalPosition(ship, x, y);
    InitEnity(factionType, turretEntitySrl, modelID);
    SetParentEntity(ship);
    AddEntityCom<EntityAnimCom>();
}

void TurretEntity::GetLocalPosition(EntityBase* parentShipEntity, float x, float y) {
    HOTFIX_HOOK(Method::GetLocalPosition, void, this, parentShipEntity, x, y);
    FighterLogicColletion* fighters = AirShipBattleMgr::Instance().GetFighterLogicCollection();
    IAirShipFighter* ship = fighters != nullptr ? fighters->GetAirShipBySrl(parentShipEntity->Srl()) : nullptr;
    if (ship == nullptr) {
        Log::err(fmt::format("TurretEntity: ship {0} has no fighter; the turret sits on its centre",
                             parentShipEntity->Srl()));
        m_LocalPos = {0.0f, 0.0f};
        return;
    }
    const engine::Vector2 p = ship->Pos();
    const engine::Vector2 d = ship->Dir();
    const engine::Vector2 offset{x - p.x, y - p.y};
    // Projects the offset on the ship's right (d.y, -d.x) and on its heading d, which keeps
    // lengths only if d has length 1. A ship at (10, 5) heading (1, 0) sees a turret at (13, 6) as
    // (-1, 3): one to the left, three ahead.
    m_LocalPos = {offset.x * d.y + offset.y * -d.x, offset.x * d.x + offset.y * d.y};
}

void TurretEntity::OnSetParent() {
    HOTFIX_HOOK(Method::OnSetParent, void, this);
    SyncLocalPosition(m_LocalPos);
}

void TurretEntity::OnLoaded() {
    HOTFIX_HOOK(Method::OnLoaded, void, this);
    CacheTransform()->SetLocalScale({m_LocalScale, m_LocalScale, 1.0f});
}

void TurretEntity::Clear() {
    HOTFIX_HOOK(Method::Clear, void, this);
    EntityBase::Clear();
    m_TurretConfig.reset();
    m_OwnerSrl = 0;
    m_LocalScale = 1.0f;
    m_LocalPos = {0.0f, 0.0f};
}

}  // namespace game
