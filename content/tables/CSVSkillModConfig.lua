-- Sample rows: one skill modification that a battle card applies.
local base = {
    ID = 0, ChangeType = 0, SkillParentParam = 0,
}

local function Row(cells)
    local row = {}
    for k, v in pairs(base) do row[k] = v end
    for k, v in pairs(cells) do row[k] = v end
    return row
end

return {
    [1] = Row{ ID = 1, ChangeType = 1, SkillParentParam = 1, SkillId = { 101 }, SkillType = {}, CBAIds = {} },
}
