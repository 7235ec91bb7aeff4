/*
 * Builds two kinds of battle views from table rows. A missing row is logged and replaced by
 * defaults such as model 0 and scale 1, so the set-up still runs to its end. Both Init methods
 * look up their rows first, then call InitEnity with the model, then place the entity and add its
 * components.
 */
#include "battle/view/CbaEntity.h"

#include <cmath>

#include <fmt/format.h>

#include "battle/view/BattleViewMethodNumbers.h"
#include "battle/view/TableLists.h"
#include "battle/view/EntityAnimCom.h"
#include "battle/view/EntityAttrCom.h"
#include "battle/view/EntityRedBoxCom.h"
#include "config/tables/CSVGravitySummons.h"
#include "core/log/Log.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {
namespace {

constexpr float kDeg2Rad = 0.017453292f;

}  // namespace

void CbaEntity::Init(EFactionType factionType, uint32_t entitySrl, uint32_t ownerSrl, int32_t cbaId, int32_t hangarId,
                     int32_t cdTimerSrl) {
    HOTFIX_HOOK(methods::CbaEntity::Init, void, this, factionType, entitySrl, ownerSrl, cbaId, hangarId, cdTimerSrl);
    m_OwnerSrl = ownerSrl;
    m_MechaConfig = CSV::CSVMechaConfig::Get(cbaId);
    m_hangarConfig = CSV::CSVHangarConfig::Get(hangarId);
    if (!m_MechaConfig || !m_hangarConfig) {
        Log::err(fmt::format("CbaEntity {0}: MechaConfig {1} or HangarConfig {2} 不存在", entitySrl, cbaId, hangarId));
    }
    // The first two entries of the hangar's position list are x and y; without a hangar row the
    // entity starts at (0, 0).
    m_initPos = m_hangarConfig
                    ? engine::Vector2{ListItem(m_hangarConfig->fListPos, 0), ListItem(m_hangarConfig->fListPos, 1)}
                    : engine::Vector2{0.0f, 0.0f};
    const int32_t type = m_MechaConfig ? m_MechaConfig->iType : 0;
    if (type == 2) {
        m_initDir = {0.0f, 1.0f};
    } else if (type == 1) {
        // Turns the up direction counter-clockwise by the hangar's angle in degrees: 0 gives (0,
        // 1) and 90 gives (-1, 0). Types other than 1 and 2 leave m_initDir as it was.
        const float a = static_cast<float>(m_hangarConfig ? m_hangarConfig->iInitialAngle : 0) * kDeg2Rad;
        m_initDir = {-static_cast<float>(std::sin(static_cast<double>(a))),
                     static_cast<float>(std::cos(static_cast<double>(a)))};
    }
    InitEnity(factionType, entitySrl, m_MechaConfig ? m_MechaConfig->iModelId : 0);
    const float zoom = m_MechaConfig ? m_MechaConfig->fInitialZoom : 1.0f;
    SyncLocalScale(zoom, zoom, zoom);
    SyncPosition(m_initPos);
    // The rotation that takes up to m_initDir, so (0, 1) leaves the model unturned.
    SyncRotation(engine::Quaternion::FromToRotation(engine::Vector3::up(), {m_initDir.x, m_initDir.y, 0.0f}));
    AddEntityCom<EntityAnimCom>();
    AddEntityCom<EntityRedBoxCom>();
    AddEntityCom<EntityAttrCom>();
}

void SummonEntity::Init(uint32_t summonSrl, int32_t summonsType, int32_t configID, float x, float y) {
    HOTFIX_HOOK(methods::SummonEntity::Init, void, this, summonSrl, summonsType, configID, x, y);
    m_SummonsType = summonsType;
    m_GravitySummonsConfig = CSV::CSVGravitySummons::Get(configID);
    if (!m_GravitySummonsConfig) {
        Log::err(fmt::format("GravitySummons {0} 不存在", configID));
    }
    // The side is fixed to Defense here, as the caller passes no faction.
    InitEnity(EFactionType::Defense, summonSrl, m_GravitySummonsConfig ? m_GravitySummonsConfig->iSustainEffect : 0);
    SyncPosition(x, y);
    AddEntityCom<EntityAnimCom>();
}

}  // namespace game
