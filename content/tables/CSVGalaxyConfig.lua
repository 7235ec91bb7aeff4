-- Sample rows of CSVGalaxyConfig.
return {
    [101] = {
        GalaxyID = 101, Name = 10101, Dec = 10102, Belong = 1, Type = 1, Level = 1,
        IconPath = "ui/universe/galaxy_101", IconSize = 1.0, Coordinate = { 0.0, 0.0 }, ConnectedGalaxy = { 102 },
        lineID = { 1 }, StargateID = { 201 }, BirthLocation = "0;0", Resources = {}, MinMap = 0.05, MinMap2 = 0.1,
        IsOpne = 1, BgmID = 1, MapID = 1, Staticid = { 601 }, MineID = { 301 }, Random = 0, StarCycle = 0,
        Star = { 501 }, TransmitEffectID = 0, MaxGuidePort = 1, MaxRolePort = 5, MaxCampPort = 2, SafeType = 1,
        SecureText = 10103, SafeParameter = 10, NpcID = { 701 }, NpcRefresh = 60, PlanetID = { 401 },
        BuffProbability = 0.5, BuffGroup = 1, BuffID = 1, RloePortBonus = 1.0, StarGateIcon = "ui/minimap/stargate",
        StarGatePrefab = "Galaxy/stargate.prefab",
    },
    [102] = {
        GalaxyID = 102, Name = 10201, Dec = 10202, Belong = 1, Type = 1, Level = 5,
        IconPath = "ui/universe/galaxy_102", IconSize = 1.0, Coordinate = { 120.0, 40.0 }, ConnectedGalaxy = { 101 },
        lineID = { 1 }, StargateID = { 202 }, BirthLocation = "0;0", Resources = {}, MinMap = 0.05, MinMap2 = 0.1,
        IsOpne = 1, BgmID = 1, MapID = 1, Staticid = {}, MineID = {}, Random = 0, StarCycle = 0, Star = {},
        TransmitEffectID = 0, MaxGuidePort = 0, MaxRolePort = 0, MaxCampPort = 0, SafeType = 2, SecureText = 10203,
        SafeParameter = 20, NpcID = {}, NpcRefresh = 0, PlanetID = {}, BuffProbability = 1.0, BuffGroup = 0,
        BuffID = 0, RloePortBonus = 1.0, StarGateIcon = "ui/minimap/stargate",
        StarGatePrefab = "Galaxy/stargate.prefab",
    },
}
