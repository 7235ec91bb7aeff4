-- Sample rows of CSVFlyWordConfig.
return {
    [1] = {
        Id = 1, Name = "damage", AniName = "fly_up", IsAdd = false, Type = 1, RandomOffset = "1.5#0.5",
        AnimationDuration = 800,
    },
    [2] = {
        Id = 2, Name = "heal", AniName = "fly_up", IsAdd = true, Type = 2, RandomOffset = "1#1",
        AnimationDuration = 800,
    },
}
