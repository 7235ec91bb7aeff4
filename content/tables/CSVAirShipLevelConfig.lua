local function Level(id, group, level, scale)
    return {
        ID = id, LevelGroup = group, level = level, ItemCost = { "1001#" .. (level * 100) }, LevelMax = 10,
        AttackScale = scale, HpScale = scale, ShieldScale = scale, LoadScale = 1,
        PlaneHpShieldPlusScale = 1, PlaneAttackPlusScale = 1, MoveAccelerateScale = 1, LimitProficiencyLevel = 0,
        CannonDeepen = 1, LaserDeepen = 1, ExplosiveDeepen = 1, AcidDeepen = 1,
        AntiCannonDeepen = 1, AntiLaserDeepen = 1, AntiExplosiveDeepen = 1, AntiAcidDeepen = 1, HealDeepen = 1,
    }
end

local rows = {}
for level = 1, 10 do
    rows[100 + level] = Level(100 + level, 1, level, 1 + (level - 1) * 0.1)
end
return rows
