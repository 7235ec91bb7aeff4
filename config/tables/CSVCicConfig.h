#pragma once

#include "config/ConfigTable.h"

#include <tuple>

namespace game::CSV {

#define CSVCicConfig_COLUMNS(C, K) \
    C(i, ID)                       \
    C(i, MonitoringEvent)          \
    C(s, EventParam)               \
    C(i, BroadcastIcon)            \
    C(fList, BroadcastIconPos)     \
    C(f, BroadcastIconSize)        \
    C(i, Broadcast)                \
    C(i, BroadcastBackIcon)        \
    C(fList, BroadcastBackIconPos) \
    C(f, BroadcastBackIconSize)    \
    C(i, BroadcastBack)

// One in-battle broadcast (an icon with a text line shown when a watched event happens).
class CSVCicConfig : public ConfigTable<CSVCicConfig> {
    CSV_TABLE(CSVCicConfig)

public:
    // The broadcasts by the event they watch ("MonitoringEvent").
    static inline Dictionary<int32_t, Ptr> m_CicConfigDicType1;      // by plane type group
    static inline Dictionary<int32_t, Ptr> m_CicConfigDicType2;      // by event key
    static inline Ptr m_CicConfigType3;                              // the last one loaded
    static inline Dictionary<int32_t, ListPtr> m_CicConfigDicType4;  // by dungeon

    // The ID of the broadcast filed under that key, or 0.
    static int32_t GetConfigIdByType1(int32_t plantId);
    static int32_t GetConfigIdByType2(int32_t plantId);
    static Ptr GetConfigIdByType3();
    // The dungeon's next distance broadcast beyond `length`, with its distance; (null, 0) when none.
    static std::tuple<Ptr, float> GetConfigIdByType4(int32_t guanQiaId, float length);

private:
    static void CustomClear();
    static void CustomProcess(int32_t key, const Ptr& row);
};

}  // namespace game::CSV
