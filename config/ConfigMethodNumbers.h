/*
 * Gives patch hooks their numbers at compile time: a table's position in the macro list times 100,
 * plus an offset, plus 200000. The list also fills the array of names that TableMethod searches,
 * so the position there alone decides a table's block. ConfigTable passes its type name and a
 * SchemeMethod for the shared operations; each table enumeration below computes its first member
 * from a name and lets the others count up. Inserting a table or a member in the middle therefore
 * shifts the numbers after it, and whatever holds the old numbers would then mean other methods.
 */
#pragma once

// Method numbers of the patch hooks of the design tables (docs/hotfix.md).
// Every table has a block of 100 in 200000-219999, in the order below (the
// order of the tables' list in docs/config.md, never reordered; a new table is
// appended): table i owns 200000 + 100 * i to 200000 + 100 * i + 99. In each
// block the scheme's operations take the same offsets (SchemeMethod), and the
// table's own operations start at offset 20, in the order of its enumeration
// below.

#include <cstdint>
#include <string_view>

// The tables in the order of their blocks.
#define CSV_TABLE_BLOCKS(X)          \
    X(CSVAdvertisementChannelConfig) \
    X(CSVAirShipConfig)              \
    X(CSVAirShipLevelConfig)         \
    X(CSVAlarmCheckerConfig)         \
    X(CSVArmourConfig)               \
    X(CSVAssetConfig)                \
    X(CSVBattleGuideConfig)          \
    X(CSVBuffConfig_N)               \
    X(CSVBulletAttrConfig)           \
    X(CSVBulletTrackConfig)          \
    X(CSVCameraAnimConfig)           \
    X(CSVCameraImpulseConfig)        \
    X(CSVCardConfig_N)               \
    X(CSVChapterConfig)              \
    X(CSVChargingConfig)             \
    X(CSVCicConfig)                  \
    X(CSVConstellationConfig)        \
    X(CSVCrewAttrConfig)             \
    X(CSVCrewConfig)                 \
    X(CSVDamageCheckerConfig)        \
    X(CSVDropConfig)                 \
    X(CSVDropGroupConfig)            \
    X(CSVEquipBattleCostConfig)      \
    X(CSVEquipChangeConfig)          \
    X(CSVEquipConfigNew)             \
    X(CSVEquipCultivateConfig)       \
    X(CSVFactionDonateConfig)        \
    X(CSVFactionTypeConfig)          \
    X(CSVFlyWordConfig)              \
    X(CSVFontStyleConfig)            \
    X(CSVFreedomBattleDungeon)       \
    X(CSVFreedomBattleEnemyAid)      \
    X(CSVFuncModuleConfig)           \
    X(CSVGalaxyActiveConfig)         \
    X(CSVGalaxyBeltConfig)           \
    X(CSVGalaxyBuffConfig)           \
    X(CSVGalaxyConfig)               \
    X(CSVGalaxyFactionsConfig)       \
    X(CSVGalaxyMineConfig)           \
    X(CSVGalaxyNebulaConfig)         \
    X(CSVGalaxyOreRecycleConfig)     \
    X(CSVGalaxyPlanetConfig)         \
    X(CSVGalaxyPlayerPortConfig)     \
    X(CSVGalaxyPortConfig)           \
    X(CSVGalaxyPortalConfig)         \
    X(CSVGalaxyRingConfig)           \
    X(CSVGalaxyShopConfig)           \
    X(CSVGalaxySkillConfig)          \
    X(CSVGalaxySunConfig)            \
    X(CSVGlobalParam)                \
    X(CSVGravitySummons)             \
    X(CSVGuideConfig)                \
    X(CSVHangarConfig)               \
    X(CSVHeadFrameConfig)            \
    X(CSVItemNewConfig)              \
    X(CSVItemQualityConfig)          \
    X(CSVLevelDataConfig)            \
    X(CSVLicenceConfig)              \
    X(CSVMapConfig)                  \
    X(CSVMechaBehaviorArgsConfig)    \
    X(CSVMechaConfig)                \
    X(CSVMechaEntryConfig)           \
    X(CSVMechaLevelConfig)           \
    X(CSVMechaRarityConfig)          \
    X(CSVModelConfig)                \
    X(CSVModelSoundConfig)           \
    X(CSVMonsterAttrScaleConfig)     \
    X(CSVMonsterConfig_N)            \
    X(CSVNPCAIConfig)                \
    X(CSVNPCConfig)                  \
    X(CSVPlayerHeadConfig)           \
    X(CSVQuiesceConfig)              \
    X(CSVRankConfig)                 \
    X(CSVRecoinConfig)               \
    X(CSVRobotAirShipConfig)         \
    X(CSVRobotConfig)                \
    X(CSVRoundConfig)                \
    X(CSVShipSkinConfig)             \
    X(CSVSkillAttrConfig)            \
    X(CSVSkillConfig_N)              \
    X(CSVSkillModConfig)             \
    X(CSVSoundConfig)                \
    X(CSVSoundGirlConfig)            \
    X(CSVSpawnMonsterConfig)         \
    X(CSVSpawnMonsterFormConfig)     \
    X(CSVSpecialEquipConfig)         \
    X(CSVStarEventConfig)            \
    X(CSVStarRingSkinConfig)         \
    X(CSVStellarBuffConfig)          \
    X(CSVStellarMonsteConfig)        \
    X(CSVStellarWarfareConfig)       \
    X(CSVSubShipConfig)              \
    X(CSVTalkConfig)                 \
    X(CSVTurretConfig)               \
    X(CSVUnionBoss)                  \
    X(CSVUnionFlag)                  \
    X(CSVUnionGalaxyPortConfig)

