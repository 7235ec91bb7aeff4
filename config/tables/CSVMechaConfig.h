/*
 * Describes plane types, from icons and skills to combat values and the switch to another plane,
 * in one wide row. The class adds no index or check, so relations such as iSwitchMecha or
 * iLevelGroup are bare ints that the reading code has to resolve.
 */
#pragma once

#include "config/ConfigTable.h"

namespace game::CSV {

// Advanced uses the three-part entry because its column name ends in a space, which cannot be part
// of a C++ identifier. The member is sAdvanced, while the string "Advanced " keeps the space;
// trimming it would name a different column. Type codes differ among similar columns: Speed,
// OutSpeed and TakeOffSpeed are floats, but AngleSpeed is an int.
#define CSVMechaConfig_COLUMNS(C, K) \
    C(i, ID)                         \
    C(i, Form)                       \
    C(i, Type)                       \
    C(i, TypeGroup)                  \
    C(i, GroupId)                    \
    C(i, ModelId)                    \
    C(i, UiMode)                     \
    C(i, Name)                       \
    C(i, Text)                       \
    C(s, Icon)                       \
    C(s, ShadowIcon)                 \
    C(s, IllustratedShadowIcon)      \
    C(s, PilotTempraryIcon)          \
    C(i, PilotIcon)                  \
    C(fList, PilotPos)               \
    C(f, PilotSize)                  \
    C(s, PilotBg)                    \
    C(i, PilotName)                  \
    C(s, SpecialIcon)                \
    C(i, AttackType)                 \
    C(s, TypeIcon)                   \
    C(s, RepeatTransform)            \
    K(s, Advanced, "Advanced ")      \
    C(i, SkillNum)                   \
    C(iList, Skill)                  \
    C(iList, ShowSkill)              \
    C(iList, PassiveSkill)           \
    C(s, Cards)                      \
    C(f, InitialZoom)                \
    C(f, TakeOffZoom)                \
    C(f, TakeOffSpeed)               \
    C(f, Speed)                      \
    C(f, OutSpeed)                   \
    C(i, AngleSpeed)                 \
    C(i, AI)                         \
    C(f, BarrelLength)               \
    C(i, Shape)                      \
    C(fList, ShapeParam)             \
    C(i, RarityID)                   \
    C(i, Quality)                    \
    C(i, QualityMax)                 \
    C(i, LevelGroup)                 \
    C(i, LevelMax)                   \
    C(i, Hp)                         \
    C(i, Shield)                     \
    C(i, Attack)                     \
    C(i, Power)                      \
    C(i, FillingTime)                \
    C(i, Lasting)                    \
    C(i, DamageReduce)               \
    C(i, AcrossResist)               \
    C(i, CritChance)                 \
    C(i, AntiCritChance)             \
    C(i, CritDamage)                 \
    C(i, AntiCritDamage)             \
    C(iList, Deepen)                 \
    C(iList, Resist)                 \
    C(i, SwitchMecha)                \
    C(i, Condition)                  \
    C(i, SpGet)                      \
    C(i, SwitchSp)                   \
    C(i, SwitchTime)                 \
    C(s, SwitchAnim)                 \
    C(i, SwitchAnimTime)             \
    C(i, SwitchEffect)               \
    C(i, UnlockCard)                 \
    C(i, Function)                   \
    C(iList, Target)                 \
    C(i, CastIcon)                   \
    C(fList, CastIconPos)            \
    C(f, CastIconSize)               \
    C(i, GoText)                     \
    C(i, ReturnText)                 \
    C(i, Disassemble)                \
    C(s, Disposables1)               \
    C(s, Disposables2)               \
    C(i, Tips)

// One plane type.
class CSVMechaConfig : public ConfigTable<CSVMechaConfig> {
    // Chances and damage values such as iCritChance and iCritDamage are ints, so dividing one by
    // another int drops the fraction, as 7 / 2 gives 3; convert to a float first where the
    // fraction matters.
    CSV_TABLE(CSVMechaConfig)
};

}  // namespace game::CSV
