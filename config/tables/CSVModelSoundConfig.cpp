/*
 * Turns the battle-start cell of each loaded row into a map from number to voice ids.
 * CustomProcess hands the row to ParseBattleStartData, and the binding exposes the finished map as
 * a field.
 */
#include "config/tables/CSVModelSoundConfig.h"

#include "config/CellText.h"
#include "core/util/NumberParse.h"
#include "core/util/StringUtil.h"
#include "config/ConfigMethodNumbers.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game::CSV {

void CSVModelSoundConfig::CustomProcess(int32_t, const Ptr& row) { row->ParseBattleStartData(); }

// Entries "number#voice&voice;...": a bad number counts 0, a bad voice stops the load.
void CSVModelSoundConfig::ParseBattleStartData() {
    HOTFIX_HOOK(methods::CSVModelSoundConfig::ParseBattleStartData, void, this);
    // A null or empty cell leaves the map empty.
    if (!sBattleStartSoundID || sBattleStartSoundID->empty()) return;
    for (const std::string& entry : Split(*sBattleStartSoundID, ';')) {
        const auto parts = Split(entry, '#');
        int32_t number = 0;
        // The entry "2#101&102" gives number 2 with voices 101 and 102.
        TryParseInt(parts[0], number);
        std::vector<int32_t> voices;
        for (const std::string& piece : Split(PartAt(parts, 1, entry), '&')) voices.push_back(ParseInt(piece));
        // Two unreadable numbers both become 0, so the second one throws here; so would parsing
        // the same row twice, since the map is not cleared first.
        if (!m_BattleStartSoundDict.emplace(number, std::move(voices)).second)
            throw ArgumentException("An item with the same key has already been added. Key: " + std::to_string(number));
    }
}

CSV_TABLE_BINDING(CSVModelSoundConfig) {
    cls.Field("m_BattleStartSoundDict", &CSVModelSoundConfig::m_BattleStartSoundDict);
}

}  // namespace game::CSV
