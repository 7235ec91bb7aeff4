/*
 * Loads the galaxies, keeps a second list of those open for route finding and passes galaxy levels
 * on to constellations. Ports are attached to the loaded rows one by one through AddPort, so a
 * galaxy's row must exist before its ports can be added.
 */
#include "config/tables/CSVGalaxyConfig.h"

#include "config/tables/CSVConstellationConfig.h"
#include "config/tables/CSVGalaxyPortConfig.h"
#include "core/util/Exceptions.h"
#include "config/ConfigMethodNumbers.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game::CSV {
namespace {

// Lua reads the ports as it would another vector, but assigning to an index throws.
struct PortListOps : lua::detail::VectorOps<CSVGalaxyConfig::PortList> {
    static int NewIndex(lua_State*) { throw InvalidOperationException("Collection is read-only."); }
};

}  // namespace

const CSVGalaxyConfig::List& CSVGalaxyConfig::GetCanFindPathGalaxyCfgList() { return FindPathGalaxyList; }

void CSVGalaxyConfig::AddPort(std::shared_ptr<CSVGalaxyPortConfig> port) {
    HOTFIX_HOOK(methods::CSVGalaxyConfig::AddPort, void, this, port);
    ports_list.push_back(std::move(port));
}

void CSVGalaxyConfig::CustomClear() {
    DataList.clear();
    FindPathGalaxyList.clear();
}

void CSVGalaxyConfig::CustomProcess(int32_t, const Ptr& row) {
    DataList.push_back(row);
    if (row->iIsOpne == 1) FindPathGalaxyList.push_back(row);
    // Belong 4 with Level 7 calls SetLv(4, 7); a Belong of 0 or less reports to no constellation.
    if (row->iBelong > 0) CSVConstellationConfig::SetLv(row->iBelong, row->iLevel);
}

void CSVGalaxyConfig::ClearPorts() {
    HOTFIX_HOOK(methods::CSVGalaxyConfig::ClearPorts, void);
    // The rows stay and only their lists are emptied, so a reference obtained from Ports() remains
    // valid.
    for (auto& entry : m_ConfigDic) entry.second->ports_list.clear();
}

CSV_TABLE_BINDING(CSVGalaxyConfig) {
    lua::detail::EnsureViewClass<CSVGalaxyConfig::PortList, PortListOps>(state.L(), "ReadOnlyList");
    cls.StaticFunction<&CSVGalaxyConfig::GetCanFindPathGalaxyCfgList>("GetCanFindPathGalaxyCfgList")
        .Method<&CSVGalaxyConfig::AddPort>("AddPort")
        .Property("Ports", &CSVGalaxyConfig::Ports);
}

}  // namespace game::CSV
