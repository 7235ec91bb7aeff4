-- Sample rows of CSVTalkConfig.
return {
    [1] = {
        TalkID = 1, Text = 37001, NextText = 2, Condition = 0, Name = 37002, ModelID = 1, Animations = "talk",
        Position = 1, Offset = "", Scale = 1.0, Gift = 0,
    },
    [2] = {
        TalkID = 2, Text = 37003, NextText = 0, Condition = 0, Name = 37004, ModelID = 2, Animations = "talk",
        Position = 2, Offset = "40#0", Scale = 1.0, Gift = 0,
    },
}
