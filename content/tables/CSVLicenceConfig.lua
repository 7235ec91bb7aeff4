-- Sample rows of CSVLicenceConfig.
return {
    [1] = {
        ID = 1, Type = 1, Param = "10", Num = { 10 }, Outcome = {}, OutcomeDec = {}, IconPath = "ui/licence/trade",
        Level = 1, Exp = 100, DropID = 1, DropID1 = 0, Dec = { 21001 },
    },
    [2] = {
        ID = 2, Type = 2, Param = "20", Num = { 20 }, Outcome = {}, OutcomeDec = {}, IconPath = "ui/licence/mining",
        Level = 1, Exp = 100, DropID = 1, DropID1 = 0, Dec = { 21002 },
    },
    [3] = {
        ID = 3, Type = 3, Param = "5", Num = { 5 }, Outcome = {}, OutcomeDec = {}, IconPath = "ui/licence/plunder",
        Level = 1, Exp = 100, DropID = 1, DropID1 = 0, Dec = { 21003 },
    },
}
