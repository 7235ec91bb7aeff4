-- Sample rows: one attribute entry that a plane lists under "PassiveSkill".
local base = {
    ID = 0, Name = 0, Des = 0, RequireQuality = 0, Shield_Pct = 0, Hp_Pct = 0, Attack_Pct = 0,
    Lasting_Pct = 0, FillingTime_Pct = 0,
}

local function Row(cells)
    local row = {}
    for k, v in pairs(base) do row[k] = v end
    for k, v in pairs(cells) do row[k] = v end
    return row
end

return {
    [1] = Row{ ID = 1, Name = 17301, Des = 17401, RequireQuality = 1, Shield_Pct = 500, Hp_Pct = 500 },
    [2] = Row{ ID = 2, Name = 17302, Des = 17402, RequireQuality = 3, Attack_Pct = 1000, SkilllevelSwitch = { "201#1" } },
}
