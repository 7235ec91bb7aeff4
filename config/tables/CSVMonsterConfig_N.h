/*
 * Describes a monster row purely as columns, without parsing or extra lookups. Numbers, text and
 * lists sit side by side, and the type tag of each column decides the field it becomes.
 */
#pragma once

#include "config/ConfigTable.h"

namespace game::CSV {

// The backslashes join the list into one macro, so a // comment placed between the columns would
// swallow those that follow it. A tag is also part of the field name: C(i, Hp) yields iHp, so
// changing the tag renames the field and code reading it must change too. Loot and Zoom stay raw
// text here.
#define CSVMonsterConfig_N_COLUMNS(C, K) \
    C(i, Id)                             \
    C(i, Name)                           \
    C(i, Text)                           \
    C(i, MonsterType)                    \
    C(i, Type)                           \
    C(i, Hp)                             \
    C(i, Shield)                         \
    C(i, Attack)                         \
    C(f, Speed)                          \
    C(i, SP)                             \
    C(i, Coin)                           \
    C(s, Loot)                           \
    C(iList, Resist)                     \
    C(iList, Deepen)                     \
    C(i, CannonDeepen)                   \
    C(i, LaserDeepen)                    \
    C(i, CritChance)                     \
    C(i, CritDamage)                     \
    C(i, AntiCritChance)                 \
    C(i, AntiCritDamage)                 \
    C(i, EvadeChance)                    \
    C(i, HitChance)                      \
    C(f, ViewRange)                      \
    C(i, AcrossResist)                   \
    C(iList, MonsterSikillId)            \
    C(i, Shape)                          \
    C(fList, ShapeParam)                 \
    C(i, Model)                          \
    C(i, ModelEffect)                    \
    C(fList, ModelSize)                  \
    C(fList, BloodBarSize)               \
    C(f, HpBarAxisY)                     \
    C(s, MonsterUI)                      \
    C(s, Shadow)                         \
    C(i, UIModel)                        \
    C(s, Zoom)                           \
    C(i, Toward)                         \
    C(f, SelfAngleSpeed)                 \
    C(s, Icon)                           \
    C(s, Anim_Idle)                      \
    C(s, Anim_Die)                       \
    C(i, Anim_Die_time)                  \
    C(i, Effect_Die)                     \
    C(i, Effect_time)                    \
    C(i, MonDieVocaType)

// One monster definition.
class CSVMonsterConfig_N : public ConfigTable<CSVMonsterConfig_N> {
    // CSV_TABLE gets only the class name, and the macro above is that name plus _COLUMNS, so the
    // two are renamed together.
    CSV_TABLE(CSVMonsterConfig_N)
};

}  // namespace game::CSV
