-- Sample rows: the skeletal-animation character models of the story lines (both the
-- sample's one character); the path names the template with its extension.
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
    [1] = Row{ ConfigID = 1, MType = 1, ModelPath = "Spine/Girl1.prefab" },
    [2] = Row{ ConfigID = 2, MType = 1, ModelPath = "Spine/Girl1.prefab" },
}
