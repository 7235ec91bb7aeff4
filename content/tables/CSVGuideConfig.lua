-- Sample rows of CSVGuideConfig.
return {
    [1] = {
        ID = 1, Description = 35001, Check = 1, Group = 1, GuideType = 1, Sync = 0, Order1 = 0, Role = 1,
        RoleName = 35002, RoleShifting = { 0, 0 }, Bangs = 0, ShowType = 1, ShowFinger = 1, HollowDir = {},
        HollowType = 1, HollowParam = "BtnStart", ViewType = 1, Delay = 0.5, CameraScale = 0, HollowShape = 0,
        HollowOffsetX = 0.0, HollowOffsetY = 0.0, HollowOutSizeX = 200.0, HollowOutSizeY = 80.0, ShowArt = 0,
        TriggerCondition = 1, TriggerParam = { 1 }, TriggerLimitLevel = {}, IsTriggerLimitGroup = 0,
        TriggerLimitGroup = 0, Order = 1, FinishCondition = 1, FinishParam = {}, NextID = 2, Nextface = 0,
        ShowInterface = 0, InterfaceName = 0, ServerSave = 1, Server = 0, TriggerOff = 0, GuideIds = {},
        ShowProgress = 0, CallLua = 0, ResponseType = 1, ResponseParam = 0, PauseGame = 0,
    },
    [2] = {
        ID = 2, Description = 35003, Check = 1, Group = 1, GuideType = 1, Sync = 0, Order1 = 0, Role = 1,
        RoleName = 35002, RoleShifting = { 0, 0 }, Bangs = 0, ShowType = 1, ShowFinger = 0, HollowDir = {},
        HollowType = 0, HollowParam = "", ViewType = 0, Delay = 0.0, CameraScale = 0, HollowShape = 0,
        HollowOffsetX = 0.0, HollowOffsetY = 0.0, HollowOutSizeX = 0.0, HollowOutSizeY = 0.0, ShowArt = 0,
        TriggerCondition = 0, TriggerParam = {}, TriggerLimitLevel = {}, IsTriggerLimitGroup = 0,
        TriggerLimitGroup = 0, Order = 2, FinishCondition = 0, FinishParam = {}, NextID = 0, Nextface = 0,
        ShowInterface = 0, InterfaceName = 0, ServerSave = 1, Server = 0, TriggerOff = 0, GuideIds = {},
        ShowProgress = 0, CallLua = 0, ResponseType = 0, ResponseParam = 0, PauseGame = 0,
    },
}
