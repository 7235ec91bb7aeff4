-- Sample rows: one battle card.
local base = {
    ID = 0, Name = 0, Text = 0, SkillChangeId = 0, Sort = 0, Weight = 0, CardOrigin = 0, CBAGroupType = 0,
    CostType = 0, CostNum = 0,
}

local function Row(cells)
    local row = {}
    for k, v in pairs(base) do row[k] = v end
    for k, v in pairs(cells) do row[k] = v end
    return row
end

return {
    [1] = Row{ ID = 1, Name = 21001, Text = 21101, Icon = "UI/Card/1", BatteryId = { 2001, 2002 }, SkillChangeId = 1, Sort = 1, Weight = 100 },
    [2] = Row{ ID = 2, Name = 21002, Text = 21102, Icon = "UI/Card/2", BatteryId = { 2003 }, SkillChangeId = 0, Sort = 2, Weight = 50 },
}
