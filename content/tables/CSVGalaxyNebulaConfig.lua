-- Sample rows of CSVGalaxyNebulaConfig.
return {
    [901] = {
        ID = 901, Modle = 9, Size = "2#3",
    },
}
