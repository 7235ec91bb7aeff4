#pragma once

#include "config/ConfigTable.h"

#include <map>

namespace game::CSV {

#define CSVModelSoundConfig_COLUMNS(C, K) \
    C(i, ModelID)                         \
    C(i, UnlockRoleSoundID)               \
    C(iList, IdleSoundID)                 \
    C(s, BattleStartSoundID)              \
    C(i, PVEStartSoundID)                 \
    C(s, LifeCheckSoundTerm)              \
    C(iList, LifeCheckSoundID)            \
    C(s, HpLessThanSoundID)               \
    C(i, BattleChangeSoundId)             \
    C(iList, BecomeKanBan)                \
    C(iList, BattleEndSoundID)            \
    C(i, ChangeCharacterSoundID)          \
    C(i, ConfirmCharacterSoundID)         \
    C(iList, LoginSoundID)

// The voices of one character model, with its battle-start voices by number.
class CSVModelSoundConfig : public ConfigTable<CSVModelSoundConfig> {
    CSV_TABLE(CSVModelSoundConfig)

public:
    // Built from "BattleStartSoundID" when the row is loaded.
    std::map<int32_t, std::vector<int32_t>> m_BattleStartSoundDict;

private:
    static void CustomProcess(int32_t key, const Ptr& row);
    void ParseBattleStartData();
};

}  // namespace game::CSV
