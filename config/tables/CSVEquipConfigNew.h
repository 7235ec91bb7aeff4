/*
 * Describes the row layout of the equipment table as a macro list and builds a config table on top
 * of it. The list is the one place in this header where columns are declared. The class adds no
 * load hooks, indexes or parsed fields, so cells such as Sell or UnlockWeaponCost stay plain text
 * on the row.
 */
#pragma once

#include "config/ConfigTable.h"

namespace game::CSV {

// An entry pairs a type tag with a column name, and the two joined give the member name: C(i,
// Sort) becomes iSort and C(iList, Charge) becomes iListCharge. Changing a tag or a name therefore
// renames the member and breaks the code that reads it. K is accepted, but no entry here uses it.
#define CSVEquipConfigNew_COLUMNS(C, K) \
    C(i, ID)                            \
    C(i, Name)                          \
    C(i, Text)                          \
    C(i, Sort)                          \
    C(i, Type)                          \
    C(i, UIType)                        \
    C(i, Quality)                       \
    C(i, UseType)                       \
    C(i, BulletType)                    \
    C(f, ViewRange)                     \
    C(f, BarrelLength)                  \
    C(iList, ViewAngle)                 \
    C(iList, ViewanglePrior)            \
    C(i, RotateSpeed)                   \
    C(i, Mod)                           \
    C(i, Skill)                         \
    C(iList, BulletSkill)               \
    C(sList, Develop)                   \
    C(iList, AttrShow)                  \
    C(iList, ForgeAttrShow)             \
    C(s, Icon)                          \
    C(s, TypeIcon)                      \
    C(i, IsReset)                       \
    C(i, IsFusion)                      \
    C(i, BpType)                        \
    C(i, BattlePower)                   \
    C(iList, Label)                     \
    C(i, ForgeId)                       \
    C(i, ForgeNum)                      \
    C(i, Rank)                          \
    C(i, Durable)                       \
    C(i, RepairCost)                    \
    C(f, Size)                          \
    C(i, MechaId)                       \
    C(i, ArmorId)                       \
    C(i, Charging)                      \
    C(s, BulletIcon)                    \
    C(i, SpecialId)                     \
    C(i, LevelGroup)                    \
    C(iList, Charge)                    \
    C(iList, OutSideUnlockCost)         \
    C(iList, UnlockCost)                \
    C(s, UnlockWeaponCost)              \
    C(i, UnlockWeaponLevel)             \
    C(s, Sell)                          \
    C(iList, SuperArm)                  \
    C(s, SuperArmCost)                  \
    C(i, ReformGroup)

// One equipment (a turret weapon).
class CSVEquipConfigNew : public ConfigTable<CSVEquipConfigNew> {
    CSV_TABLE(CSVEquipConfigNew)
};

}  // namespace game::CSV
