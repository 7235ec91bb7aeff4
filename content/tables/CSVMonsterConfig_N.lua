-- Sample rows: one monster definition.
local base = {
    Id = 0, Name = 0, Text = 0, MonsterType = 1, Type = 1, Hp = 0, Shield = 0, Attack = 0, Speed = 3, SP = 0,
    Coin = 0, CannonDeepen = 0, LaserDeepen = 0, CritChance = 0, CritDamage = 0, AntiCritChance = 0,
    AntiCritDamage = 0, EvadeChance = 0, HitChance = 0, ViewRange = 40, AcrossResist = 0, Shape = 1,
    Model = 5008, ModelEffect = 0, HpBarAxisY = 2, UIModel = 0, Toward = 1, SelfAngleSpeed = 90,
    Anim_Die_time = 500, Effect_Die = 5101, Effect_time = 800, MonDieVocaType = 0,
}

local function Row(cells)
    local row = {}
    for k, v in pairs(base) do row[k] = v end
    for k, v in pairs(cells) do row[k] = v end
    return row
end

return {
    [8001] = Row{ Id = 8001, Name = 22001, Text = 22101, Hp = 600, Shield = 0, Attack = 80, Speed = 6, SP = 5, Coin = 10, Loot = "1001#2", Resist = { 0, 0, 0, 0 }, Deepen = { 10000, 10000, 10000, 10000 }, MonsterSikillId = { 301 }, ShapeParam = { 1 }, ModelSize = { 1 } },
    [8002] = Row{ Id = 8002, Name = 22002, Text = 22102, MonsterType = 2, Hp = 2000, Shield = 500, Attack = 120, Speed = 4, SP = 10, Coin = 20, Loot = "1001#5", Resist = { 0, 0, 0, 0 }, Deepen = { 10000, 10000, 10000, 10000 }, MonsterSikillId = { 301 }, ShapeParam = { 1.5 }, ModelSize = { 1.5 } },
    [8003] = Row{ Id = 8003, Name = 22003, Text = 22103, MonsterType = 3, Model = 5009, Hp = 11000, Shield = 2000, Attack = 250, Speed = 4, SP = 50, Coin = 100, Effect_time = 0, Loot = "1001#20", Resist = { 500, 500, 500, 500 }, Deepen = { 10000, 10000, 10000, 10000 }, MonsterSikillId = { 301, 303 }, ShapeParam = { 4 }, ModelSize = { 3 } },
}
