-- Sample rows of CSVGalaxyBeltConfig.
return {
    [801] = {
        MeteoriteBeltID = 801, ResourceID = 10, PositionRange = "300#450", ResourceSize = "0.5#1",
        ResourceSizeRange = 0.5, IconPath = "ui/minimap/belt", Radius = 40, Weight = 1, OreNum = "3#5",
        OreId = "50004", RestockTime = 600, RestockMeter = "50",
    },
}
