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

local function ModuleOf(name)
    return "tables." .. (M.RowFiles[name] or name)
end

-- The module of each table's rows, named once.
local RowModules = {}
for _, name in ipairs(M.Tables) do
    RowModules[name] = ModuleOf(name)
end

-- The rows alone: `require` also returns where it found the module.
function M.RowsOf(name)
    return (require(RowModules[name] or ModuleOf(name)))
end

-- Where a table that fails to load is reported; the error log by default.
function M.ReportFailure(name, message)
    local text = "design table " .. name .. " failed to load: " .. tostring(message)
    if Gameplay and Gameplay.CLog then
        Gameplay.CLog.ErrorFormat((text:gsub("{", "{{"):gsub("}", "}}")))
    else
        print(text)
    end
end

local function LoadTable(name)
    CSV[name].InitConfig(M.RowsOf(name))
end

-- Loads every table on its own: one that fails (bad rows, a missing row file)
-- is reported and the others still load. Returns the names that failed.
function M.LoadAll()
    local failed = {}
    for _, name in ipairs(M.Tables) do
        local ok, message = pcall(LoadTable, name)
        if not ok then
            failed[#failed + 1] = name
            M.ReportFailure(name, message)
        end
    end
    return failed
end

return M
