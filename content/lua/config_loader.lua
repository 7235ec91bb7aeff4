-- Fills the design tables from the sample rows of content/tables/.
-- Tables: the one load order. Append a table's name here when its rows exist.
-- CSVGalaxyConfig must stand before CSVGalaxyPortConfig.

local M = {}

M.Tables = {
    "CSVGlobalParam",
    "CSVAirShipConfig",
    "CSVAirShipLevelConfig",
    "CSVSubShipConfig",
    "CSVShipSkinConfig",
    "CSVArmourConfig",
    "CSVSpecialEquipConfig",
    "CSVTurretConfig",
    "CSVHangarConfig",
    "CSVMechaConfig",
    "CSVMechaLevelConfig",
    "CSVMechaRarityConfig",
    "CSVMechaEntryConfig",
    "CSVMechaBehaviorArgsConfig",
    "CSVCrewConfig",
    "CSVCrewAttrConfig",
    "CSVRobotConfig",
    "CSVRobotAirShipConfig",
    "CSVModelConfig",
    "CSVModelSoundConfig",
    "CSVSoundGirlConfig",
    "CSVAssetConfig",
    "CSVSkillConfig_N",
    "CSVSkillAttrConfig",
    "CSVSkillModConfig",
    "CSVBulletAttrConfig",
    "CSVBulletTrackConfig",
    "CSVDamageCheckerConfig",
    "CSVBuffConfig_N",
    "CSVCardConfig_N",
    "CSVAlarmCheckerConfig",
    "CSVGravitySummons",
    "CSVMonsterConfig_N",
    "CSVMonsterAttrScaleConfig",
    "CSVRoundConfig",
    "CSVSpawnMonsterConfig",
    "CSVSpawnMonsterFormConfig",
    "CSVLevelDataConfig",
    "CSVChapterConfig",
    "CSVFreedomBattleDungeon",
    "CSVFreedomBattleEnemyAid",
    "CSVRankConfig",
    "CSVDropConfig",
    "CSVDropGroupConfig",
}

function M.LoadAll()
    for _, name in ipairs(M.Tables) do
        CSV[name].InitConfig(require("tables." .. name))
    end
end

return M
