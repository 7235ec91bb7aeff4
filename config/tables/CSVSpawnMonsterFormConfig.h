#pragma once

#include "config/ConfigTable.h"

namespace game::CSV {

#define CSVSpawnMonsterFormConfig_COLUMNS(C, K) \
    C(i, Id)                                    \
    C(i, MonFormId)                             \
    C(s, MonAppearanceAxis)                     \
    C(s, MonAppearanceAxisY)                    \
    C(i, MonBirthDirection)                     \
    C(i, MonTowardBool)                         \
    C(i, MoveType)                              \
    C(s, MoveParam)                             \
    C(i, MonAppearanceTime)                     \
    C(i, IsBoom)                                \
    C(iList, BoomType)

// One slot of a formation, also listed by its formation.
class CSVSpawnMonsterFormConfig : public ConfigTable<CSVSpawnMonsterFormConfig> {
    CSV_TABLE(CSVSpawnMonsterFormConfig)

public:
    // The slots of the formation, in load order; KeyNotFoundException for a formation of no slot.
    static ListPtr GetFormList(int32_t formID);

private:
    static void CustomClear();
    static void CustomProcess(int32_t key, const Ptr& row);

    static inline Dictionary<int32_t, ListPtr> m_FormDic;
};

}  // namespace game::CSV
