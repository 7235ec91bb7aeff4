-- Sample rows of CSVGalaxyPlayerPortConfig.
return {
    [1] = {
        ID = 1, Name = 15001, Dec = 15002, TypeNmae = 15003, Type = 1, Sort = 1, Produce = "50004#10",
        Cost = "50003#500", Life = 1000, IconPath = "ui/port/player_port", Modle = 2, ModelSize = 1.0,
        MapIcon = "ui/minimap/player_port", Radius = 30, UnlockLevel = 10,
    },
}
