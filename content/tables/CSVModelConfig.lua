-- Sample rows: one skeletal-animation character model.
local base = {
    ConfigID = 0, MType = 0, AnimPath = 0,
}

local function Row(cells)
    local row = {}
    for k, v in pairs(base) do row[k] = v end
    for k, v in pairs(cells) do row[k] = v end
    return row
end

return {
    [1] = Row{ ConfigID = 1, MType = 1, ModelPath = "Spine/Girl1" },
}
