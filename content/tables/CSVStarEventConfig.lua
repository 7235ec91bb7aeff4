-- Sample rows of CSVStarEventConfig.
return {
    [1] = {
        ID = 1, Group = 1, GroupName = 22001, OpenLevel = 1, TimeLimit = 3600, MaxRing = 1, Ring = 1, Rate = 100,
        HeadID = 1, Name = 22002, Dec = 22003, IconPath = "ui/starevent/arrive", LevelInterval = "1#99", Type = 1,
        Param = "0", ResourceID = 0, GalaxyID = 102, Coordinate = {}, Quality = 1, UnlockCondition = 0, StarID = 501,
        Reward = 1, RewardMultiply = 1.0, Repeat = 0,
    },
}
