-- Sample rows of CSVNPCConfig.
return {
    [701] = {
        ID = 701, Type = 1, BirtPoint = { 100, -100 }, AI = 1, Reward = 1, Name = 17001, Speed = 8.0, BarrierID = 1,
        ShowPower = 800, RobotPlanes = "", RobotFleet = { "1#1" }, SingGirlID = "",
    },
}
