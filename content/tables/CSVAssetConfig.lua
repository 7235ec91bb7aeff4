-- Sample rows: one asset of the catalogue.
local base = {
    ConfigID = 0, ResourceType = 0, Toward = 0, EntityType = 0, BuffEffectScale = 0,
}

local function Row(cells)
    local row = {}
    for k, v in pairs(base) do row[k] = v end
    for k, v in pairs(cells) do row[k] = v end
    return row
end

return {
    [5001] = Row{ ConfigID = 5001, ResourceType = 1, Path = "Battle/Ship/1001.prefab", Size = { 6, 8 }, BuffEffectScale = 1 },
    [5002] = Row{ ConfigID = 5002, ResourceType = 1, Path = "Battle/Ship/1002.prefab", Size = { 4, 6 }, BuffEffectScale = 0.8 },
    [5003] = Row{ ConfigID = 5003, ResourceType = 2, Path = "Battle/Turret/Cannon.prefab", Size = { 1, 1 }, BuffEffectScale = 0.3 },
    [5004] = Row{ ConfigID = 5004, ResourceType = 2, Path = "Battle/Turret/Laser.prefab", Size = { 1, 1 }, BuffEffectScale = 0.3 },
    [5005] = Row{ ConfigID = 5005, ResourceType = 4, Path = "Battle/Mecha/7001.prefab", Size = { 1, 1 }, BuffEffectScale = 0.3 },
    [5006] = Row{ ConfigID = 5006, ResourceType = 4, Path = "Battle/Mecha/7002.prefab", Size = { 1, 1 }, BuffEffectScale = 0.3 },
    [5007] = Row{ ConfigID = 5007, ResourceType = 4, Path = "Spine/Crew1", Size = { 1, 1 }, BuffEffectScale = 1 },
    [5008] = Row{ ConfigID = 5008, ResourceType = 2, Path = "Battle/Monster/8001.prefab", Size = { 2, 2 }, BuffEffectScale = 0.5 },
    [5009] = Row{ ConfigID = 5009, ResourceType = 2, Path = "Battle/Monster/8003.prefab", Size = { 5, 5 }, BuffEffectScale = 1 },
    [5010] = Row{ ConfigID = 5010, ResourceType = 3, Path = "Battle/Bullet/Shell.prefab", Size = { 0.3, 0.3 }, BuffEffectScale = 0.1 },
    [5011] = Row{ ConfigID = 5011, ResourceType = 5, Path = "Battle/Bullet/Laser.prefab", Size = { 0.2, 10 }, BuffEffectScale = 0.1 },
    [5101] = Row{ ConfigID = 5101, ResourceType = 3, Path = "Battle/Effect/Explode.prefab", Size = { 3, 3 }, BuffEffectScale = 1 },
    [5201] = Row{ ConfigID = 5201, Path = "Galaxy/planet_1.prefab", Size = { 1, 1 } },
    [5202] = Row{ ConfigID = 5202, Path = "Galaxy/sun_1.prefab", Size = { 1, 1 } },
    [5203] = Row{ ConfigID = 5203, Path = "Galaxy/static_1.prefab", Size = { 1, 1 } },
}
