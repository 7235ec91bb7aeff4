-- Sample rows: the multipliers of one plane level.
local base = {
    ID = 0, LevelGroup = 0, level = 0, HpScale = 0, ShieldScale = 0, AttackScale = 0, PowerScale = 0,
}

local function Row(cells)
    local row = {}
    for k, v in pairs(base) do row[k] = v end
    for k, v in pairs(cells) do row[k] = v end
    return row
end

return {
    [101] = Row{ ID = 101, LevelGroup = 1, level = 1, ItemCost = { "1001#50" }, HpScale = 1, ShieldScale = 1, AttackScale = 1, PowerScale = 1 },
    [102] = Row{ ID = 102, LevelGroup = 1, level = 2, ItemCost = { "1001#100" }, HpScale = 1.1, ShieldScale = 1.1, AttackScale = 1.1, PowerScale = 1.1 },
    [103] = Row{ ID = 103, LevelGroup = 1, level = 3, ItemCost = { "1001#150" }, HpScale = 1.2, ShieldScale = 1.2, AttackScale = 1.2, PowerScale = 1.2 },
    [104] = Row{ ID = 104, LevelGroup = 1, level = 4, ItemCost = { "1001#200" }, HpScale = 1.3, ShieldScale = 1.3, AttackScale = 1.3, PowerScale = 1.3 },
    [105] = Row{ ID = 105, LevelGroup = 1, level = 5, ItemCost = { "1001#250" }, HpScale = 1.4, ShieldScale = 1.4, AttackScale = 1.4, PowerScale = 1.4 },
}
