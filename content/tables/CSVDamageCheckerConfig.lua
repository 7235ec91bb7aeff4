-- Sample rows: one hit box of bullets.
local base = {
    BoxId = 0, Shape = 0, Interval = 0, HitDecide = 0,
}

local function Row(cells)
    local row = {}
    for k, v in pairs(base) do row[k] = v end
    for k, v in pairs(cells) do row[k] = v end
    return row
end

return {
    [1] = Row{ BoxId = 1, Shape = 1, ShapeParam = { 0.3 }, Interval = 0, Color = { 1, 0, 0, 1 } },
    [2] = Row{ BoxId = 2, Shape = 2, ShapeParam = { 0.5, 10 }, Interval = 200, Color = { 0, 1, 0, 1 } },
}
