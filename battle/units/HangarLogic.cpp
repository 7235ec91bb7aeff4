/*
 * Turns a hangar row's offsets into map points around the ship and searches a sector from the
 * start point for enemies. Init loads the row and computes the points; later moves of the ship
 * recompute them through OnAirShipPosDirChanged. CheckEnemyInView reads InitPos and InitDir as
 * they were last computed, so a move has to be reported before the view is asked.
 */
#include "battle/units/HangarLogic.h"

#include <fmt/format.h>

#include "battle/core/AirShipBattleMgr.h"
#include "battle/core/FighterLogicColletion.h"
#include "battle/core/RelationManager.h"
#include "battle/core/Sector.h"
#include "battle/units/PlaneMethodNumbers.h"
#include "battle/core/VectorRotate.h"
#include "core/log/Log.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

namespace {

using Method = methods::HangarLogic;

// The offset of a two-number list; a missing number reads as 0.
engine::Vector2 OffsetOf(const std::optional<std::vector<float>>& list) {
    if (!list) return engine::Vector2::zero();
    return {list->size() > 0 ? (*list)[0] : 0.0f, list->size() > 1 ? (*list)[1] : 0.0f};
}

// The list's entry, 0 when it is missing.
int32_t EntryOr0(const std::optional<std::vector<int32_t>>& list, std::size_t index) {
    return list && index < list->size() ? (*list)[index] : 0;
}

// Compares the squared distance, which needs no root: 1e-10 stands for a distance of 0.00001, so
// smaller moves count as standing still.
bool Same(engine::Vector2 a, engine::Vector2 b) { return (a - b).sqrMagnitude() < 1e-10f; }

}  // namespace

HangarLogic::HangarLogic() : m_TargetFighterTypes{EFighterType::Monster, EFighterType::AirShip, EFighterType::Mecha} {}

void HangarLogic::Init(int32_t hangarId, EFactionType factionType, engine::Vector2 airShipPos,
                       engine::Vector2 airShipDir) {
    HOTFIX_HOOK(Method::Init, void, this, hangarId, factionType, airShipPos, airShipDir);
    HangarId = hangarId;
    m_FactionType = factionType;
    m_Config = CSV::CSVHangarConfig::Get(hangarId);
    if (!m_Config) {
        Log::err(fmt::format("CSVHangarConfig has no row {0}", hangarId));
    }
    // Called directly and not through OnAirShipPosDirChanged: a reused hangar may still remember
    // the same ship position from its former row, and the comparison there would then keep the old
    // points.
    CalPoints(airShipPos, airShipDir);
}

void HangarLogic::OnAirShipPosDirChanged(engine::Vector2 airShipPos, engine::Vector2 airShipDir) {
    HOTFIX_HOOK(Method::OnAirShipPosDirChanged, void, this, airShipPos, airShipDir);
    if (Same(airShipPos, m_AirShipPos) && Same(airShipDir, m_AirShipDir)) {
        return;
    }
    CalPoints(airShipPos, airShipDir);
}

void HangarLogic::CalPoints(engine::Vector2 airShipPos, engine::Vector2 airShipDir) {
    HOTFIX_HOOK(Method::CalPoints, void, this, airShipPos, airShipDir);
    // Remembered for the comparison in OnAirShipPosDirChanged, so this has to be updated with each
    // new set of points.
    m_AirShipPos = airShipPos;
    m_AirShipDir = airShipDir;
    const CSV::CSVHangarConfig* row = m_Config.get();
    // Offsets are relative to the ship's facing and are turned with it before the ship's position
    // is added. Without a row the offset is zero and the point falls on the ship itself.
    InitPos = airShipPos + RotateFromUp(airShipDir, row ? OffsetOf(row->fListPos) : engine::Vector2::zero());
    InitDir = RotateByDegrees(airShipDir, static_cast<float>(row ? row->iInitialAngle : 0));
    AppearPos = airShipPos + RotateFromUp(airShipDir, row ? OffsetOf(row->fListAppearPos) : engine::Vector2::zero());
    TakeOffPos = airShipPos + RotateFromUp(airShipDir, row ? OffsetOf(row->fListTakeOffPos) : engine::Vector2::zero());
    ReturnPos = airShipPos + RotateFromUp(airShipDir, row ? OffsetOf(row->fListReturnPos) : engine::Vector2::zero());
}

bool HangarLogic::CheckEnemyInView() const {
    HOTFIX_HOOK(Method::CheckEnemyInView, bool, const_cast<HangarLogic*>(this));
    FighterLogicColletion* registry = AirShipBattleMgr::Instance().GetFighterLogicCollection();
    // Without a running battle or a hangar row there is nothing to search, so the hangar reports
    // no enemy and does not launch.
    if (registry == nullptr || !m_Config) {
        return false;
    }
    const EFactionType enemy = RelationManager::CalFaction(m_FactionType, ERelationType::Enemy);
    // The sector starts at the hangar and not at the ship's centre, and looks along InitDir, the
    // ship's facing turned by iInitialAngle degrees. A missing view angle reads as 0.
    const Sector sector(InitPos, InitDir, static_cast<float>(m_Config->iViewRange),
                        static_cast<float>(EntryOr0(m_Config->iListViewAngle, 0)),
                        static_cast<float>(EntryOr0(m_Config->iListViewAngle, 1)));
    return registry->IsHasFighterInSectorByType(sector, enemy, m_TargetFighterTypes);
}

void HangarLogic::Clear() {
    HOTFIX_HOOK(Method::Clear, void, this);
    // Only the row is let go; the points keep their old values until the next Init computes them
    // again.
    m_Config = nullptr;
}

}  // namespace game
