/*
 * Fills, re-owns and empties a plane's record: Init copies the mecha info, takes over the numbers
 * and draws the use times from a pool.
 */
#include "battle/units/PlaneData.h"

#include "battle/units/PlaneMethodNumbers.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

using Method = methods::PlaneData;

void PlaneData::Init(uint32_t airshipSrl, const game::MechaInfo& machaInfo,
                     std::unique_ptr<game::MechaAttrData> mechaAttrData) {
    HOTFIX_HOOK(Method::Init, void, this, airshipSrl, const_cast<game::MechaInfo*>(&machaInfo), mechaAttrData.get());
    m_OwnerSrl = airshipSrl;
    m_MechaInfo = machaInfo;
    m_MechaAttrData = std::move(mechaAttrData);
    m_PlaneTimeData = TakePooled<game::PlaneTimeData>();
    // Reads the member, since the parameter is null after the move. Without numbers the filling
    // time starts at 0.
    m_PlaneTimeData->Init(m_MechaAttrData ? m_MechaAttrData->FillingTime() : 0);
}

void PlaneData::ResetOwnerSrl(uint32_t airshipSrl) {
    HOTFIX_HOOK(Method::ResetOwnerSrl, void, this, airshipSrl);
    m_OwnerSrl = airshipSrl;
}

void PlaneData::Clear() {
    HOTFIX_HOOK(Method::Clear, void, this);
    m_PlaneTimeData.reset();
    m_MechaAttrData.reset();
}

}  // namespace game
