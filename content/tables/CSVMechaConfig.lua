-- Sample rows: one plane type.
local base = {
    ID = 0, Form = 1, Type = 1, TypeGroup = 1, GroupId = 1, ModelId = 5005, UiMode = 5005, Name = 0, Text = 0,
    PilotIcon = 0, PilotSize = 0, PilotName = 0, AttackType = 0, SkillNum = 1, InitialZoom = 0.5,
    TakeOffZoom = 1, TakeOffSpeed = 3, Speed = 8, OutSpeed = 10, AngleSpeed = 180, AI = 1, BarrelLength = 0.5,
    Shape = 1, RarityID = 1, Quality = 1, QualityMax = 5, LevelGroup = 1, LevelMax = 5, Hp = 800,
    Shield = 200, Attack = 60, Power = 300, FillingTime = 5000, Lasting = 30000, DamageReduce = 0,
    AcrossResist = 0, CritChance = 500, AntiCritChance = 0, CritDamage = 15000, AntiCritDamage = 0,
    SwitchMecha = 0, Condition = 0, SpGet = 0, SwitchSp = 0, SwitchTime = 0, SwitchAnimTime = 0,
    SwitchEffect = 0, UnlockCard = 0, Function = 0, CastIcon = 0, CastIconSize = 0, GoText = 0,
    ReturnText = 0, Disassemble = 0, Tips = 0,
}

local function Row(cells)
    local row = {}
    for k, v in pairs(base) do row[k] = v end
    for k, v in pairs(cells) do row[k] = v end
    return row
end

return {
    [7001] = Row{ ID = 7001, Name = 17101, Skill = { 201 }, ShowSkill = { 201 }, PassiveSkill = { 1, 2 }, ShapeParam = { 0.8 }, SwitchMecha = 7002, Icon = "UI/Mecha/7001.png" },
    [7002] = Row{ ID = 7002, Form = 2, Name = 17102, ModelId = 5006, UiMode = 5006, Skill = { 201 }, ShowSkill = { 201 }, PassiveSkill = { 1 }, ShapeParam = { 1 }, SwitchMecha = 7001, Icon = "UI/Mecha/7002.png" },
}
