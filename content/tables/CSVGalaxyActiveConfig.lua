-- Sample rows of CSVGalaxyActiveConfig.
return {
    [1] = {
        ID = 1, SkillID = 1, Level = 1, SwitchSkill = 0, Target = 1, Range = 300, CD = 60, Dec = 19005,
        BUFF = { 113 }, Parameter = { 30 }, Time = 20, EffectID = 4, Scale = 1, AffectedID = 0, AffecteScale = 0,
        AffecteParameter = {},
    },
}
