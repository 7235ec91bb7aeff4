-- Sample rows of CSVRecoinConfig.
return {
    [1] = {
        ID = 1, ForgeId = 1, GroupID = 1, Shift = 0, Develop = { "1#1" }, IsFlag = "0", Weight = 100,
        BattlePowerFixPPT = 0,
    },
}
