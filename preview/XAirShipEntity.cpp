/*
 * Sets up a preview ship's view in a fixed order: the design row is read first because it can
 * supply the model, then the entity is created, and the animation component is added before the
 * idle animation is played on it.
 */
#include "preview/XAirShipEntity.h"

#include <fmt/format.h>

#include "battle/view/EntityAnimCom.h"
#include "battle/view/EntityAnims.h"
#include "core/log/Log.h"
#include "platform/hotfix/PatchRegistry.h"
#include "preview/PreviewMethodNumbers.h"

namespace game::NerroBattle {

using Method = methods::XAirShipEntity;

void XAirShipEntity::Init(EFactionType factionType, uint32_t srl, int32_t airShipId, int32_t skinModeId) {
    HOTFIX_HOOK(Method::Init, void, this, factionType, srl, airShipId, skinModeId);
    m_AirShipConfig = CSV::CSVAirShipConfig::Get(airShipId);
    if (!m_AirShipConfig) {
        Log::err(fmt::format("CSVAirShipConfig has no row {0}: preview ship {1} has no model", airShipId, srl));
    }
    // A skin of 702 gives model 702 even without a design row; a skin of 0 with iShipMode 501
    // gives 501, and with no row gives 0.
    const int32_t assetId = skinModeId != 0 ? skinModeId : (m_AirShipConfig ? m_AirShipConfig->iShipMode : 0);
    InitEnity(factionType, srl, assetId);
    AddEntityCom<EntityAnimCom>();
    if (m_AirShipConfig) PlayIdleAnim(this, m_AirShipConfig->sAnim_Idle.value_or(""));
}

void XAirShipEntity::Clear() {
    HOTFIX_HOOK(Method::Clear, void, this);
    EntityBase::Clear();
    m_AirShipConfig.reset();
}

}  // namespace game::NerroBattle
