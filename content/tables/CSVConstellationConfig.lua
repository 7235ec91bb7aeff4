-- Sample rows of CSVConstellationConfig.
return {
    [1] = {
        ID = 1, TxtPath = "Galaxy/constellation_1.prefab", Coordinate = { 60.0, 20.0 }, IsOpen = 1, Name = 11001,
        Position = 1, ResourcesShow = 0, Letter = "A",
    },
}
