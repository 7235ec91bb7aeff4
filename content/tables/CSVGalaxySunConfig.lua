-- Sample rows of CSVGalaxySunConfig.
return {
    [501] = {
        StarID = 501, Name = 29001, Dec = 29002, ResourceID = 5202, ResourceSize = 3.0, MapIcon = "ui/minimap/sun",
        Size = 1.5, IconPath = "ui/sun/sun_1", Range = 400.0, Map = { 1 }, Weight = 1, MineNum = "1#2",
        MinetId = { 301 }, MineRange = "200#400", MeteoriteBelt = { 801 }, MeteoriteBeltNum = "1#1",
        PlanetNum = "1#1", PlanetId = { 401 }, RestockTime = 600, RestockMeter = "100", Nebula = { 901 },
        NebulaRange = "300#500", NebulaNum = "1#1", StarCycle = 1, Radius = 120, StarFightID = 1,
    },
}
