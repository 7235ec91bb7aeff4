-- Sample rows of CSVGalaxyMineConfig.
return {
    [301] = {
        ID = 301, Name = 27001, Dec = 27002, Type = 1, MineLevel = 1, MiningNum = 100, DropID = 1, RefreshTime = 600,
        Coordinate = "205;145", IconPath = "ui/mine/ore_1", MapIcon = "ui/minimap/mine",
        ModelPath = "Galaxy/mine_1.prefab", ResourceSize = 1.0, IconSize = 1.0, Range = 200, MineRange = 60,
        ResourceIncome = "50004#1", GalaxySkillLevel = "", BarrierID = 1, NpcRefresh = 0, StarWormsNum = 0,
        NpcID = {}, MiningTime = 30,
    },
}
