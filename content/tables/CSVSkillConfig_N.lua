-- Sample rows: one skill definition.
local base = {
    SkillID = 0, Name = 0, SkillType = 0, ChildSkillTargetType = 0, DamagePPTBase = 0, CritChance = 0,
    TowardTarget = 0, EffectId = 0, EffectTime = 0, AnimTime = 0, IsHeal = 0,
}

local function Row(cells)
    local row = {}
    for k, v in pairs(base) do row[k] = v end
    for k, v in pairs(cells) do row[k] = v end
    return row
end

return {
    [101] = Row{ SkillID = 101, Name = 20101, SkillType = 1, DamagePPTBase = 10000, EffectId = 5010, AnimName = "Fire", AnimTime = 300, Icon = "UI/Skill/101" },
    [102] = Row{ SkillID = 102, Name = 20102, SkillType = 1, DamagePPTBase = 8000, EffectId = 5011, AnimName = "Fire", AnimTime = 500, Icon = "UI/Skill/102" },
    [201] = Row{ SkillID = 201, Name = 20201, SkillType = 1, DamagePPTBase = 9000, CritChance = 500, AnimName = "Attack", AnimTime = 400, Icon = "UI/Skill/201" },
    [301] = Row{ SkillID = 301, Name = 20301, SkillType = 1, DamagePPTBase = 10000, TowardTarget = 1, AnimName = "Attack", AnimTime = 300 },
    [302] = Row{ SkillID = 302, Name = 20302, SkillType = 2, ChildSkillTargetType = 1, DamagePPTBase = 5000 },
    [303] = Row{ SkillID = 303, Name = 20303, SkillType = 1, DamagePPTBase = 6000, TowardTarget = 1, EffectId = 5011, AnimName = "Attack", AnimTime = 500 },
    -- The galaxy fights' weapons: a shell and a laser beam that hit ships and planes.
    [111] = Row{ SkillID = 111, Name = 20111, SkillType = 1, DamagePPTBase = 10000, EffectId = 5010, AnimName = "Fire", AnimTime = 300, Icon = "UI/Skill/101" },
    [112] = Row{ SkillID = 112, Name = 20112, SkillType = 1, DamagePPTBase = 8000, EffectId = 5011, AnimName = "Fire", AnimTime = 500, Icon = "UI/Skill/102" },
    -- The preview's other movements: a homing rocket, a reflecting laser, a diffusion volley.
    [121] = Row{ SkillID = 121, Name = 20121, SkillType = 1, DamagePPTBase = 10000, AnimName = "Fire", AnimTime = 300, Icon = "UI/Skill/101" },
    [122] = Row{ SkillID = 122, Name = 20122, SkillType = 1, DamagePPTBase = 8000, EffectId = 5011, AnimName = "Fire", AnimTime = 500, Icon = "UI/Skill/102" },
    [123] = Row{ SkillID = 123, Name = 20123, SkillType = 1, DamagePPTBase = 6000, AnimName = "Fire", AnimTime = 300, Icon = "UI/Skill/101" },
}
