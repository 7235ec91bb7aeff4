-- Sample rows of CSVMapConfig.
return {
    [1] = {
        MapID = 1, Background = "scenes/battle/bg_1.prefab", BgmID = 2, FieldRange = "-500#-300;500#300",
        HardCapRange = "-600#-400;600#400", CameraMotionTime = 1, DefenerGrid = { 200.0, 100.0, 40.0, 40.0 },
        Grid = { -200.0, 100.0, 40.0, 40.0 }, DefenerDestinationSpeed = 10.0, DefenerAngle = 180.0,
        AttackerGrid = { -200.0, 100.0, 40.0, 40.0 }, AttackerAngle = 0.0, AssistPosition = { -300.0, 0.0 },
        AssistAngle = 0.0, AssistViewRange = 300, CameraID = 1, CameraFollowID = 2, CameraFreeId = 3,
    },
    -- The sample chapter's field: the player's ship near the bottom edge, the waves
    -- entering from the top.
    [2] = {
        MapID = 2, Background = "scenes/battle/bg_1.prefab", BgmID = 2, FieldRange = "-40#-50;40#50",
        HardCapRange = "-50#-60;50#60", CameraMotionTime = 1, DefenerGrid = { -6.0, -30.0, 6.0, 6.0 },
        Grid = { -6.0, -36.0, 6.0, 6.0 }, DefenerDestinationSpeed = 10.0, DefenerAngle = 0.0,
        AttackerGrid = { -6.0, 30.0, 6.0, 6.0 }, AttackerAngle = 180.0, AssistPosition = { -30.0, -40.0 },
        AssistAngle = 0.0, AssistViewRange = 60, CameraID = 1, CameraFollowID = 2, CameraFreeId = 3,
    },
    -- The universe map, where every galaxy is a node (the galaxy scene manager's scene 10000).
    [10000] = {
        MapID = 10000, Background = "scenes/battle/bg_1.prefab", BgmID = 2, FieldRange = "-500#-300;500#300",
        HardCapRange = "-600#-400;600#400", CameraMotionTime = 1, DefenerGrid = { 200.0, 100.0, 40.0, 40.0 },
        Grid = { -200.0, 100.0, 40.0, 40.0 }, DefenerDestinationSpeed = 10.0, DefenerAngle = 180.0,
        AttackerGrid = { -200.0, 100.0, 40.0, 40.0 }, AttackerAngle = 0.0, AssistPosition = { -300.0, 0.0 },
        AssistAngle = 0.0, AssistViewRange = 300, CameraID = 1, CameraFollowID = 2, CameraFreeId = 3,
    },
}
