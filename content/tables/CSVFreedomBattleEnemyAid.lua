-- Sample rows: one condition for an enemy reinforcement of a free battle.
local base = {
    ReinforceID = 0, ConditionType = 0, Symbol = 0,
}

local function Row(cells)
    local row = {}
    for k, v in pairs(base) do row[k] = v end
    for k, v in pairs(cells) do row[k] = v end
    return row
end

return {
    [1] = Row{ ReinforceID = 1, ConditionType = 2, ConditionParam = "30000", Symbol = 5 },
}
