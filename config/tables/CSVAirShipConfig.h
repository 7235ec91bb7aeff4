/*
 * Declares the ship table as a column list, a row class built on that list and four derived values
 * kept beside the raw columns. CustomProcess receives a row and runs Parse on it, and the public
 * getters then return what Parse stored. The getters do no parsing themselves, so before Parse has
 * run they return 0.
 */
#pragma once

#include "config/ConfigTable.h"

namespace game::CSV {

// An entry gives a cell kind and a column name, and the two together form the member that code
// reads: C(i, Fuel) is read as iFuel and C(s, LogicSize) as sLogicSize. Changing the spelling or
// kind of a column therefore renames its member. This list uses C for all its entries and leaves K
// unused. The backslashes join the lines into one, so a line comment placed between the entries
// would swallow the rest of the list.
#define CSVAirShipConfig_COLUMNS(C, K) \
    C(i, Id)                           \
    C(i, Sort)                         \
    C(i, Name)                         \
    C(i, Dec)                          \
    C(i, Sketch)                       \
    C(s, IconPath)                     \
    C(s, ShipShadowIcon)               \
    C(s, TeamIconPath)                 \
    C(s, BattleShadow1)                \
    C(s, BattleShadow2)                \
    C(s, IllustratedShadow)            \
    C(i, ShipMode)                     \
    C(i, ModeEffect)                   \
    C(fList, EffectOffset)             \
    C(i, UIShipMode)                   \
    C(s, LogicSize)                    \
    C(f, HpBarAxisY)                   \
    C(f, ShopUIModeSize)               \
    C(f, UIModeSize)                   \
    C(f, ArenaUIModeSize)              \
    C(i, TunnelModelSize)              \
    C(i, TrialCameraSize)              \
    C(fList, ShipCoordinate)           \
    C(i, ShipType)                     \
    C(i, Scale)                        \
    C(i, Force)                        \
    C(sList, Subship)                  \
    C(i, Shape)                        \
    C(fList, ShapeParam)               \
    C(iList, TowerId)                  \
    C(iList, HangarId)                 \
    C(iList, InitialValue)             \
    C(iList, AttrShow)                 \
    C(i, InitialLevel)                 \
    C(i, LevelGroup)                   \
    C(sList, InitialTowerId)           \
    C(i, CameraID)                     \
    C(i, CheckerId)                    \
    C(f, SelfAngleSpeed)               \
    C(f, GlobalSpeed)                  \
    C(f, Speed)                        \
    C(f, CollideVelocityScale)         \
    C(i, CircleRange)                  \
    C(i, CircleRangeMin)               \
    C(i, CircleRangeMax)               \
    C(f, CircleRangeInterval)          \
    C(i, FollowCircleRange)            \
    C(i, FollowRandomRange)            \
    C(fList, ColliderShape)            \
    C(i, DieEffect)                    \
    C(i, DieEffectTime)                \
    C(i, PowerMin)                     \
    C(i, PowerMax)                     \
    C(i, ShopId)                       \
    C(i, MechaNum)                     \
    C(sList, MechaUiPos)               \
    C(sList, UserMechaUiPos)           \
    C(i, HangerFirstTime)              \
    C(i, SuperWeapenNum)               \
    C(i, Lattice)                      \
    C(f, SelfAngleSpeed2)              \
    C(f, Speed2)                       \
    C(i, GalaxyEffectID)               \
    C(fList, EffectShifting)           \
    C(f, GalaxySize)                   \
    C(f, CircleSize)                   \
    C(f, surroundInterval)             \
    C(f, surroundSpeed)                \
    C(i, CurrentLevel)                 \
    C(i, EvolveLevel)                  \
    C(i, NextSape)                     \
    C(s, Anim_Evolve)                  \
    C(i, EvolveEffect)                 \
    C(sList, ItemCost)                 \
    C(i, SameShip)                     \
    C(s, Anim_Idle)                    \
    C(i, SellFlag)                     \
    C(i, Prepare)                      \
    C(i, PrepareRestore)               \
    C(i, Fuel)                         \
    C(f, FuelCost)                     \
    C(iList, DeviceNum)                \
    C(i, PvPCameraId)                  \
    C(iList, Initial)                  \
    C(iList, SlotId)                   \
    C(i, ArmorNum)                     \
    C(i, ChargingNum)                  \
    C(iList, InitialWeapon)            \
    C(iList, InitialArmor)             \
    C(s, ArmorPos)                     \
    C(iList, InitialSpecial)           \
    C(s, SpecialPos)                   \
    C(iList, InitialCharging)          \
    C(i, Quality)                      \
    C(sList, LevelCost)                \
    C(i, Cost)                         \
    C(i, Load)                         \
    C(i, ChipNum)                      \
    C(iList, ChipsUnlockLevel)         \
    C(iList, InitialMecha)             \
    C(iList, InitialTower)             \
    C(i, Power)                        \
    C(s, DamageRandomLimit)            \
    C(s, ShipCard)                     \
    C(i, ShipCardNum)

// One air ship type, with its logic size parsed from "LogicSize" and its full fuel.
class CSVAirShipConfig : public ConfigTable<CSVAirShipConfig> {
    // The column members are not written out in the class; they come from the column list above,
    // which is why that list carries the class's name.
    CSV_TABLE(CSVAirShipConfig)

public:
    // The first piece of the logic size; for "3;4" this is 3.
    int32_t SizeH() const { return m_SizeH; }
    // The second piece of the logic size, 4 for "3;4".
    int32_t SizeW() const { return m_SizeW; }
    // Height times width, worked out once in Parse, so it is 0 as soon as either side is 0.
    int32_t Size() const { return m_Size; }
    // A copy of the Fuel column, taken by Parse even when the logic size is blank.
    int32_t FuelValue() const { return m_FuelValue; }

private:
    // Works on the row alone and ignores the key.
    static void CustomProcess(int32_t key, const Ptr& row);
    // Overwrites the derived members from the raw columns, so a second run on an unchanged row
    // gives the same values.
    void Parse();

    // These defaults are what a row without a logic size reports.
    int32_t m_SizeH = 0;
    int32_t m_SizeW = 0;
    // Stored rather than computed on request, so it must be set again whenever the height or width
    // changes.
    int32_t m_Size = 0;
    int32_t m_FuelValue = 0;
};

}  // namespace game::CSV
