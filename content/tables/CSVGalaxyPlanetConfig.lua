-- Sample rows of CSVGalaxyPlanetConfig.
return {
    [401] = {
        ID = 401, Name = 28001, Dec = 28002, Range = 200, IconPath = "ui/planet/planet_1", Modle = 5201,
        Size = "0.8#1.2", Life = "", RefreshTime = 0, MapIcon = "ui/minimap/planet", Coordinate = { -220, -160 },
        Resource = "50004#5", BarrierID = { 1 }, Power = 2000, Radius = 80, ProductID = { 1101 },
        UnlockProductID = {},
    },
}
