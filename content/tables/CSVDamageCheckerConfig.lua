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
    [1] = Row{ BoxId = 1, Shape = 1, ShapeParam = { 0.8 }, Interval = 0, Color = { 1, 0, 0, 1 } },
    [2] = Row{ BoxId = 2, Shape = 2, ShapeParam = { 0.5, 10 }, Interval = 200, Color = { 0, 1, 0, 1 } },
    [3] = Row{ BoxId = 3, Shape = 1, ShapeParam = { 3 }, Interval = 500, Color = { 1, 0.5, 0, 1 } },
    [4] = Row{ BoxId = 4, Shape = 2, ShapeParam = { 1, 36 }, Interval = 200, Color = { 0, 1, 1, 1 } },
    -- The reflecting laser's beam: 0.5 wide, 30 long.
    [5] = Row{ BoxId = 5, Shape = 4, ShapeParam = { 0.5, 30 }, Interval = 200, Color = { 1, 0, 1, 1 } },
}
