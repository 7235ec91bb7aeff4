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
    -- The sample chapter's bullets: the shell's shot and hit, the laser beam's loop.
    [3] = {
        SoundID = 3, Desc = "shell shot", ClipPath = "event:/Sound/bullet/cannon", RoleId = 0, Type = 0, Tittle = 0,
        Text = 0, Address = "", Random = 0, Loop = 0, Unload = 0, MaxNumber = 0, Sound = 1.0, LockSound = "",
        BgmMainSequence = 0, BgmMainName = 0,
    },
    [4] = {
        SoundID = 4, Desc = "laser beam", ClipPath = "event:/Sound/bullet/laser", RoleId = 0, Type = 0, Tittle = 0,
        Text = 0, Address = "", Random = 0, Loop = 1, Unload = 0, MaxNumber = 0, Sound = 1.0, LockSound = "",
        BgmMainSequence = 0, BgmMainName = 0,
    },
    [5] = {
        SoundID = 5, Desc = "shell hit", ClipPath = "event:/Sound/bullet/hit", RoleId = 0, Type = 0, Tittle = 0,
        Text = 0, Address = "", Random = 0, Loop = 0, Unload = 0, MaxNumber = 0, Sound = 1.0, LockSound = "",
        BgmMainSequence = 0, BgmMainName = 0,
    },
}
