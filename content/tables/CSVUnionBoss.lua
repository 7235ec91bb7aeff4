-- Sample rows of CSVUnionBoss.
return {
    [1] = {
        ID = 1, Name = 26001, ResourcesID = 6, ResourcesSize = 2.0, IconPath = "ui/union/boss_1", BarrierID = 1,
        DefeatReward = 1, MonsterBlood = { 100000 },
    },
}
