-- Sample rows of CSVUnionGalaxyPortConfig.
return {
    [1] = {
        ID = 1, PortID = 1, Type = 1, Name = 25001, Dec = 25002, Feature = { 1 }, IconPath = "ui/port/union_port",
        Level = 1, InitialValue = { 100 }, Power = 4000, SkillGroup = 1, BuildCost = "50003#2000",
        RepairCost = "50003#200", BarrierID = 1, Radius = 45, ModelPath = "Galaxy/union_port.prefab",
        ModelSize = 1.0, MapIcon = "ui/minimap/union_port", Colour = "7CFC00", Size = 1.0, Transition = 0,
        ServiceCost = "50003#50",
    },
}
