-- Sample rows of CSVNPCAIConfig.
return {
    [1] = {
        ID = 1, Type = 1, TypeParam = "", WanderRange = 200, FightView = 150, TrackView = 250, PatrolInterval = 10,
    },
}
