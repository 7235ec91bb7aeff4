-- Sample rows: one hangar of a ship, from which planes take off.
local base = {
    Id = 0, ShipId = 0, Mode = 1, MechaId = 0, InitialAngle = 0, ViewRange = 50, Num = 2, BeginTime = 1000,
    TakeOffTime = 500, ReduceFillingTime = 0,
}

local function Row(cells)
    local row = {}
    for k, v in pairs(base) do row[k] = v end
    for k, v in pairs(cells) do row[k] = v end
    return row
end

return {
    [3001] = Row{ Id = 3001, ShipId = 1001, MechaId = 7001, ViewAngle = { 180, 180 }, Pos = { 0, 0 }, AppearPos = { 0, 1 }, TakeOffPos = { 0, 3 }, ReturnPos = { 0, 1 } },
}
