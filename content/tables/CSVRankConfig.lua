-- Sample rows: one ranked-match tier.
local base = {
    id = 0, GameType = 0, Step = 0, PlayerRankMin = 0, PlayerRankMax = 0, EnemyRankMin = 0, EnemyRankMax = 0,
    FailReward = 0, EnemyPointsMin = 0, EnemyPointsMax = 0, VictoryCondition = 0, DefeatCondition = 0,
    WinVariate = 0, FailVariate = 0, Variate1 = 0, Variate2 = 0,
}

local function Row(cells)
    local row = {}
    for k, v in pairs(base) do row[k] = v end
    for k, v in pairs(cells) do row[k] = v end
    return row
end

return {
    [1] = Row{ id = 1, Name = "青铜", GameType = 1, Step = 1, PlayerRankMin = 1, PlayerRankMax = 10, EnemyRankMin = 1, EnemyRankMax = 12, MapId = { 1 }, WinReward = { 1 }, FailReward = 2, VictoryCondition = 3, DefeatCondition = 1 },
    [2] = Row{ id = 2, Name = "白银", GameType = 1, Step = 2, PlayerRankMin = 11, PlayerRankMax = 20, EnemyRankMin = 9, EnemyRankMax = 22, MapId = { 1 }, WinReward = { 1 }, FailReward = 2, VictoryCondition = 3, DefeatCondition = 1 },
}
