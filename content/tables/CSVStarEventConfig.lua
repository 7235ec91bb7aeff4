-- Sample rows of CSVStarEventConfig.
return {
    [1] = {
        ID = 1, Group = 1, GroupName = 22001, OpenLevel = 1, TimeLimit = 3600, MaxRing = 1, Ring = 1, Rate = 100,
        HeadID = 1, Name = 22002, Dec = 22003, IconPath = "ui/starevent/arrive", LevelInterval = "1#99", Type = 1,
        Param = "0", ResourceID = 0, GalaxyID = 102, Coordinate = {}, Quality = 1, UnlockCondition = 0, StarID = 501,
        Reward = 1, RewardMultiply = 1.0, Repeat = 0,
    },
    -- A trip to the star port of galaxy 102: opening the port's battle panel there finishes it.
    [2] = {
        ID = 2, Group = 1, GroupName = 22001, OpenLevel = 1, TimeLimit = 3600, MaxRing = 2, Ring = 2, Rate = 100,
        HeadID = 1, Name = 22004, Dec = 22005, IconPath = "ui/starevent/port", LevelInterval = "1#99", Type = 2,
        Param = "102", ResourceID = 0, GalaxyID = 102, Coordinate = {}, Quality = 1, UnlockCondition = 0, StarID = 501,
        Reward = 1, RewardMultiply = 1.0, Repeat = 0,
    },
}
