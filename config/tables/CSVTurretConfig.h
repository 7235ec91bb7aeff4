#pragma once

#include "config/ConfigTable.h"

namespace game::CSV {

#define CSVTurretConfig_COLUMNS(C, K) \
    C(i, Id)                          \
    C(i, BigType)                     \
    C(i, UseType)                     \
    C(i, Fixed)                       \
    C(i, Type)                        \
    C(i, ModelId)                     \
    C(i, ShipId)                      \
    C(i, BatteryGroup)                \
    C(s, UIPos)                       \
    C(f, UISize)                      \
    C(i, UnlockWeaponLevel)           \
    C(i, Sort)                        \
    C(i, TunnelPosName)               \
    C(i, PosName)                     \
    C(fList, Pos)                     \
    C(i, InitialAngle)                \
    C(i, UnlockCard)                  \
    C(i, SubShipPos)                  \
    C(i, TypeId)                      \
    C(i, LevelGroup)                  \
    C(i, GroupName)                   \
    C(f, BarrelLength)                \
    C(iList, ViewAngle)               \
    C(iList, ViewanglePrior)          \
    C(f, ViewRange)                   \
    C(i, RotateSpeed)                 \
    C(sList, OutSideUnlockCost)       \
    C(i, Hp)                          \
    C(i, RepairCost)                  \
    C(i, Shape)                       \
    C(fList, ShapeParam)              \
    C(f, Power)

// One turret of a ship, indexed by ship and by battery group.
class CSVTurretConfig : public ConfigTable<CSVTurretConfig> {
    CSV_TABLE(CSVTurretConfig)

public:
    // The greatest battery group of the ship's turrets; 0 without turrets, never below 0.
    static int32_t GetAirShipTurretMaxGroup(int32_t airShipId);
    // The index's own list of that ship and group, in load order; logged and null when absent.
    static ListPtr GetTurretConfigsByGroupId(int32_t airShipId, int32_t groupId);

private:
    static void CustomClear();
    static void CustomProcess(int32_t key, const Ptr& row);
    static void AddAirShipTurretDict(const Ptr& row);
    static void AddGroupTurretDict(const Ptr& row);

    static inline Dictionary<int32_t, ListPtr> m_AirShipTurretDict;
    static inline Dictionary<int32_t, Dictionary<int32_t, ListPtr>> m_GroupTurretDict;
};

}  // namespace game::CSV
