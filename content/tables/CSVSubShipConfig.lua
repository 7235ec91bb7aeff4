-- Sample rows: one sub-ship type, referenced from a ship's "Subship" slots.
local base = {
    Id = 0, Angle = 45, Speed = 6, Time = 800, BuildupDis = 0.5, HpScale = 3000, ShieldScale = 3000,
}

local function Row(cells)
    local row = {}
    for k, v in pairs(base) do row[k] = v end
    for k, v in pairs(cells) do row[k] = v end
    return row
end

return {
    [4001] = Row{ Id = 4001, Pos = { -3, -2 }, UIPos = { -1, 0 } },
}
