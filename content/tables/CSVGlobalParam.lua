-- Sample rows: the global parameters that compiled code reads.
local base = {
    ID = 0, Type = 0,
}

local function Row(cells)
    local row = {}
    for k, v in pairs(base) do row[k] = v end
    for k, v in pairs(cells) do row[k] = v end
    return row
end

return {
    [1] = Row{ ID = 1, Type = 1, Key = "AcidtoHp", Value = "10000" },
    [2] = Row{ ID = 2, Type = 1, Key = "AcidtoShield", Value = "10000" },
    [3] = Row{ ID = 3, Type = 4, Key = "AirShipHpShowRule", Value = "6;4;万" },
    [4] = Row{ ID = 4, Type = 3, Key = "BattleSpeedScale", Value = "0;1;2;3" },
    [5] = Row{ ID = 5, Type = 2, Key = "BlurBgColor", Value = "#4B4B4B" },
    [6] = Row{ ID = 6, Type = 3, Key = "CBARangeParam", Value = "0.9;0.8" },
    [7] = Row{ ID = 7, Type = 3, Key = "CameraSizeShift", Value = "2;300" },
    [8] = Row{ ID = 8, Type = 1, Key = "CannontoHp", Value = "10000" },
    [9] = Row{ ID = 9, Type = 1, Key = "CannontoShield", Value = "10000" },
    [10] = Row{ ID = 10, Type = 1, Key = "DiggingInsectMines", Value = "3" },
    [11] = Row{ ID = 11, Type = 1, Key = "Disengage", Value = "5000" },
    [12] = Row{ ID = 12, Type = 3, Key = "EggsParameter", Value = "300;300;300;100;1000" },
    [13] = Row{ ID = 13, Type = 1, Key = "ExplosivetoHp", Value = "10000" },
    [14] = Row{ ID = 14, Type = 1, Key = "ExplosivetoShield", Value = "10000" },
    [15] = Row{ ID = 15, Type = 1, Key = "FleetFollowingLevel", Value = "5" },
    [16] = Row{ ID = 16, Type = 1, Key = "FleetFollowingRequestRange", Value = "50" },
    [17] = Row{ ID = 17, Type = 1, Key = "FleetSourceSpeedBonus", Value = "20" },
    [18] = Row{ ID = 18, Type = 1, Key = "FollowTheLateralOffset", Value = "3" },
    [19] = Row{ ID = 19, Type = 1, Key = "FollowTheVerticalOffset", Value = "4" },
    [20] = Row{ ID = 20, Type = 1, Key = "GalaxyCameraViewHeight", Value = "40" },
    [21] = Row{ ID = 21, Type = 1, Key = "GalaxyCargoLoadNum", Value = "100" },
    [22] = Row{ ID = 22, Type = 1, Key = "GalaxyChangeCameraSize", Value = "30" },
    [23] = Row{ ID = 23, Type = 1, Key = "GalaxyChangeCameraSize2", Value = "60" },
    [24] = Row{ ID = 24, Type = 1, Key = "GalaxyFailGuardTime", Value = "60000" },
    [25] = Row{ ID = 25, Type = 1, Key = "GalaxyShipFuelRestore", Value = "1" },
    [26] = Row{ ID = 26, Type = 2, Key = "GalaxyShipFuelTransform", Value = "10#20#0" },
    [27] = Row{ ID = 27, Type = 1, Key = "GalaxyShipSaveTime", Value = "10" },
    [28] = Row{ ID = 28, Type = 1, Key = "GuildMaxRoleNum", Value = "50" },
    [29] = Row{ ID = 29, Type = 1, Key = "InitialCollectionMining", Value = "5" },
    [30] = Row{ ID = 30, Type = 1, Key = "InitialGalaxyID", Value = "1" },
    [31] = Row{ ID = 31, Type = 4, Key = "InsectMineralColor", Value = "FF8800;FFAA00" },
    [32] = Row{ ID = 32, Type = 2, Key = "InsectShipAvatar", Value = "UI/Head/insect" },
    [33] = Row{ ID = 33, Type = 1, Key = "IsDataCheck", Value = "0" },
    [34] = Row{ ID = 34, Type = 4, Key = "ItemBoom", Value = "1#5#1;6#-1#3" },
    [35] = Row{ ID = 35, Type = 1, Key = "ItemBoomId", Value = "1001" },
    [36] = Row{ ID = 36, Type = 1, Key = "LasertoHp", Value = "10000" },
    [37] = Row{ ID = 37, Type = 1, Key = "LasertoShield", Value = "10000" },
    [38] = Row{ ID = 38, Type = 3, Key = "MainGridNum", Value = "20;40" },
    [39] = Row{ ID = 39, Type = 1, Key = "MechaOutOfWar", Value = "3000" },
    [40] = Row{ ID = 40, Type = 1, Key = "MineInteractiveCD", Value = "30000" },
    [41] = Row{ ID = 41, Type = 3, Key = "NewAccountBattle", Value = "901" },
    [42] = Row{ ID = 42, Type = 3, Key = "NewChapterParameter", Value = "0;1500" },
    [43] = Row{ ID = 43, Type = 1, Key = "NpcAttackMaxNum", Value = "10" },
    [44] = Row{ ID = 44, Type = 1, Key = "PvPHPParam", Value = "3" },
    [45] = Row{ ID = 45, Type = 1, Key = "PvPHPParamMecha", Value = "2" },
    [46] = Row{ ID = 46, Type = 1, Key = "PvPVelocityConvertTimeParam", Value = "0.1" },
    [47] = Row{ ID = 47, Type = 1, Key = "QuickBattleClosePanelTime", Value = "5" },
    [48] = Row{ ID = 48, Type = 1, Key = "ShipMoveSynTime", Value = "0.5" },
    [49] = Row{ ID = 49, Type = 1, Key = "SkipFreeBattleDamageParam", Value = "1" },
    [50] = Row{ ID = 50, Type = 1, Key = "SkipFreeBattleTime", Value = "10000" },
    [51] = Row{ ID = 51, Type = 1, Key = "SpineShipAnimaSpeed", Value = "1" },
    [52] = Row{ ID = 52, Type = 1, Key = "StarGuideDeclareTime", Value = "30" },
    [53] = Row{ ID = 53, Type = 1, Key = "TutorialLevelId", Value = "101" },
    [54] = Row{ ID = 54, Type = 1, Key = "TutorialMechaCD", Value = "10" },
    [55] = Row{ ID = 55, Type = 1, Key = "UITunnelRangeLimit", Value = "100" },
}
