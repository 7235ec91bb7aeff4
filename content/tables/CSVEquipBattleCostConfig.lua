-- Sample rows of CSVEquipBattleCostConfig.
return {
    [1] = {
        ID = 1, Template = 1, Number = 1, Cost = 10,
    },
    [2] = {
        ID = 2, Template = 1, Number = 2, Cost = 20,
    },
}
