-- Sample rows of CSVHeadFrameConfig.
return {
    [1] = {
        Id = 1, Tab = 1, icon = "ui/head/frame_1", Model = 11, Type = 1, Name = 39001, ItemId = 0, Time = 0, Get = 1,
        Sort = 1,
    },
}
