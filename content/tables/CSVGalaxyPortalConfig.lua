-- Sample rows of CSVGalaxyPortalConfig.
return {
    [201] = {
        StargateID = 201, Name = 14001, ConnectedStargate = 202, ConnectedGalaxy = 102,
        IconPath = "ui/minimap/stargate", ModelPath = "Galaxy/stargate.prefab", ModelSize = 1.0,
        Coordinate = { -300, 0 }, TransmitEffectID = 1,
    },
    [202] = {
        StargateID = 202, Name = 14002, ConnectedStargate = 201, ConnectedGalaxy = 101,
        IconPath = "ui/minimap/stargate", ModelPath = "Galaxy/stargate.prefab", ModelSize = 1.0,
        Coordinate = { 300, 0 }, TransmitEffectID = 1,
    },
}
