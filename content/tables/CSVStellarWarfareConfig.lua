-- Sample rows of CSVStellarWarfareConfig.
return {
    [1] = {
        Id = 1, Cost = "50003#1000", Resources = "50004#50", Power = 5000, MapID = 1, BuffID = { 1 },
        BuffNum = { 1 }, MonsterGroup = 1, MaxScenceMonster = 3, MaxMonster = 10, MonsterRefresh = 300,
        Range = "400",
    },
}
