-- Sample rows of CSVStarRingSkinConfig.
return {
    [1] = {
        Id = 1, Type = 0, Name = 23001, UIModel = 1, Model = 5, ItemId = 50005, Icon = "ui/ring/ring_1", ShopId = 1,
        SurroundSpeed = 30.0,
    },
}
