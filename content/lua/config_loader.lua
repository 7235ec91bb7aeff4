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
    "CSVGalaxyConfig",
    "CSVConstellationConfig",
    "CSVGalaxyFactionsConfig",
    "CSVFactionTypeConfig",
    "CSVFactionDonateConfig",
    "CSVGalaxyPortConfig",
    "CSVGalaxyPortalConfig",
    "CSVGalaxyPlayerPortConfig",
    "CSVQuiesceConfig",
    "CSVNPCConfig",
    "CSVNPCAIConfig",
    "CSVGalaxyRingConfig",
    "CSVGalaxyShopConfig",
    "CSVGalaxyOreRecycleConfig",
    "CSVGalaxySkillConfig",
    "CSVGalaxyActiveConfig",
    "CSVGalaxyBuffConfig",
    "CSVLicenceConfig",
    "CSVStarEventConfig",
    "CSVStarRingSkinConfig",
    "CSVStellarWarfareConfig",
    "CSVStellarMonsteConfig",
    "CSVStellarBuffConfig",
    "CSVUnionGalaxyPortConfig",
    "CSVUnionFlag",
    "CSVUnionBoss",
    "CSVGalaxyMineConfig",
    "CSVGalaxyPlanetConfig",
    "CSVGalaxySunConfig",
    "CSVGalaxyNebulaConfig",
    "CSVGalaxyBeltConfig",
    "CSVItemNewConfig",
    "CSVItemQualityConfig",
    "CSVEquipBattleCostConfig",
    "CSVEquipChangeConfig",
    "CSVEquipConfigNew",
    "CSVEquipCultivateConfig",
    "CSVGuideConfig",
    "CSVBattleGuideConfig",
    "CSVTalkConfig",
    "CSVCicConfig",
    "CSVSoundConfig",
    "CSVCameraAnimConfig",
    "CSVCameraImpulseConfig",
    "CSVFlyWordConfig",
    "CSVFontStyleConfig",
    "CSVMapConfig",
    "CSVHeadFrameConfig",
    "CSVPlayerHeadConfig",
    "CSVFuncModuleConfig",
    "CSVAdvertisementChannelConfig",
    "CSVChargingConfig",
    "CSVRecoinConfig",
}

-- The row file of a table, where it is not named after the table.
M.RowFiles = {
    CSVSpecialEquipConfig = "EquipSlotUnlockTable",
}

function M.RowsOf(name)
    return require("tables." .. (M.RowFiles[name] or name))
end

function M.LoadAll()
    for _, name in ipairs(M.Tables) do
        CSV[name].InitConfig(M.RowsOf(name))
    end
end

return M
