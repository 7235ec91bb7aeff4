-- Sample rows: the bullets of one skill at one level.
local base = {
    Id = 0, SkillLevel = 0, BulletType = 0, DamagePPT = 0, SkillId = 0, ExtraDamagePPT = 0,
    ExtraDamagePPTLimit = 0, Attacked = 0, Hp = 0, AcrossCount = 0, RouteId = 0, DamageCheckId = 0,
    BulletLife = 0, LifeType = 0, EffectId = 0, HitEffectId = 0, HitEffectTime = 0, HitEffectPos = 0,
    BulletSoundID = 0, BulletSoundLoop = 0, BulletHitSoundId = 0,
}

local function Row(cells)
    local row = {}
    for k, v in pairs(base) do row[k] = v end
    for k, v in pairs(cells) do row[k] = v end
    return row
end

return {
    -- Level 0: a straight shell, a piercing laser beam, the planes' twin shots, a homing
    -- rocket whose hit sets off the explosion of skill 302, the boss's laser.
    [10100] = Row{ Id = 10100, SkillId = 101, SkillLevel = 0, BulletType = 1, DamagePPT = 0, RouteId = 1, DamageCheckId = 1, BulletLife = 3000, LifeType = 1, Event = {}, Buff = {}, EffectId = 5010, HitEffectId = 5101, HitEffectTime = 300, BulletSoundID = 3, BulletHitSoundId = 5 },
    [10200] = Row{ Id = 10200, SkillId = 102, SkillLevel = 0, BulletType = 3, DamagePPT = 0, RouteId = 2, DamageCheckId = 4, BulletLife = 1000, LifeType = 1, Event = {}, Buff = {}, EffectId = 5011, HitEffectId = 5101, HitEffectTime = 300, BulletSoundLoop = 4 },
    [20100] = Row{ Id = 20100, SkillId = 201, SkillLevel = 0, BulletType = 1, DamagePPT = 0, RouteId = 1, DamageCheckId = 1, BulletLife = 2000, LifeType = 1, Event = {}, Buff = {}, EffectId = 5010, HitEffectId = 5101, HitEffectTime = 300 },
    [30100] = Row{ Id = 30100, SkillId = 301, SkillLevel = 0, BulletType = 1, DamagePPT = 0, RouteId = 3, DamageCheckId = 1, BulletLife = 4000, LifeType = 1, Event = { "1#302" }, Buff = {}, EffectId = 5010, HitEffectId = 5101, HitEffectTime = 300 },
    [30200] = Row{ Id = 30200, SkillId = 302, SkillLevel = 0, BulletType = 3, DamagePPT = 0, RouteId = 1, DamageCheckId = 3, BulletLife = 500, LifeType = 1, Event = {}, Buff = {}, EffectId = 5101, HitEffectId = 5101, HitEffectTime = 300 },
    [30300] = Row{ Id = 30300, SkillId = 303, SkillLevel = 0, BulletType = 3, DamagePPT = 0, RouteId = 2, DamageCheckId = 4, BulletLife = 1000, LifeType = 1, Event = {}, Buff = {}, EffectId = 5011, HitEffectId = 5101, HitEffectTime = 300 },
    [10101] = Row{ Id = 10101, SkillId = 101, SkillLevel = 1, BulletType = 1, DamagePPT = 0, RouteId = 1, DamageCheckId = 1, BulletLife = 3000, LifeType = 1, Event = {}, Buff = {}, EffectId = 5010, HitEffectId = 5101, HitEffectTime = 300 },
    [10102] = Row{ Id = 10102, SkillId = 101, SkillLevel = 2, BulletType = 1, DamagePPT = 500, RouteId = 1, DamageCheckId = 1, BulletLife = 3000, LifeType = 1, Event = {}, Buff = {}, EffectId = 5010, HitEffectId = 5101, HitEffectTime = 300 },
    [10201] = Row{ Id = 10201, SkillId = 102, SkillLevel = 1, BulletType = 4, DamagePPT = 0, RouteId = 2, DamageCheckId = 2, BulletLife = 1000, LifeType = 1, Event = {}, Buff = { "4#100#2" }, EffectId = 5010, HitEffectId = 5101, HitEffectTime = 300 },
    [20101] = Row{ Id = 20101, SkillId = 201, SkillLevel = 1, BulletType = 1, DamagePPT = 0, RouteId = 1, DamageCheckId = 1, BulletLife = 2000, LifeType = 1, Event = {}, Buff = {}, EffectId = 5010, HitEffectId = 5101, HitEffectTime = 300 },
    [30101] = Row{ Id = 30101, SkillId = 301, SkillLevel = 1, BulletType = 1, DamagePPT = 0, RouteId = 3, DamageCheckId = 1, BulletLife = 4000, LifeType = 1, Event = { "1#302" }, Buff = {}, EffectId = 5010, HitEffectId = 5101, HitEffectTime = 300 },
    [30201] = Row{ Id = 30201, SkillId = 302, SkillLevel = 1, BulletType = 3, DamagePPT = 0, RouteId = 1, DamageCheckId = 2, BulletLife = 500, LifeType = 1, Event = {}, Buff = { "1#50#1" }, EffectId = 5010, HitEffectId = 5101, HitEffectTime = 300 },
    -- The galaxy fights' shell and laser beam, as the chapter's.
    [11100] = Row{ Id = 11100, SkillId = 111, SkillLevel = 0, BulletType = 1, DamagePPT = 0, RouteId = 1, DamageCheckId = 1, BulletLife = 3000, LifeType = 1, Event = {}, Buff = {}, EffectId = 5010, HitEffectId = 5101, HitEffectTime = 300, BulletSoundID = 3, BulletHitSoundId = 5 },
    [11200] = Row{ Id = 11200, SkillId = 112, SkillLevel = 0, BulletType = 3, DamagePPT = 0, RouteId = 2, DamageCheckId = 4, BulletLife = 1000, LifeType = 1, Event = {}, Buff = {}, EffectId = 5011, HitEffectId = 5101, HitEffectTime = 300, BulletSoundLoop = 4 },
    -- The preview's rocket (the homing route), reflecting laser and diffusion volley.
    [12100] = Row{ Id = 12100, SkillId = 121, SkillLevel = 0, BulletType = 1, DamagePPT = 0, RouteId = 3, DamageCheckId = 1, BulletLife = 3000, LifeType = 1, Event = {}, Buff = {}, EffectId = 5010, HitEffectId = 5101, HitEffectTime = 300 },
    [12200] = Row{ Id = 12200, SkillId = 122, SkillLevel = 0, BulletType = 3, DamagePPT = 0, RouteId = 4, DamageCheckId = 5, BulletLife = 1000, LifeType = 1, Event = {}, Buff = {}, EffectId = 5011, HitEffectId = 5101, HitEffectTime = 300 },
    [12300] = Row{ Id = 12300, SkillId = 123, SkillLevel = 0, BulletType = 1, DamagePPT = 0, RouteId = 5, DamageCheckId = 1, BulletLife = 3000, LifeType = 1, Event = {}, Buff = {}, EffectId = 5010, HitEffectId = 5101, HitEffectTime = 300 },
}
