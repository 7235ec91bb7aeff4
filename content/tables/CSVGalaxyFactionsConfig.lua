-- Sample rows of CSVGalaxyFactionsConfig.
return {
    [1] = {
        Id = 1, Type = 1, Name = 12001, Desc = 12002, Icon = "ui/camp/camp_1", ShipIcon = "ui/camp/ship_1",
        Resource = "", CampColor = "3FA9F5", Reward = "50001#1", InitialSlot = 3, Location = 101,
        Reward1 = "50003#100", IsOpne = 1, CampPosition = { 0.0, 30.0, -10.0 },
    },
}
