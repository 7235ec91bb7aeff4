-- Sample rows of CSVQuiesceConfig.
return {
    [601] = {
        ID = 601, Name = 16001, ResourceID = 5203, Coordinate = { -150.0, 220.0 }, ResourceSize = 2.0, IconPath = "",
        Size = 1.0, Radius = 50, StarFightID = 0,
    },
}
