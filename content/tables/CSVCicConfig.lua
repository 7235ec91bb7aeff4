-- Sample rows of CSVCicConfig.
return {
    [1] = {
        ID = 1, MonitoringEvent = 1, EventParam = "1", BroadcastIcon = 1, BroadcastIconPos = { 0.0, 0.0 },
        BroadcastIconSize = 1.0, Broadcast = 38001, BroadcastBackIcon = 0, BroadcastBackIconPos = {},
        BroadcastBackIconSize = 1.0, BroadcastBack = 0,
    },
    [2] = {
        ID = 2, MonitoringEvent = 3, EventParam = "", BroadcastIcon = 1, BroadcastIconPos = { 0.0, 0.0 },
        BroadcastIconSize = 1.0, Broadcast = 38002, BroadcastBackIcon = 0, BroadcastBackIconPos = {},
        BroadcastBackIconSize = 1.0, BroadcastBack = 0,
    },
    [3] = {
        ID = 3, MonitoringEvent = 4, EventParam = "1;500", BroadcastIcon = 1, BroadcastIconPos = { 0.0, 0.0 },
        BroadcastIconSize = 1.0, Broadcast = 38003, BroadcastBackIcon = 0, BroadcastBackIconPos = {},
        BroadcastBackIconSize = 1.0, BroadcastBack = 0,
    },
}
