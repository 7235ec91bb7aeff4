-- Sample rows: the attributes of one skill at one level.
local base = {
    SkillAttrID = 0, Des = 0, SkillId = 0, SkillLevel = 0, DamageType = 0, AttackNumber = 0, FindTarget = 0,
    AttackRange = 0, TargetRelation = 0, IsLimitMove = 0, AmmoCount = 0, IsInitialReload = 0, ReloadTime = 0,
    AttackSpeed = 0, LimitTime = 0, BulletNum = 0, ShockId = 0, SkillValue = 0,
}

local function Row(cells)
    local row = {}
    for k, v in pairs(base) do row[k] = v end
    for k, v in pairs(cells) do row[k] = v end
    return row
end

return {
    -- Level 0: the level the battle makes turret, monster and plane skills at.
    [10100] = Row{ SkillAttrID = 10100, SkillId = 101, SkillLevel = 0, DamageType = 1, AttackNumber = 1, FindTarget = 1, AttackRange = 40, TargetRelation = 1, TargetType = { 1 }, DamageTargetType = { 1 }, AmmoCount = 5, ReloadTime = 2000, AttackSpeed = 800, BulletNum = 1, BulletOffset = { "0#0" }, BulletAngle = { 0 }, BulletDelay = { 0 } },
    [10200] = Row{ SkillAttrID = 10200, SkillId = 102, SkillLevel = 0, DamageType = 2, AttackNumber = 1, FindTarget = 1, AttackRange = 35, TargetRelation = 1, TargetType = { 1 }, DamageTargetType = { 1 }, AmmoCount = 5, ReloadTime = 2000, AttackSpeed = 1500, BulletNum = 1, BulletOffset = { "0#0" }, BulletAngle = { 0 }, BulletDelay = { 0 } },
    [20100] = Row{ SkillAttrID = 20100, SkillId = 201, SkillLevel = 0, DamageType = 1, AttackNumber = 1, FindTarget = 1, AttackRange = 20, TargetRelation = 1, TargetType = { 1 }, DamageTargetType = { 1 }, AmmoCount = 5, ReloadTime = 2000, AttackSpeed = 600, BulletNum = 2, BulletOffset = { "-0.3#0", "0.3#0" }, BulletAngle = { 0, 0 }, BulletDelay = { 0, 100 } },
    [30100] = Row{ SkillAttrID = 30100, SkillId = 301, SkillLevel = 0, DamageType = 3, AttackNumber = 1, FindTarget = 1, AttackRange = 25, TargetRelation = 1, TargetType = { 2, 3 }, DamageTargetType = { 2, 3 }, AmmoCount = 3, ReloadTime = 3000, AttackSpeed = 1200, BulletNum = 1, BulletOffset = { "0#0" }, BulletAngle = { 0 }, BulletDelay = { 0 } },
    [30200] = Row{ SkillAttrID = 30200, SkillId = 302, SkillLevel = 0, DamageType = 3, AttackNumber = 1, FindTarget = 1, AttackRange = 10, TargetRelation = 1, TargetType = { 2, 3 }, DamageTargetType = { 2, 3 }, AmmoCount = 5, ReloadTime = 2000, AttackSpeed = 0, BulletNum = 1, BulletOffset = { "0#0" }, BulletAngle = { 0 }, BulletDelay = { 0 } },
    [30300] = Row{ SkillAttrID = 30300, SkillId = 303, SkillLevel = 0, DamageType = 2, AttackNumber = 1, FindTarget = 1, AttackRange = 35, TargetRelation = 1, TargetType = { 2, 3 }, DamageTargetType = { 2, 3 }, AmmoCount = 2, ReloadTime = 4000, AttackSpeed = 2000, BulletNum = 1, BulletOffset = { "0#0" }, BulletAngle = { 0 }, BulletDelay = { 0 } },
    [10101] = Row{ SkillAttrID = 10101, SkillId = 101, SkillLevel = 1, DamageType = 1, AttackNumber = 1, FindTarget = 1, AttackRange = 40, TargetRelation = 1, TargetType = { 1, 2, 3, 4 }, DamageTargetType = { 1, 2, 3, 4 }, AmmoCount = 5, ReloadTime = 2000, AttackSpeed = 800, BulletNum = 1, BulletOffset = { "0#0" }, BulletAngle = { 0 }, BulletDelay = { 0 } },
    [10102] = Row{ SkillAttrID = 10102, SkillId = 101, SkillLevel = 2, DamageType = 1, AttackNumber = 1, FindTarget = 1, AttackRange = 42, TargetRelation = 1, TargetType = { 1, 2, 3, 4 }, DamageTargetType = { 1, 2, 3, 4 }, AmmoCount = 5, ReloadTime = 2000, AttackSpeed = 700, BulletNum = 1, BulletOffset = { "0#0" }, BulletAngle = { 0 }, BulletDelay = { 0 } },
    [10201] = Row{ SkillAttrID = 10201, SkillId = 102, SkillLevel = 1, DamageType = 2, AttackNumber = 1, FindTarget = 1, AttackRange = 35, TargetRelation = 1, TargetType = { 1, 2, 3, 4 }, DamageTargetType = { 1, 2, 3, 4 }, AmmoCount = 5, ReloadTime = 2000, AttackSpeed = 1500, BulletNum = 1, BulletOffset = { "0#0" }, BulletAngle = { 0 }, BulletDelay = { 0 } },
    [20101] = Row{ SkillAttrID = 20101, SkillId = 201, SkillLevel = 1, DamageType = 1, AttackNumber = 1, FindTarget = 1, AttackRange = 20, TargetRelation = 1, TargetType = { 1, 2, 3, 4 }, DamageTargetType = { 1, 2, 3, 4 }, AmmoCount = 5, ReloadTime = 2000, AttackSpeed = 600, BulletNum = 1, BulletOffset = { "-0.3#0", "0.3#0" }, BulletAngle = { 0 }, BulletDelay = { 0 }, BulletNum = 2, BulletAngle = { 0, 0 }, BulletDelay = { 0, 100 } },
    [30101] = Row{ SkillAttrID = 30101, SkillId = 301, SkillLevel = 1, DamageType = 1, AttackNumber = 1, FindTarget = 1, AttackRange = 25, TargetRelation = 1, TargetType = { 1, 2, 3, 4 }, DamageTargetType = { 1, 2, 3, 4 }, AmmoCount = 5, ReloadTime = 2000, AttackSpeed = 1200, BulletNum = 1, BulletOffset = { "0#0" }, BulletAngle = { 0 }, BulletDelay = { 0 } },
    [30201] = Row{ SkillAttrID = 30201, SkillId = 302, SkillLevel = 1, DamageType = 3, AttackNumber = 1, FindTarget = 1, AttackRange = 10, TargetRelation = 1, TargetType = { 1, 2, 3, 4 }, DamageTargetType = { 1, 2, 3, 4 }, AmmoCount = 5, ReloadTime = 2000, AttackSpeed = 0, BulletNum = 1, BulletOffset = {}, BulletAngle = { 0 }, BulletDelay = { 0 } },
    -- Level 0 of the galaxy fights' weapons: they aim at ships and planes (2, 3), where the
    -- chapter's aim at monsters.
    [11100] = Row{ SkillAttrID = 11100, SkillId = 111, SkillLevel = 0, DamageType = 1, AttackNumber = 1, FindTarget = 1, AttackRange = 40, TargetRelation = 1, TargetType = { 2, 3 }, DamageTargetType = { 2, 3 }, AmmoCount = 5, ReloadTime = 2000, AttackSpeed = 800, BulletNum = 1, BulletOffset = { "0#0" }, BulletAngle = { 0 }, BulletDelay = { 0 } },
    [11200] = Row{ SkillAttrID = 11200, SkillId = 112, SkillLevel = 0, DamageType = 2, AttackNumber = 1, FindTarget = 1, AttackRange = 35, TargetRelation = 1, TargetType = { 2, 3 }, DamageTargetType = { 2, 3 }, AmmoCount = 5, ReloadTime = 2000, AttackSpeed = 1500, BulletNum = 1, BulletOffset = { "0#0" }, BulletAngle = { 0 }, BulletDelay = { 0 } },
    -- Level 0 of the preview's rocket, reflecting laser and three-bullet diffusion.
    [12100] = Row{ SkillAttrID = 12100, SkillId = 121, SkillLevel = 0, DamageType = 3, AttackNumber = 1, FindTarget = 1, AttackRange = 25, TargetRelation = 1, TargetType = { 2, 3 }, DamageTargetType = { 2, 3 }, AmmoCount = 3, ReloadTime = 3000, AttackSpeed = 1200, BulletNum = 1, BulletOffset = { "0#0" }, BulletAngle = { 0 }, BulletDelay = { 0 } },
    [12200] = Row{ SkillAttrID = 12200, SkillId = 122, SkillLevel = 0, DamageType = 2, AttackNumber = 1, FindTarget = 1, AttackRange = 30, TargetRelation = 1, TargetType = { 2, 3 }, DamageTargetType = { 2, 3 }, AmmoCount = 2, ReloadTime = 3000, AttackSpeed = 1500, BulletNum = 1, BulletOffset = { "0#0" }, BulletAngle = { 0 }, BulletDelay = { 0 } },
    [12300] = Row{ SkillAttrID = 12300, SkillId = 123, SkillLevel = 0, DamageType = 1, AttackNumber = 1, FindTarget = 1, AttackRange = 30, TargetRelation = 1, TargetType = { 2, 3 }, DamageTargetType = { 2, 3 }, AmmoCount = 3, ReloadTime = 3000, AttackSpeed = 1500, BulletNum = 3, BulletOffset = { "0#0", "0#0", "0#0" }, BulletAngle = { -30, 0, 30 }, BulletDelay = { 0, 0, 0 } },
}
