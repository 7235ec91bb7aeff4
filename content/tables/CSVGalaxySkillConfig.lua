-- Sample rows of CSVGalaxySkillConfig.
return {
    [1] = {
        Id = 1, Colour = 1, Label = 1, Name = 19001, Dec = 19002, MaxLevel = 5, IconPath = "ui/galaxyskill/speed",
        ConsumeType = 1, PositionX = 0.0, PositionY = 0.0, FrontID = 0, FrontLevel = 0, Type = 1, BUFF = 1,
        Condition = 0, Parameter = 100, Parameter2 = 0, Magnification = 1,
    },
    [2] = {
        Id = 2, Colour = 1, Label = 2, Name = 19003, Dec = 19004, MaxLevel = 1, IconPath = "ui/galaxyskill/view",
        ConsumeType = 1, PositionX = 100.0, PositionY = 0.0, FrontID = 1, FrontLevel = 1, Type = 2, BUFF = 0,
        Condition = 0, Parameter = 1, Parameter2 = 0, Magnification = 1,
    },
}
