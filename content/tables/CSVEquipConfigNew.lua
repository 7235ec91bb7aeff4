-- Sample rows of CSVEquipConfigNew: a cannon and a laser for the chapter, two for the galaxy,
-- three for the skill preview.
local base = {
    ID = 0, Name = 0, Text = 0, Sort = 0, Type = 1, UIType = 1, Quality = 2, UseType = 1, BulletType = 1,
    ViewRange = 600.0, BarrelLength = 2.0, RotateSpeed = 90, Mod = 0, Skill = 0, IsReset = 0, IsFusion = 0,
    BpType = 0, BattlePower = 500, ForgeId = 1, ForgeNum = 1, Rank = 1, Durable = 100, RepairCost = 10, Size = 1.0,
    MechaId = 0, ArmorId = 0, Charging = 0, BulletIcon = "", SpecialId = 0, LevelGroup = 0, UnlockWeaponCost = "",
    UnlockWeaponLevel = 0, Sell = "50003#10", SuperArmCost = "", ReformGroup = 1, TypeIcon = "ui/equip/type_1",
}

-- The list columns are made afresh for every row.
local function Row(cells)
    local row = {
        ViewAngle = { 100, 100 }, ViewanglePrior = { 30, 30 }, BulletSkill = {}, Develop = { "1#1", "2#1" },
        AttrShow = { 1 }, ForgeAttrShow = { 1 }, Label = { 1 }, Charge = {}, OutSideUnlockCost = {}, UnlockCost = {},
        SuperArm = {},
    }
    for k, v in pairs(base) do row[k] = v end
    for k, v in pairs(cells) do row[k] = v end
    return row
end

return {
    [1] = Row{ ID = 1, Name = 33001, Text = 33002, Sort = 1, Skill = 101, Icon = "ui/equip/cannon_1" },
    [2] = Row{ ID = 2, Name = 33003, Text = 33004, Sort = 2, Type = 2, Skill = 102, Icon = "ui/equip/laser_1" },
    -- The galaxy fights' cannon and laser: their skills hit ships.
    [11] = Row{ ID = 11, Name = 33011, Text = 33012, Sort = 11, Skill = 111, Icon = "ui/equip/cannon_1" },
    [12] = Row{ ID = 12, Name = 33013, Text = 33014, Sort = 12, Type = 2, Skill = 112, Icon = "ui/equip/laser_1" },
    -- The preview's rocket launcher, reflecting laser and diffusion gun.
    [21] = Row{ ID = 21, Name = 33021, Text = 33022, Sort = 21, Skill = 121, Icon = "ui/equip/cannon_1" },
    [22] = Row{ ID = 22, Name = 33023, Text = 33024, Sort = 22, Type = 2, Skill = 122, Icon = "ui/equip/laser_1" },
    [23] = Row{ ID = 23, Name = 33025, Text = 33026, Sort = 23, Skill = 123, Icon = "ui/equip/cannon_1" },
}
