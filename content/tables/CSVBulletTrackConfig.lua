-- Sample rows: one bullet trajectory.
local base = {
    RouteId = 0, RouteType = 0, BulletSpeed = 0, AngleSpeed = 0, StartPos = 0, Dir = 0,
}

local function Row(cells)
    local row = {}
    for k, v in pairs(base) do row[k] = v end
    for k, v in pairs(cells) do row[k] = v end
    return row
end

return {
    [1] = Row{ RouteId = 1, RouteType = 1, BulletSpeed = 20, StartPos = 1, Dir = 1 },
    [2] = Row{ RouteId = 2, RouteType = 4, BulletSpeed = 40, StartPos = 1, Dir = 1 },
    [3] = Row{ RouteId = 3, RouteType = 3, BulletSpeed = 15, AngleSpeed = 180, StartPos = 1, Dir = 3 },
    -- The reflecting laser (its length is its hit box's), and a line diffusion: speed up for
    -- 300 ms, slow down for 300 ms, stand 200 ms, then to the target straight within 30
    -- degrees of the cannon, else on a sine wave (amplitude 1 to 2, frequency 1 to 2).
    [4] = Row{ RouteId = 4, RouteType = 7, BulletSpeed = 0, StartPos = 1, Dir = 1 },
    [5] = Row{ RouteId = 5, RouteType = 9, BulletSpeed = 10, StartPos = 1, Dir = 9, SpecialTrajectoryParam = { 300, 300, 200, 1, 2, 1, 2, 30 } },
}
