-- Sample rows of CSVFuncModuleConfig.
return {
    [1] = {
        ID = 1, LevelUnlock = 1, StageUnlock = 0, Type = 1, Text = 41001, Num = 0, ReNum = 0, ReType = 0,
        Name = 41002, mode = 1, TransitFunc = "OpenGalaxy", TransitParam = 101, MultiParam = 0, DropPreview = {},
        IsManual = 0, BtnPos = { 0.0, 0.0 }, tips = {},
    },
}
