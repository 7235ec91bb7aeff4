-- Sample rows: one spawn group of a wave.
local base = {
    MonsterGroupId = 0, MonsterBunchID = 0, MonEnterTime = 0, MonFormId = 0,
}

local function Row(cells)
    local row = {}
    for k, v in pairs(base) do row[k] = v end
    for k, v in pairs(cells) do row[k] = v end
    return row
end

return {
    [111] = Row{ MonsterGroupId = 111, MonsterBunchID = 11, MonsterGroup = "3001#2", MonEnterTime = 3000, MonFormId = 1 },
    [121] = Row{ MonsterGroupId = 121, MonsterBunchID = 12, MonsterGroup = "3001#2", MonEnterTime = 2000, MonFormId = 3 },
    [122] = Row{ MonsterGroupId = 122, MonsterBunchID = 12, MonsterGroup = "3002#1", MonEnterTime = 0, MonFormId = 2 },
    [131] = Row{ MonsterGroupId = 131, MonsterBunchID = 13, MonsterGroup = "3003#1", MonEnterTime = 0, MonFormId = 2 },
    [141] = Row{ MonsterGroupId = 141, MonsterBunchID = 14, MonsterGroup = "3003#1", MonEnterTime = 0, MonFormId = 4 },
    [142] = Row{ MonsterGroupId = 142, MonsterBunchID = 14, MonsterGroup = "3001#2", MonEnterTime = 4000, MonFormId = 3 },
}
