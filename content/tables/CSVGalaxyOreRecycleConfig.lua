-- Sample rows of CSVGalaxyOreRecycleConfig.
return {
    [1] = {
        MineID = 301, MineItem = 50004, Price = "50003#20", Num = 1,
    },
}
