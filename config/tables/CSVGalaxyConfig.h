#pragma once

#include "config/ConfigTable.h"

namespace game::CSV {

class CSVGalaxyPortConfig;

#define CSVGalaxyConfig_COLUMNS(C, K) \
    C(i, GalaxyID)                    \
    C(i, Name)                        \
    C(i, Dec)                         \
    C(i, Belong)                      \
    C(i, Type)                        \
    C(i, Level)                       \
    C(s, IconPath)                    \
    C(f, IconSize)                    \
    C(fList, Coordinate)              \
    C(iList, ConnectedGalaxy)         \
    C(iList, lineID)                  \
    C(iList, StargateID)              \
    C(s, BirthLocation)               \
    C(iList, Resources)               \
    C(f, MinMap)                      \
    C(f, MinMap2)                     \
    C(i, IsOpne)                      \
    C(i, BgmID)                       \
    C(i, MapID)                       \
    C(iList, Staticid)                \
    C(iList, MineID)                  \
    C(i, Random)                      \
    C(i, StarCycle)                   \
    C(iList, Star)                    \
    C(i, TransmitEffectID)            \
    C(i, MaxGuidePort)                \
    C(i, MaxRolePort)                 \
    C(i, MaxCampPort)                 \
    C(i, SafeType)                    \
    C(i, SecureText)                  \
    C(i, SafeParameter)               \
    C(iList, NpcID)                   \
    C(i, NpcRefresh)                  \
    C(iList, PlanetID)                \
    C(f, BuffProbability)             \
    C(i, BuffGroup)                   \
    C(i, BuffID)                      \
    C(f, RloePortBonus)               \
    C(s, StarGateIcon)                \
    C(s, StarGatePrefab)

// One galaxy (star system).
class CSVGalaxyConfig : public ConfigTable<CSVGalaxyConfig> {
    CSV_TABLE(CSVGalaxyConfig)

public:
    // The star ports of one galaxy: scripts read it and cannot change it.
    class PortList : public std::vector<std::shared_ptr<CSVGalaxyPortConfig>> {};

    // The galaxies open for route finding (IsOpne exactly 1) in load order: the list itself.
    static const List& GetCanFindPathGalaxyCfgList();

    void AddPort(std::shared_ptr<CSVGalaxyPortConfig> port);
    // The ports of this galaxy in the order the port table was loaded.
    const PortList& Ports() const { return ports_list; }

private:
    friend class CSVGalaxyPortConfig;

    static void CustomClear();
    static void CustomProcess(int32_t key, const Ptr& row);
    // Drops every galaxy's ports, before the port table loads again.
    static void ClearPorts();

    static inline List FindPathGalaxyList;
    PortList ports_list;
};

}  // namespace game::CSV
