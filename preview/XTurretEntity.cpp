/*
 * Builds a cannon's view and hangs it on the view of the ship that owns it. Init turns the
 * cannon's world position into an offset in the ship's frame and works out a scale, and the attach
 * and load callbacks then apply these stored values. Both must therefore be ready before the
 * entity is initialised and given its parent.
 */
#include "preview/XTurretEntity.h"

#include <fmt/format.h>

#include "battle/core/BattleUtils.h"
#include "battle/view/EntityAnimCom.h"
#include "core/log/Log.h"
#include "platform/engine/Transform.h"
#include "platform/hotfix/PatchRegistry.h"
#include "preview/BattleManager.h"
#include "preview/PreviewMethodNumbers.h"
#include "preview/XAirShipBase.h"
#include "preview/XAirShipEntity.h"
#include "preview/XFighterEntityCenter.h"
#include "preview/XFighterLogicCenter.h"

namespace game::NerroBattle {

using Method = methods::XTurretEntity;

void XTurretEntity::Init(EFactionType factionType, uint32_t srl, int32_t turretId, int32_t modelId, uint32_t ownerSrl,
                         engine::Vector2 pos) {
    HOTFIX_HOOK(Method::Init, void, this, factionType, srl, turretId, modelId, ownerSrl, pos);
    m_OwnerSrl = ownerSrl;
    m_TurretConfig = CSV::CSVTurretConfig::Get(turretId);
    XFighterEntityCenter* views = BattleManager::RunningEntityCenter();
    EntityBase* owner = nullptr;
    auto* ship =
        views != nullptr && views->GetEntityBySrl(ownerSrl, owner) ? dynamic_cast<XAirShipEntity*>(owner) : nullptr;
    if (ship == nullptr) {
        Log::err(fmt::format("preview turret {0}: ship {1} has no preview ship view", srl, ownerSrl));
        // Leaves before the entity is initialised or attached, with only the owner serial and the
        // turret row set.
        RecycleSelf();
        return;
    }
    const XFighterLogicCenter* fighters = BattleManager::RunningLogicCenter();
    if (const XAirShipBase* logic = fighters != nullptr ? fighters->GetAirShipBySrl(ownerSrl) : nullptr) {
        const engine::Vector2 d = logic->Dir();
        // For a ship at (10, 20) heading (1, 0), a cannon at (12, 17) gets the local position (3,
        // 2). Without ship logic the offset keeps its cleared value and the turret sits on the
        // ship's origin.
        m_LocalPos = BattleUtils::World2LocalPos(pos, logic->Pos(), {d.y, -d.x}, d);
    }
    const int32_t size = ship->AirShipConfig() ? ship->AirShipConfig()->iTunnelModelSize : 0;
    // The size is a percentage, so 80 gives 0.8; a missing row, zero or a negative size gives full
    // scale.
    m_LocalScale = size > 0 ? static_cast<float>(size) * 0.01f : 1.0f;
    InitEnity(factionType, srl, modelId);
    SetParentEntity(ship);
    AddEntityCom<EntityAnimCom>();
}

void XTurretEntity::OnSetParent() {
    HOTFIX_HOOK(Method::OnSetParent, void, this);
    SyncLocalPosition(m_LocalPos);
}

void XTurretEntity::OnLoaded() {
    HOTFIX_HOOK(Method::OnLoaded, void, this);
    CacheTransform()->SetLocalScale({m_LocalScale, m_LocalScale, 1.0f});
}

void XTurretEntity::Clear() {
    HOTFIX_HOOK(Method::Clear, void, this);
    EntityBase::Clear();
    m_TurretConfig.reset();
    m_OwnerSrl = 0;
    // Init does not write the offset when the ship's logic is not found, so a leftover value would
    // misplace the next turret.
    m_LocalPos = {0.0f, 0.0f};
    m_LocalScale = 1.0f;
}

}  // namespace game::NerroBattle
