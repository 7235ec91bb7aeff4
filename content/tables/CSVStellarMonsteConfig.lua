-- Sample rows of CSVStellarMonsteConfig.
return {
    [1] = {
        Id = 1, MonsterGroup = 1, Type = 1, ResourcesID = 6, Size = 1.5, Radius = 60, BarrierID = 1, Reward = 1,
        Power = 3000, MapIcon = "ui/minimap/boss",
    },
}
