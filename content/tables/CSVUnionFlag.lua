-- Sample rows of CSVUnionFlag.
return {
    [1] = {
        ID = 1, IconPath = "ui/union/flag_1", UnlockCondition = 0, ChangeCost = "50003#100",
    },
}
