-- Sample rows: one robot ship.
local base = {
    ID = 0, ShipID = 0,
}

local function Row(cells)
    local row = {}
    for k, v in pairs(base) do row[k] = v end
    for k, v in pairs(cells) do row[k] = v end
    return row
end

return {
    [9001] = Row{ ID = 9001, ShipID = 1002, InitialValue = { 5000, 1000, 80 }, TowerId = { 2011 } },
    [9002] = Row{ ID = 9002, ShipID = 1002, InitialValue = { 4000, 800, 60 }, TowerId = { 2011 } },
}
