/*
 * Gathers the battle table classes into one compile-time type, so that a template can unpack the
 * list and repeat a step for every table in it. The list holds types only: naming it creates no
 * table and loads nothing. A class has to be declared by one of the includes before it can stand
 * in the list. CSVSpecialEquipConfig is listed although no include bears its name, so its
 * declaration arrives through a header named otherwise; check for this before dropping an include
 * that seems to match no entry.
 */
#pragma once

// The tables of ships, turrets and planes, crew and voices, skills, bullets
// and buffs, monsters and waves, levels and drops, with the global
// parameters, as one type list for code that walks them all.

#include "config/CSVGlobalParam.h"
#include "config/tables/CSVAirShipConfig.h"
#include "config/tables/CSVAirShipLevelConfig.h"
#include "config/tables/CSVAlarmCheckerConfig.h"
#include "config/tables/CSVArmourConfig.h"
#include "config/tables/CSVAssetConfig.h"
#include "config/tables/CSVBuffConfig_N.h"
#include "config/tables/CSVBulletAttrConfig.h"
#include "config/tables/CSVBulletTrackConfig.h"
#include "config/tables/CSVCardConfig_N.h"
#include "config/tables/CSVChapterConfig.h"
#include "config/tables/CSVCrewAttrConfig.h"
#include "config/tables/CSVCrewConfig.h"
#include "config/tables/CSVDamageCheckerConfig.h"
#include "config/tables/CSVDropConfig.h"
#include "config/tables/CSVDropGroupConfig.h"
#include "config/tables/CSVFreedomBattleDungeon.h"
#include "config/tables/CSVFreedomBattleEnemyAid.h"
#include "config/tables/CSVGravitySummons.h"
#include "config/tables/CSVHangarConfig.h"
#include "config/tables/CSVLevelDataConfig.h"
#include "config/tables/CSVMechaBehaviorArgsConfig.h"
#include "config/tables/CSVMechaConfig.h"
#include "config/tables/CSVMechaEntryConfig.h"
#include "config/tables/CSVMechaLevelConfig.h"
#include "config/tables/CSVMechaRarityConfig.h"
#include "config/tables/CSVModelConfig.h"
#include "config/tables/CSVModelSoundConfig.h"
#include "config/tables/CSVMonsterAttrScaleConfig.h"
#include "config/tables/CSVMonsterConfig_N.h"
#include "config/tables/CSVRankConfig.h"
#include "config/tables/CSVRobotAirShipConfig.h"
#include "config/tables/CSVRobotConfig.h"
#include "config/tables/CSVRoundConfig.h"
#include "config/tables/CSVShipSkinConfig.h"
#include "config/tables/CSVSkillAttrConfig.h"
#include "config/tables/CSVSkillConfig_N.h"
#include "config/tables/CSVSkillModConfig.h"
#include "config/tables/CSVSoundGirlConfig.h"
#include "config/tables/CSVSpawnMonsterConfig.h"
#include "config/tables/CSVSpawnMonsterFormConfig.h"
#include "config/tables/EquipSlotUnlockTable.h"
#include "config/tables/CSVSubShipConfig.h"
#include "config/tables/CSVTurretConfig.h"

namespace game::CSV {

// An empty carrier for a pack of types. A function template that takes a TableList<T...> parameter
// deduces the pack from it, so the caller passes BattleTableList{} and the tables need no common
// base class. A comma fold over the pack runs from left to right, which makes the order of the
// list the order of the walk, with CSVGlobalParam first. Nothing here rejects a repeated type: a
// table listed twice would be walked twice.
template <class... T>
struct TableList {};

using BattleTableList =
    TableList<CSVGlobalParam, CSVAirShipConfig, CSVAirShipLevelConfig, CSVSubShipConfig, CSVShipSkinConfig,
              CSVArmourConfig, CSVSpecialEquipConfig, CSVTurretConfig, CSVHangarConfig, CSVMechaConfig,
              CSVMechaLevelConfig, CSVMechaRarityConfig, CSVMechaEntryConfig, CSVMechaBehaviorArgsConfig, CSVCrewConfig,
              CSVCrewAttrConfig, CSVRobotConfig, CSVRobotAirShipConfig, CSVModelConfig, CSVModelSoundConfig,
              CSVSoundGirlConfig, CSVAssetConfig, CSVSkillConfig_N, CSVSkillAttrConfig, CSVSkillModConfig,
              CSVBulletAttrConfig, CSVBulletTrackConfig, CSVDamageCheckerConfig, CSVBuffConfig_N, CSVCardConfig_N,
              CSVAlarmCheckerConfig, CSVGravitySummons, CSVMonsterConfig_N, CSVMonsterAttrScaleConfig, CSVRoundConfig,
              CSVSpawnMonsterConfig, CSVSpawnMonsterFormConfig, CSVLevelDataConfig, CSVChapterConfig,
              CSVFreedomBattleDungeon, CSVFreedomBattleEnemyAid, CSVRankConfig, CSVDropConfig, CSVDropGroupConfig>;

}  // namespace game::CSV
