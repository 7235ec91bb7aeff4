-- Sample rows: one super-weapon character.
local base = {
    ID = 0, Name = 0, Profile = 0, Type = 0, DynamicIcon = 0, Quality = 0, SoulId = 0, WholeId = 0,
    DuplicateNum = 0, RaiseType = 0, MaxLevel = 0, LevelInfoId = 0, SkillGrouopId = 0, SkillInitialLevel = 0,
    Attack = 0, BattlePowerPPT = 0, TabsID = 0, Remove = 0, Sort = 0,
}

local function Row(cells)
    local row = {}
    for k, v in pairs(base) do row[k] = v end
    for k, v in pairs(cells) do row[k] = v end
    return row
end

return {
    [1] = Row{ ID = 1, Name = 19401, Profile = 19501, Type = 1, UseShip = { 1001 }, Icon = "UI/Girl/1", Quality = 3, MaxLevel = 10, LevelInfoId = 1, SkillGrouopId = 1, SubSkillId = { 301 }, SkillInitialLevel = 1, Attack = 500 },
}
