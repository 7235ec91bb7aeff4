-- Sample rows: one crew member.
local base = {
    ID = 0, Type = 0, TypeGroup = 0, Name = 0, UiMode = 0, Quality = 0, Attack = 0, AttrValue = 0, Hp = 0,
    Shield = 0, LevelGroup = 0, EntryNum = 0, EntryGroup = 0, Weight = 0, Effect = 0, Drop = 0,
}

local function Row(cells)
    local row = {}
    for k, v in pairs(base) do row[k] = v end
    for k, v in pairs(cells) do row[k] = v end
    return row
end

return {
    [1] = Row{ ID = 1, Type = 1, TypeGroup = 1, Name = 19001, Icon = "UI/Crew/1", UiMode = 5007, Quality = 2, Attack = 50, Hp = 500, Shield = 100, AttrId = { "1" } },
    [2] = Row{ ID = 2, Type = 2, TypeGroup = 1, Name = 19002, Icon = "UI/Crew/2", Quality = 3, Attack = 80, Hp = 300, Shield = 200, AttrId = { "2" } },
}
