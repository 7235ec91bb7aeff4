/*
 * Collects the reward items of the factions at load time and uses them to tell whether a ship is
 * among those rewards. The check joins two tables: item ids come from the rewards here, ship ids
 * from the Parameter cell of the item rows.
 */
#include "config/tables/CSVGalaxyFactionsConfig.h"

#include "config/CellText.h"
#include "config/tables/CSVItemNewConfig.h"
#include "core/util/NumberParse.h"
#include "core/util/StringUtil.h"
#include "config/ConfigMethodNumbers.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game::CSV {

bool CSVGalaxyFactionsConfig::IsLifeShipByShipID(int32_t shipId) {
    HOTFIX_HOOK(methods::CSVGalaxyFactionsConfig::IsLifeShipByShipID, bool, shipId);
    for (const int32_t itemId : mRewardDic.Keys()) {
        const auto item = CSVItemNewConfig::Get(itemId);
        // A reward id without an item row is skipped, and Parameter is parsed for the items up to
        // the first match.
        if (item && ParseInt(Need(item->sParameter, "Parameter")) == shipId) return true;
    }
    return false;
}

void CSVGalaxyFactionsConfig::CustomClear() { mRewardDic.Clear(); }

// "item#count": a later count of the same item replaces the earlier one; parts after the second are ignored.
void CSVGalaxyFactionsConfig::CustomProcess(int32_t, const Ptr& row) {
    const auto parts = Split(Need(row->sReward, "Reward"), '#');
    // "501#3" stores count 3 for item 501; a cell without "#" adds nothing.
    if (parts.size() >= 2) mRewardDic[ParseInt(parts[0])] = ParseInt(parts[1]);
}

CSV_TABLE_BINDING(CSVGalaxyFactionsConfig) {
    cls.StaticFunction<&CSVGalaxyFactionsConfig::IsLifeShipByShipID>("IsLifeShipByShipID");
}

}  // namespace game::CSV
