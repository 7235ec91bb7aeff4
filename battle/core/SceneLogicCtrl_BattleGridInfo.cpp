#include <stdexcept>

#include <fmt/format.h>

#include "battle/core/GlobalNumberPair.h"
#include "battle/core/SceneLogicCtrl.h"
#include "platform/engine/math/Mathf.h"
#include "battle/core/BattleCoreMethodNumbers.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

void SceneLogicCtrl::BattleGridInfo::Build(int32_t mapID) {
    HOTFIX_HOOK(methods::SceneLogicCtrl_BattleGridInfo::Build, void, this, mapID);
    engine::Vector2 mainGrid = GlobalNumberPair("MainGridNum");
    s_MaxRowOrigin = engine::Mathf::ToInt32Truncate(mainGrid.y);
    s_MaxColumnOrigin = engine::Mathf::ToInt32Truncate(mainGrid.x);
    s_MaxRowExpand = s_MaxRowOrigin + EXPAND_SLOTS;
    s_MaxColumnExpand = s_MaxColumnOrigin + EXPAND_SLOTS;
    s_MaxIndex = s_MaxRowExpand * s_MaxColumnExpand - 1;

    std::optional<std::vector<float>> size = GetGrideSize(mapID);
    if (size && size->size() >= 4) {
        topLeftPos = {(*size)[0], (*size)[1]};
        gridSizeX = (*size)[2];
        gridSizeY = (*size)[3];
    }
}

engine::Vector2 SceneLogicCtrl::BattleGridInfo::GetPosByIndex(int32_t index) const {
    HOTFIX_HOOK(methods::SceneLogicCtrl_BattleGridInfo::GetPosByIndex, engine::Vector2, const_cast<SceneLogicCtrl::BattleGridInfo*>(this), index);
    // Negative slots are refused too: they lie off the grid, and with a column count of 0
    // (MAX_INDEX -1) the division below would have no divisor.
    if (index > MAX_INDEX || index < 0) {
        throw std::out_of_range(fmt::format("战场Pos Index越界{0}, 最大值为{1}", index, MAX_INDEX));
    }
    int32_t column = index % MAX_COLUMN_EXPAND;
    int32_t row = index / MAX_COLUMN_EXPAND;
    return {topLeftPos.x + gridSizeX * column, topLeftPos.y + gridSizeY * row};
}

}  // namespace game
