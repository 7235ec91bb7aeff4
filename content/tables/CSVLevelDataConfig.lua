-- Sample rows: one battle level (barrier).
local base = {
    BarrierID = 0, ChapterID = 0, Name = 0, AreaName = 0, BarrierName = 0, IconType = 1, LeveldDistance = 0,
    FreeBattleIcon = 0, FreeBattleIconSize = 0, RoomId = 1, BarrierType = 0, Length = 100, PrefabLength = 5,
    BgmID = 1, OrderID = 0, LastBarrier = 0, NextBarrier = 0, OpenLevel = 1, CardGetId = 0, FreeBattleId = 0,
    Reinforce = 0, IsBoss = 0, SuggestPower = 1000, Chance = 0, Line = 0, Protect = 0, VictoryCondition = 1,
    EndDelay = 0, DefeatCondition = 1, LevelGrade = 0, Difficulty = 0, Time = 0, BattlePowerType = 0,
    BattlePowerValue = 0,
}

local function Row(cells)
    local row = {}
    for k, v in pairs(base) do row[k] = v end
    for k, v in pairs(cells) do row[k] = v end
    return row
end

return {
    [101] = Row{ BarrierID = 101, ChapterID = 1, Name = 23001, AreaName = 23101, BarrierName = 23201, RoomId = 2, PrefabLength = 2, BarrierType = 1, OrderID = 1, NextBarrier = 102, RoundID = { 1, 2, 4 }, Event = {}, BackgroundSpeed = { 1 }, FreeBattleId = 1, RewardShow = "1001#100" },
    [102] = Row{ BarrierID = 102, ChapterID = 1, Name = 23002, AreaName = 23101, BarrierName = 23202, BarrierType = 4, OrderID = 2, LastBarrier = 101, NextBarrier = 103, RoundID = { 3 }, Event = {}, BackgroundSpeed = { 1 }, RewardShow = "1001#150" },
    [103] = Row{ BarrierID = 103, ChapterID = 1, Name = 23003, AreaName = 23101, BarrierName = 23203, BarrierType = 4, OrderID = 3, LastBarrier = 102, RoundID = { 3 }, Event = {}, BackgroundSpeed = { 1 }, IsBoss = 1, VictoryCondition = 2, RewardShow = "1001#300" },
    [901] = Row{ BarrierID = 901, ChapterID = 0, Name = 23009, BarrierType = 5, FreeBattleId = 1, Time = 180000, VictoryCondition = 3, Event = {} },
}
