-- Sample rows: two ranked-match tiers, and the tier of the fights outside the arena.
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
    -- A fight outside the arena (a galaxy fleet's, a friend's) has fight type 0 and rank 0:
    -- its map is this tier's, the sample chapter's field.
    [3] = Row{ id = 3, Name = "星系", GameType = 0, Step = 0, PlayerRankMin = 0, PlayerRankMax = 0, EnemyRankMin = 0, EnemyRankMax = 0, MapId = { 2 }, WinReward = {}, VictoryCondition = 3, DefeatCondition = 1 },
}
