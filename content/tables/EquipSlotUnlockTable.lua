-- Sample rows: one special-equipment slot.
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
    [1] = Row{ ID = 1, SlotName = 18001, OutSideUnlockCost = {}, UnlockLevel = 1 },
    [2] = Row{ ID = 2, SlotName = 18002, OutSideUnlockCost = { "1001#800" }, UnlockLevel = 8 },
}