namespace game::methods {

// CSVGlobalParam is entry 49 counted from 0, so its block starts at 200000 + 100 * 49 = 204900 and
// its own operations at 204920.
inline constexpr std::int32_t kTableMethodsFirst = 200000;
// An offset of 100 or more would fall into the next table's block, so an enumeration that starts
// at offset 20 has room for 80 members.
inline constexpr std::int32_t kTableBlock = 100;
// The shared operations take offsets 1 to 6, which leaves 7 to 19 for further ones before they
// would meet a table's own.
inline constexpr std::int32_t kTableOwnMethods = 20;

// Turns each list entry into a quoted name with a comma, so the array has the names in list order
// without a second list to keep in step.
#define CSV_TABLE_BLOCK_NAME_(Name) #Name,
inline constexpr std::string_view kTableBlocks[] = {CSV_TABLE_BLOCKS(CSV_TABLE_BLOCK_NAME_)};
#undef CSV_TABLE_BLOCK_NAME_

// The operations every table has from the scheme, by their offset in its block.
enum class SchemeMethod : std::int32_t {
    // Counting starts at 1, so offset 0 of a block belongs to no shared operation. The members
    // after it follow by one: New is 4 and CustomProcess is 6, so a new operation must go at the
    // end.
    InitConfig = 1,
    Get,
    Contains,
    New,
    CustomClear,
    CustomProcess,
};

// The method at `offset` in the block of `table`; a table without a block
// does not compile.
consteval std::int32_t TableMethod(std::string_view table, std::int32_t offset) {
    // The search runs in the compiler and costs nothing at run time. The whole name must match,
    // suffix included: "CSVBuffConfig_N" is found, "CSVBuffConfig" is not.
    for (std::int32_t i = 0; i < static_cast<std::int32_t>(std::size(kTableBlocks)); ++i) {
        if (kTableBlocks[i] == table) return kTableMethodsFirst + kTableBlock * i + offset;
    }
    // A consteval call that reaches a throw is not a constant expression, so an unknown or
    // misspelled name stops the build here.
    throw "the table has no block of method numbers";
}

// A scoped enumeration doesn't convert to an integer by itself, so the argument's type picks the
// overload. For CSVAirShipConfig, entry 1, Get gives 200102.
consteval std::int32_t TableMethod(std::string_view table, SchemeMethod method) {
    return TableMethod(table, static_cast<std::int32_t>(method));
}

// The tables' own operations.

enum class CSVAirShipConfig : std::int32_t {
    // Entry 1 gives 200000 + 100 + 20 = 200120.
    Parse = TableMethod("CSVAirShipConfig", kTableOwnMethods),
};

// The enumerations share their names with the table classes but live in game::methods, so hooks
// must write the `methods::` prefix to reach them.
enum class CSVAirShipLevelConfig : std::int32_t {
    FormatLevelKey = TableMethod("CSVAirShipLevelConfig", kTableOwnMethods),
    // This is 200221, apart from the shared Get of the same table at 200202, so the two lookups
    // can be patched independently.
    Get,
};

// Nine members take 200820 to 200828. Get is 200823 here, while the shared Get of this table is
// 200802.
enum class CSVBulletAttrConfig : std::int32_t {
    FormatKey = TableMethod("CSVBulletAttrConfig", kTableOwnMethods),
    FormatEventKey,
    FormatBuffKey,
    Get,
    TryGetBulletEvents,
    TryGetBulletBuff,
    AddLevelConfig,
    AddBulletEventDic,
    AddBuffDic,
};

enum class CSVCameraAnimConfig : std::int32_t {
    GetCameraSizeMax = TableMethod("CSVCameraAnimConfig", kTableOwnMethods),
};

// Four members without values of their own after the first, so they run from 201520 to 201523 in
// the order written.
enum class CSVCicConfig : std::int32_t {
    GetConfigIdByType1 = TableMethod("CSVCicConfig", kTableOwnMethods),
    GetConfigIdByType2,
    GetConfigIdByType3,
    GetConfigIdByType4,
};

enum class CSVConstellationConfig : std::int32_t {
    SetLv = TableMethod("CSVConstellationConfig", kTableOwnMethods),
};

enum class CSVDropGroupConfig : std::int32_t {
    GetCfgByGroupID = TableMethod("CSVDropGroupConfig", kTableOwnMethods),
};

enum class CSVEquipBattleCostConfig : std::int32_t {
    // The string, not the enumeration's name, selects the block: the name of another listed table
    // would compile and give numbers from that table's block.
    GetCostByTemplateAndNum = TableMethod("CSVEquipBattleCostConfig", kTableOwnMethods),
    AddTemplateDict,
};

enum class CSVEquipChangeConfig : std::int32_t {
    GetConfigsByReformGroupId = TableMethod("CSVEquipChangeConfig", kTableOwnMethods),
    GetModelCardInfosByModelId,
    // Third in line, so 202322; a new member belongs after it to leave the numbers before it
    // alone.
    Add2Dict,
};

enum class CSVEquipCultivateConfig : std::int32_t {
    GetConfigsByGroup = TableMethod("CSVEquipCultivateConfig", kTableOwnMethods),
    AddGroupConfigsDict,
};

enum class CSVFlyWordConfig : std::int32_t {
    ParseRandomOffset = TableMethod("CSVFlyWordConfig", kTableOwnMethods),
};

enum class CSVFontStyleConfig : std::int32_t {
    GetFontOutLineColor = TableMethod("CSVFontStyleConfig", kTableOwnMethods),
};

// Entry 30 gives 203020 to 203025. Robot and aid operations alternate, so a new one can't be
// placed beside its pair without moving the rest.
enum class CSVFreedomBattleDungeon : std::int32_t {
    FormatAirShipIdDicKey = TableMethod("CSVFreedomBattleDungeon", kTableOwnMethods),
    GetRobotAirShipID,
    GeAidAirShipID,
    AddRobotAirShipIdDic,
    AddAidAirShipIdDic,
    AddShipIds,
};

enum class CSVGalaxyActiveConfig : std::int32_t {
    GetActiveCfgByLevel = TableMethod("CSVGalaxyActiveConfig", kTableOwnMethods),
};

enum class CSVGalaxyConfig : std::int32_t {
    AddPort = TableMethod("CSVGalaxyConfig", kTableOwnMethods),
    // Takes 203621, a number apart from the shared CustomClear at 203605.
    ClearPorts,
};

enum class CSVGalaxyFactionsConfig : std::int32_t {
    IsLifeShipByShipID = TableMethod("CSVGalaxyFactionsConfig", kTableOwnMethods),
};

// The first five members are the hook numbers of the functions in CSVGlobalParam.cpp: the getters
// hold 204920 to 204923 and Store holds 204924.
enum class CSVGlobalParam : std::int32_t {
    GetNumberByKey = TableMethod("CSVGlobalParam", kTableOwnMethods),
    GetStringByKey,
    GetNumberListByKey,
    GetStringListByKey,
    Store,
    MissingGlobalParams,
};

enum class CSVGuideConfig : std::int32_t {
    GetConfgByGroup = TableMethod("CSVGuideConfig", kTableOwnMethods),
    OnProcessing,
};

// Entry 56 gives 205620 to 205624.
enum class CSVLevelDataConfig : std::int32_t {
    GetLevelDatasByChapterId = TableMethod("CSVLevelDataConfig", kTableOwnMethods),
    GetLastLevelCfg,
    MainLevelBefore,
    HasEvents,
    Add2LevelDatasDict,
};

enum class CSVLicenceConfig : std::int32_t {
    GetCfgsByType = TableMethod("CSVLicenceConfig", kTableOwnMethods),
};

enum class CSVMechaEntryConfig : std::int32_t {
    GetByQuality = TableMethod("CSVMechaEntryConfig", kTableOwnMethods),
};

enum class CSVMechaLevelConfig : std::int32_t {
    // The key builder has a number of its own beside the lookup: 206220 and 206221.
    GetLevelGroupKey = TableMethod("CSVMechaLevelConfig", kTableOwnMethods),
    GetByLevelAndGroupLevel,
};

enum class CSVModelSoundConfig : std::int32_t {
    ParseBattleStartData = TableMethod("CSVModelSoundConfig", kTableOwnMethods),
};

// Here the member that adds comes first, at 207220, and the lookup follows at 207221; members need
// no order by kind, only a stable one.
enum class CSVRankConfig : std::int32_t {
    Add2Dict = TableMethod("CSVRankConfig", kTableOwnMethods),
    GetConfigByTypeAndRank,
};

// Two member names also occur in CSVFreedomBattleDungeon. The enumerations are scoped and the
// blocks differ, so FormatAirShipIdDicKey is 207520 here and 203020 there.
enum class CSVRobotConfig : std::int32_t {
    FormatAirShipIdDicKey = TableMethod("CSVRobotConfig", kTableOwnMethods),
    GetRobotAirShipID,
    AddRobotAirShipIdDic,
};

enum class CSVSkillAttrConfig : std::int32_t {
    FormatKey = TableMethod("CSVSkillAttrConfig", kTableOwnMethods),
    // At 207821, next to the shared Get at 207802.
    Get,
    GetBulletOffests,
    Add2LevelDic,
    Add2BulletOffsetDic,
};

enum class CSVSpawnMonsterConfig : std::int32_t {
    GetConfigsByWaveID = TableMethod("CSVSpawnMonsterConfig", kTableOwnMethods),
    Add2WaveDict,
};

// This table's name begins with that of the table before it, and the exact comparison keeps them
// apart: 208420 here, 208320 there.
enum class CSVSpawnMonsterFormConfig : std::int32_t {
    GetFormList = TableMethod("CSVSpawnMonsterFormConfig", kTableOwnMethods),
};

// Entry 93 gives 209320 to 209323. Tables listed without an enumeration still have a block for the
// shared operations.
enum class CSVTurretConfig : std::int32_t {
    GetAirShipTurretMaxGroup = TableMethod("CSVTurretConfig", kTableOwnMethods),
    GetTurretConfigsByGroupId,
    AddAirShipTurretDict,
    AddGroupTurretDict,
};

}  // namespace game::methods
