/*
 * Declares the cultivation step rows and an index that finds the steps of one group in order. The
 * static hooks CustomClear and CustomProcess maintain m_GroupConfigsDict as the table loads, and
 * GetConfigsByGroup hands out its maps. The index is static, so all callers share it, and it holds
 * nothing until rows have been processed.
 */
#pragma once

#include "config/ConfigTable.h"

#include <map>

namespace game::CSV {

// Group and Order together must be unique across the rows, while the same Order may occur in
// different groups. The index reads them as iGroup and iOrder, so renaming either column means
// changing AddGroupConfigsDict too.
#define CSVEquipCultivateConfig_COLUMNS(C, K) \
    C(i, ID)                                  \
    C(i, Group)                               \
    C(i, Order)                               \
    C(i, Name)                                \
    C(i, CardId)                              \
    C(i, Hp_Max)                              \
    C(i, Shield_Max)                          \
    C(i, AntiCannonDeepen_Abl)                \
    C(i, AntiLaserDeepen_Abl)                 \
    C(i, AntiExplosiveDeepen_Abl)             \
    C(i, AntiAcidDeepen_Abl)                  \
    C(i, Sort)                                \
    C(i, AttrType)                            \
    C(i, ChangeMode)                          \
    C(s, ShowText)                            \
    C(iList, EquipAttackPower)                \
    C(iList, EquipDefensePower)               \
    C(iList, EquipSpecialPower)               \
    C(i, CardNum)                             \
    C(i, UnlockLevelPlus)                     \
    C(i, CostItem)                            \
    C(i, InitialCost)                         \
    C(i, StepPitch)                           \
    C(i, OutsideCost)                         \
    C(i, InsideCost)                          \
    C(i, EquipPower1)                         \
    C(i, EquipPower2)                         \
    C(i, EquipPower3)                         \
    C(i, EquipPower4)                         \
    C(i, EquipPower5)                         \
    C(i, EquipPower6)                         \
    C(i, EquipPower7)                         \
    C(i, EquipPowerExtraHP)                   \
    C(i, EquipPowerExtraShield)               \
    C(i, EquipPowerHPRecover)                 \
    C(i, EquipPowerShieldRecover)

// One cultivation step of an equipment.
class CSVEquipCultivateConfig : public ConfigTable<CSVEquipCultivateConfig> {
    CSV_TABLE(CSVEquipCultivateConfig)

public:
    // Order to row, ascending by Order.
    using OrderedList = std::shared_ptr<std::map<int32_t, Ptr>>;

    // The stored steps of the group; null, with an error line, when the group has none.
    static OrderedList GetConfigsByGroup(int32_t groupId);

private:
    // Drops the index's own references; a list that a caller still holds lives on through its
    // shared pointer.
    static void CustomClear();
    // The key is ignored, since the index is built from the row's own columns.
    static void CustomProcess(int32_t key, const Ptr& row);
    // Throws ArgumentException when the group already has a step with this Order.
    static void AddGroupConfigsDict(const Ptr& row);

    // Group to its steps. An entry is made when the group's first row arrives, so groups without
    // rows have none.
    static inline Dictionary<int32_t, OrderedList> m_GroupConfigsDict;
};

}  // namespace game::CSV
