-- Sample rows: one crew attribute bonus.
local base = {
    ID = 0, Group = 0, FilterShipType = 0, FilterForce = 0, AttrId = 0, Step = 0, Weight = 0, Name = 0,
    Text = 0, AttrType = 0,
}

local function Row(cells)
    local row = {}
    for k, v in pairs(base) do row[k] = v end
    for k, v in pairs(cells) do row[k] = v end
    return row
end

return {
    [1] = Row{ ID = 1, Group = 1, AttrId = 1, AttrParm = { 100 }, Name = 19101, Text = 19201 },
    [2] = Row{ ID = 2, Group = 1, FilterShipType = 1, AttrId = 2, AttrParm = { 50 }, Name = 19102, Text = 19202, EquipCultivateId = {} },
}
