-- Sample rows: one entry of a drop group.
local base = {
    id = 0, GroupId = 0, ItemId = 0, Quality = 0, Weight = 0, numMin = 0, numMax = 0, StepPitch = 0,
    GuaItem = 0,
}

local function Row(cells)
    local row = {}
    for k, v in pairs(base) do row[k] = v end
    for k, v in pairs(cells) do row[k] = v end
    return row
end

return {
    [1] = Row{ id = 1, GroupId = 1, ItemId = 1002, Quality = 2, Weight = 6000, numMin = 1, numMax = 2, StepPitch = 1 },
    [2] = Row{ id = 2, GroupId = 1, ItemId = 1003, Quality = 3, Weight = 4000, numMin = 1, numMax = 1, StepPitch = 1 },
}
