-- Sample rows: one set of AI arguments of a plane, named by the plane's "AI" column.
local base = {
    ID = 0, ViewRange = 30, AIType = 0, AvoidRange = 5, OutRange = 8, CircleRange = 10, CircleRangeMin = 8,
    CircleRangeMax = 12, CircleRangeInterval = 1, CheckerId = 1,
}

local function Row(cells)
    local row = {}
    for k, v in pairs(base) do row[k] = v end
    for k, v in pairs(cells) do row[k] = v end
    return row
end

return {
    [1] = Row{ ID = 1, AIType = 1, Patrol = { "-12#4", "12#24" }, ViewRange = 30, AvoidRange = 3, OutRange = 8, Idle = "Idle", Move = "Move", Back = "Back", AvoidAngle = { 30, 60 } },
}
