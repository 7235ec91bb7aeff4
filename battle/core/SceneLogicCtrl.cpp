/*
 * Loads a map's field corners, derives the aircraft area from them and builds the three formation
 * grids. Init must run before any slot lookup, since the lookups go through GridPos, which needs a
 * grid. Dispose drops the grids but keeps the map id, corners and aircraft area readable.
 */
#include "battle/core/SceneLogicCtrl.h"

#include <exception>
#include <string>

#include "battle/core/GlobalNumberPair.h"
#include "battle/core/MapRangeText.h"
#include "battle/core/RequireRow.h"
#include "core/util/Exceptions.h"
#include "platform/engine/Debug.h"
#include "battle/core/BattleCoreMethodNumbers.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

void SceneLogicCtrl::Init(const ISceneMapSource& battleFieldRender) {
    HOTFIX_HOOK(methods::SceneLogicCtrl::Init, void, this, battleFieldRender);
    std::optional<int32_t> mapID = battleFieldRender.SceneMapID();
    m_MapID = mapID.value_or(0);
    // Zeroed first, so that a repeated Init that fails to read its range does not keep the
    // previous map's corners.
    m_BottomLeft = engine::Vector2::zero();
    m_TopRight = engine::Vector2::zero();
    if (mapID) {
        InitMapRange();
    } else {
        engine::Debug::LogError("SceneLogicCtrl: the battle's view has no scene controller, so the map is empty");
    }
    engine::Vector2 share = GlobalNumberPair("CBARangeParam");
    // The area starts at the field's bottom-left corner and takes a share of its size: corners
    // (-10, -5) and (10, 5) with shares 0.5 and 0.8 give 10 by 8 from (-10, -5). It therefore has
    // to follow InitMapRange.
    m_PlaneActivityRange = engine::Rect(m_BottomLeft.x, m_BottomLeft.y, (m_TopRight.x - m_BottomLeft.x) * share.x,
                                        (m_TopRight.y - m_BottomLeft.y) * share.y);
    // Runs without a map too, with id 0, so the grid pointers are set after Init either way.
    InitBattleGrid();
}

void SceneLogicCtrl::InitMapRange() {
    HOTFIX_HOOK(methods::SceneLogicCtrl::InitMapRange, void, this);
    try {
        CSV::CSVMapConfig::Ptr row = RequireRow<CSV::CSVMapConfig>(m_MapID);
        const MapRange range = ParseMapRange(row->sFieldRange, "FieldRange");
        // Reached only once the row is found and its text parsed; a failure before this leaves
        // both corners at zero rather than setting just one.
        m_BottomLeft = range.min;
        m_TopRight = range.max;
    } catch (const std::exception& error) {
        engine::Debug::LogErrorFormat("SceneLogicCtrl: map {0} has no battle field range: {1}", m_MapID, error.what());
    }
}

void SceneLogicCtrl::InitBattleGrid() {
    HOTFIX_HOOK(methods::SceneLogicCtrl::InitBattleGrid, void, this);
    // The grid sizes are shared statics that each construction recomputes, so the three grids use
    // the same column count and highest index.
    m_DefencerGridInfo = std::make_unique<DefenseBattleGridInfo>(m_MapID);
    m_AttackerGridInfo = std::make_unique<AttackBattleGridInfo>(m_MapID);
    m_TeammateGridInfo = std::make_unique<TeamPlayerBattleGridInfo>(m_MapID);
}

engine::Vector2 SceneLogicCtrl::DefenseBattleGridPos(int32_t posIndex) const {
    HOTFIX_HOOK(methods::SceneLogicCtrl::DefenseBattleGridPos, engine::Vector2, const_cast<SceneLogicCtrl*>(this),
                posIndex);
    return GridPos(m_DefencerGridInfo, posIndex);
}

engine::Vector2 SceneLogicCtrl::AttackBattleGridPos(int32_t posIndex) const {
    HOTFIX_HOOK(methods::SceneLogicCtrl::AttackBattleGridPos, engine::Vector2, const_cast<SceneLogicCtrl*>(this),
                posIndex);
    return GridPos(m_AttackerGridInfo, posIndex);
}

engine::Vector2 SceneLogicCtrl::GetTeamPlayerBattleGridPos(int32_t posIndex) const {
    HOTFIX_HOOK(methods::SceneLogicCtrl::GetTeamPlayerBattleGridPos, engine::Vector2, const_cast<SceneLogicCtrl*>(this),
                posIndex);
    return GridPos(m_TeammateGridInfo, posIndex);
}

engine::Vector2 SceneLogicCtrl::GridPos(const std::unique_ptr<BattleGridInfo>& grid, int32_t posIndex) {
    HOTFIX_HOOK(methods::SceneLogicCtrl::GridPos, engine::Vector2, grid, posIndex);
    // Tells a lookup at the wrong time apart from a bad slot, which GetPosByIndex reports itself.
    if (!grid) throw InvalidOperationException("SceneLogicCtrl: no formation grid before Init or after Dispose");
    return grid->GetPosByIndex(posIndex);
}

void SceneLogicCtrl::Dispose() {
    HOTFIX_HOOK(methods::SceneLogicCtrl::Dispose, void, this);
    m_DefencerGridInfo.reset();
    m_AttackerGridInfo.reset();
    m_TeammateGridInfo.reset();
}

}  // namespace game
