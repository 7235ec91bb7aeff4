-- Sample rows: one robot opponent.
local base = {
    ID = 0, GameType = 0, Name = 0, Head = 0, Frame = 0, InitialScoreMin = 0, InitialScoreMax = 0,
    FlagShipID = 0, ShowPower = 0,
}

local function Row(cells)
    local row = {}
    for k, v in pairs(base) do row[k] = v end
    for k, v in pairs(cells) do row[k] = v end
    return row
end

return {
    [1] = Row{ ID = 1, GameType = 1, Name = 19301, Head = 1, Frame = 1, InitialScoreMin = 1000, InitialScoreMax = 1200, RobotFleet = { "1#9001", "2#9002" }, FlagShipID = 9001, ShowPower = 900 },
}
