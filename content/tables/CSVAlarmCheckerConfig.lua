-- Sample rows: one bullet-alarm setting of the circling AI.
local base = {
    ID = 0, ViewRange = 0, AlarmNum = 0, CheckInterval = 0,
}

local function Row(cells)
    local row = {}
    for k, v in pairs(base) do row[k] = v end
    for k, v in pairs(cells) do row[k] = v end
    return row
end

return {
    [1] = Row{ ID = 1, ViewRange = 30, AlarmNum = 3, CheckInterval = 1000 },
}
