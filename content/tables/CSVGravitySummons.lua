-- Sample rows: one gravity summon.
local base = {
    Id = 0, TargetType = 0, TargetRelation = 0, Mod = 0, Range = 0, LifeTime = 0, IntervalTime = 0,
    AttractTime = 0, AttractSpeed = 0, StartEffect = 0, StartEffectTime = 0, SustainEffect = 0,
    SustainEffectTime = 0, RemoveEffect = 0, RemoveEffectTime = 0,
}

local function Row(cells)
    local row = {}
    for k, v in pairs(base) do row[k] = v end
    for k, v in pairs(cells) do row[k] = v end
    return row
end

return {
    [1] = Row{ Id = 1, TargetType = 1, TargetRelation = 1, Range = 15, LifeTime = 5000, IntervalTime = 1000, AttractTime = 500, AttractSpeed = 3, Buffs = { 1 } },
}
