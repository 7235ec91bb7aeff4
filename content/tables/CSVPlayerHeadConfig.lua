-- Sample rows of CSVPlayerHeadConfig.
return {
    [1] = {
        Id = 1, Tab = 1, Race = 1, icon = "ui/head/head_1", Model = 12, NewModel = 12, IconType = 1, Name = 40001,
        ItemId = 0, Time = 0, Get = 1, Sort = 1, Show = 1, icon2 = "ui/head/head_1_s",
        whiteIcon = "ui/head/head_1_w",
    },
}
