#include <cstdint>
#include <limits>
#include <stdexcept>

#include <fmt/format.h>

#include "battle/core/GlobalNumberPair.h"
#include "battle/core/SceneLogicCtrl.h"
#include "platform/engine/Debug.h"
#include "platform/engine/math/Mathf.h"
#include "battle/core/BattleCoreMethodNumbers.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

void SceneLogicCtrl::BattleGridInfo::Build(int32_t mapID) {
    HOTFIX_HOOK(methods::SceneLogicCtrl_BattleGridInfo::Build, void, this, mapID);
    engine::Vector2 mainGrid = GlobalNumberPair("MainGridNum");
    int32_t rows = engine::Mathf::ToInt32Truncate(mainGrid.y);
    int32_t columns = engine::Mathf::ToInt32Truncate(mainGrid.x);
    // The expanded grid's last index must be a 32-bit number; a larger grid is read as
    // none at all, as a missing value is.
    const int64_t lastIndex = (int64_t{rows} + EXPAND_SLOTS) * (int64_t{columns} + EXPAND_SLOTS) - 1;
    if (lastIndex > std::numeric_limits<int32_t>::max() || lastIndex < std::numeric_limits<int32_t>::min()) {
        engine::Debug::LogErrorFormat(
            "global parameter \"MainGridNum\" {0};{1} has more slots than a grid index can count; 0;0 is used",
            mainGrid.x, mainGrid.y);
        rows = 0;
        columns = 0;
    }
    s_MaxRowOrigin = rows;
    s_MaxColumnOrigin = columns;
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
    HOTFIX_HOOK(methods::SceneLogicCtrl_BattleGridInfo::GetPosByIndex, engine::Vector2,
                const_cast<SceneLogicCtrl::BattleGridInfo*>(this), index);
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
