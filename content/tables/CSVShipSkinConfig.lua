-- Sample rows: one ship skin.
local base = {
    Id = 0, MainShip = 0, Quality = 0, Name = 0, Mod = 0, UIMod = 0, Item = 0, GetWay = 0, Sort = 0,
}

local function Row(cells)
    local row = {}
    for k, v in pairs(base) do row[k] = v end
    for k, v in pairs(cells) do row[k] = v end
    return row
end

return {
    [6001] = Row{ Id = 6001, MainShip = 1001, Quality = 3, Name = 16001, Mod = 5001, UIMod = 5001, Icon = "UI/Skin/6001" },
}
