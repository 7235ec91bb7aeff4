-- Sample rows of CSVGalaxyRingConfig.
return {
    [1] = {
        Id = 1, Tab = 1, Name = 18001, UIModel = 1, Model = 1, ItemId = 50005, Time = 0, Get = 1, Sort = 1,
    },
}
