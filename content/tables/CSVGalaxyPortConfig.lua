-- Sample rows of CSVGalaxyPortConfig.
return {
    [1001] = {
        ID = 1001, Name = 13001, Dec = 13002, GalaxyID = 101, Radius = 40, IconPath = "ui/port/port_1",
        ModelPath = "Galaxy/port_1.prefab", ModelSize = 1.0, Coordinate = { 200, 150 }, BarrierID = 1, Fight = 1200,
        MapIcon = "ui/minimap/port", Colour = "FFD34D", Size = 1.0, RobotID = {}, Reward = 0, ProductID = { 1101 },
        NeedNum = 0, TaxRate = 5, ShopType = 0, BarGirl = 0, TaskId = { 1 },
    },
}
