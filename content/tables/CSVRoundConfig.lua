-- Sample rows: one round of a level battle.
local base = {
    RoundID = 0, RoundNum = 0, IsLast = 0, MonAppearanceStartPos = 0, GameRespawnStartPos = 0,
    MonsterGroupId = 0, RequireSp = 0, ExtraSp = 10, ConsoleBool = 0, SupplyType = 0, ExtraCoin = 10,
    Reward = 0, VictoryReward = 0, HpScale = 1, ShieldScale = 1, AttackScale = 1, SpeedScale = 1,
    LootScale = 1, LootChance = 5000,
}

local function Row(cells)
    local row = {}
    for k, v in pairs(base) do row[k] = v end
    for k, v in pairs(cells) do row[k] = v end
    return row
end

return {
    [1] = Row{ RoundID = 1, RoundNum = 1, MonAppearanceStartPos = 2, GameRespawnStartPos = 0, MonsterGroupId = 11, DeepenScale = { 1, 1, 1, 1 }, ResistScale = { 1, 1, 1, 1 } },
    [2] = Row{ RoundID = 2, RoundNum = 2, MonAppearanceStartPos = 30, GameRespawnStartPos = 25, MonsterGroupId = 12, DeepenScale = { 1, 1, 1, 1 }, ResistScale = { 1, 1, 1, 1 } },
    [3] = Row{ RoundID = 3, RoundNum = 1, MonAppearanceStartPos = 10, GameRespawnStartPos = 0, MonsterGroupId = 13, IsLast = 1 },
    [4] = Row{ RoundID = 4, RoundNum = 3, MonAppearanceStartPos = 55, GameRespawnStartPos = 50, MonsterGroupId = 14, IsLast = 1, DeepenScale = { 1, 1, 1, 1 }, ResistScale = { 1, 1, 1, 1 } },
}
