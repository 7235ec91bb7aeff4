-- Sample rows: one scaled appearance of a monster.
local base = {
    Id = 0, MonsterId = 0, HpScale = 1, ShieldScale = 1, AttackScale = 1, SpeedScale = 1, SpScale = 1,
    CoinScale = 1,
}

local function Row(cells)
    local row = {}
    for k, v in pairs(base) do row[k] = v end
    for k, v in pairs(cells) do row[k] = v end
    return row
end

return {
    [3001] = Row{ Id = 3001, MonsterId = 8001, ResistScale = { 1, 1, 1, 1 }, DeepenScale = { 1, 1, 1, 1 } },
    [3002] = Row{ Id = 3002, MonsterId = 8002, ResistScale = { 1, 1, 1, 1 }, DeepenScale = { 1, 1, 1, 1 } },
    [3003] = Row{ Id = 3003, MonsterId = 8003, ResistScale = { 1, 1, 1, 1 }, DeepenScale = { 1, 1, 1, 1 } },
}
