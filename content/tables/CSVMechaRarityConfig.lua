-- Sample rows: one plane rarity with its colours and draw presentation.
local base = {
    ID = 0, Name = 0, DrawEffect1 = 0, PopDelay = 0, DrawEffect2 = 0, PopDelay2 = 0, IconEffect = 0,
    DrawSound1 = 0, Type2Tips = 0,
}

local function Row(cells)
    local row = {}
    for k, v in pairs(base) do row[k] = v end
    for k, v in pairs(cells) do row[k] = v end
    return row
end

return {
    [1] = Row{ ID = 1, Name = 17201, QualityColour = { 1, 1, 1, 1 }, QualityName = "Q1" },
    [2] = Row{ ID = 2, Name = 17202, QualityColour = { 1, 1, 1, 1 }, QualityName = "Q2" },
    [3] = Row{ ID = 3, Name = 17203, QualityColour = { 1, 1, 1, 1 }, QualityName = "Q3" },
}
