-- Sample rows of CSVGalaxyBuffConfig.
return {
    [1] = {
        ID = 1, Des = 20001, ShowTips = 1, BuffType = 2, Parameter1 = 1000, Parameter2 = 0, Duration = 600,
    },
}
