-- Sample rows: one buff definition.
local base = {
    BuffID = 0, BuffType = 0, ConflictID = 0, Priority = 0, Duration = 0, IntervalTime = 0, Effect = 0,
    IsEffectScale = 0, BuffoverlapLimit = 0,
}

local function Row(cells)
    local row = {}
    for k, v in pairs(base) do row[k] = v end
    for k, v in pairs(cells) do row[k] = v end
    return row
end

return {
    [1] = Row{ BuffID = 1, BuffType = 1, Duration = 3000, Effect = 5101, CtrlFlag = { 2 }, BuffoverlapLimit = 1 },
    [2] = Row{ BuffID = 2, BuffType = 2, Duration = 5000, IntervalTime = 1000, CtrlFlag = {}, BuffoverlapLimit = 3 },
    [3] = Row{ BuffID = 3, BuffType = 3, Duration = 0, CtrlFlag = {}, BuffoverlapLimit = 1 },
    [4] = Row{ BuffID = 4, BuffType = 1, Duration = 1000, CtrlFlag = { 4 }, BuffoverlapLimit = 1, ConflictID = 1, Priority = 1 },
}
