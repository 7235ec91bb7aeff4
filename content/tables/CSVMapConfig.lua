-- Sample rows of CSVMapConfig.
return {
    [1] = {
        MapID = 1, Background = "scenes/battle/bg_1.prefab", BgmID = 2, FieldRange = "-500#-300;500#300",
        HardCapRange = "-600#-400;600#400", CameraMotionTime = 1, DefenerGrid = { 200.0, 100.0, 40.0, 40.0 },
        Grid = { -200.0, 100.0, 40.0, 40.0 }, DefenerDestinationSpeed = 10.0, DefenerAngle = 180.0,
        AttackerGrid = { -200.0, 100.0, 40.0, 40.0 }, AttackerAngle = 0.0, AssistPosition = { -300.0, 0.0 },
        AssistAngle = 0.0, AssistViewRange = 300, CameraID = 1, CameraFollowID = 2, CameraFreeId = 3,
    },
}
