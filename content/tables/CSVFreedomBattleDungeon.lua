-- Sample rows: one free-battle level.
local base = {
    BarrierID = 0, BarrierName = 0, RoomId = 0, EnemyName = 0, IsHpBarshow = 0, VictoryCondition = 0,
    DefeatCondition = 0,
}

local function Row(cells)
    local row = {}
    for k, v in pairs(base) do row[k] = v end
    for k, v in pairs(cells) do row[k] = v end
    return row
end

return {
    [1] = Row{ BarrierID = 1, BarrierName = 25001, RoomId = 1, EnemyName = 25101, IsHpBarshow = 1, EnemySquad = { "1#9001" }, ReinforceShip = { "1#1002#0#1" }, VictoryCondition = 3, DefeatCondition = 1 },
}
