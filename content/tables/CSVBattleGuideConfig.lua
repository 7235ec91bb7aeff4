-- Sample rows of CSVBattleGuideConfig.
return {
    [1] = {
        ID = 1, MoniterEventType = 1, MoniterEventParam = "50", CameraId = "", BgmId = 0, TriggerType = 1,
        TriggerParam = "36002#36003", Role = 1, RoleName = 36001, RoleShifting = { 0, 0 }, Description = 36004,
        NextID = 0,
    },
}
