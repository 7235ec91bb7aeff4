-- Sample rows: one armour slot of a ship.
local base = {
    ID = 0, UnlockCard = 0, SlotName = 0, UnlockLevel = 0,
}

local function Row(cells)
    local row = {}
    for k, v in pairs(base) do row[k] = v end
    for k, v in pairs(cells) do row[k] = v end
    return row
end

return {
    [1] = Row{ ID = 1, SlotName = 17001, OutSideUnlockCost = {}, UnlockLevel = 1 },
    [2] = Row{ ID = 2, UnlockCard = 1, SlotName = 17002, OutSideUnlockCost = { "1001#500" }, UnlockLevel = 5 },
}
