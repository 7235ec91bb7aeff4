-- Sample rows: one drop.
local base = {
    id = 0, Module = 0, DropGroup = 0, NoDropRate = 0, RandomRewardType = 0, GuaId = 0, GuaTime = 0,
    GuaReward = 0, GuaType = 0,
}

local function Row(cells)
    local row = {}
    for k, v in pairs(base) do row[k] = v end
    for k, v in pairs(cells) do row[k] = v end
    return row
end

return {
    [1] = Row{ id = 1, FixedReward = "1001#100;1002#1", DropGroup = 1, NoDropRate = 2000 },
    [2] = Row{ id = 2, FixedReward = "1001#20", DropGroup = 0 },
}
