/*
 * Groups the cultivation steps by Group and sorts them by Order while the table loads.
 * CustomProcess feeds the rows into the index, GetConfigsByGroup reads it for C++ and Lua, and
 * CustomClear empties it.
 */
#include "config/tables/CSVEquipCultivateConfig.h"

#include "platform/engine/Debug.h"
#include "config/ConfigMethodNumbers.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game::CSV {

CSVEquipCultivateConfig::OrderedList CSVEquipCultivateConfig::GetConfigsByGroup(int32_t groupId) {
    HOTFIX_HOOK(methods::CSVEquipCultivateConfig::GetConfigsByGroup, CSVEquipCultivateConfig::OrderedList, groupId);
    // The caller shares the stored map, so a change made through the result is seen by later
    // callers too.
    if (const OrderedList* steps = m_GroupConfigsDict.Find(groupId)) return *steps;
    engine::Debug::LogErrorFormat("当前GroupID没有找到对应的数据!!  groupId  {0}", groupId);
    return nullptr;
}

void CSVEquipCultivateConfig::CustomClear() { m_GroupConfigsDict.Clear(); }

void CSVEquipCultivateConfig::CustomProcess(int32_t, const Ptr& row) { AddGroupConfigsDict(row); }

void CSVEquipCultivateConfig::AddGroupConfigsDict(const Ptr& row) {
    HOTFIX_HOOK(methods::CSVEquipCultivateConfig::AddGroupConfigsDict, void, row);
    auto& steps = m_GroupConfigsDict[row->iGroup];
    // A group met for the first time has a null pointer here and needs its map before the insert.
    if (!steps) steps = std::make_shared<std::map<int32_t, Ptr>>();
    // emplace keeps the first row: a second row with Group 5 and Order 2 throws instead of
    // replacing it.
    if (!steps->emplace(row->iOrder, row).second)
        throw ArgumentException("An item with the same key has already been added. Key: " +
                                std::to_string(row->iOrder));
}

CSV_TABLE_BINDING(CSVEquipCultivateConfig) {
    using Steps = CSVEquipCultivateConfig::OrderedList::element_type;
    // Lua needs a class for the map type that GetConfigsByGroup returns.
    lua::detail::EnsureViewClass<Steps, lua::detail::MapOps<Steps>>(state.L(), "Dictionary");
    cls.StaticFunction<&CSVEquipCultivateConfig::GetConfigsByGroup>("GetConfigsByGroup");
}

}  // namespace game::CSV
