-- Sample rows of CSVSoundConfig.
return {
    [1] = {
        SoundID = 1, Desc = "galaxy music", ClipPath = "event:/bgm/galaxy", RoleId = 0, Type = 0, Tittle = 0,
        Text = 0, Address = "", Random = 0, Loop = 1, Unload = 0, MaxNumber = 1, Sound = 1.0, LockSound = "",
        BgmMainSequence = 0, BgmMainName = 0,
    },
    [2] = {
        SoundID = 2, Desc = "battle music", ClipPath = "event:/bgm/battle", RoleId = 0, Type = 0, Tittle = 0,
        Text = 0, Address = "", Random = 0, Loop = 1, Unload = 0, MaxNumber = 1, Sound = 1.0, LockSound = "",
        BgmMainSequence = 0, BgmMainName = 0,
    },
}
