-- Sample rows of CSVEquipConfigNew.
return {
    [1] = {
        ID = 1, Name = 33001, Text = 33002, Sort = 1, Type = 1, UIType = 1, Quality = 2, UseType = 1, BulletType = 1,
        ViewRange = 600.0, BarrelLength = 2.0, ViewAngle = { -60, 60 }, ViewanglePrior = { -30, 30 },
        RotateSpeed = 90, Mod = 0, Skill = 1, BulletSkill = { 1 }, Develop = { "1#1", "2#1" }, AttrShow = { 1 },
        ForgeAttrShow = { 1 }, Icon = "ui/equip/cannon_1", TypeIcon = "ui/equip/type_1", IsReset = 0, IsFusion = 0,
        BpType = 0, BattlePower = 500, Label = { 1 }, ForgeId = 1, ForgeNum = 1, Rank = 1, Durable = 100,
        RepairCost = 10, Size = 1.0, MechaId = 0, ArmorId = 0, Charging = 0, BulletIcon = "", SpecialId = 0,
        LevelGroup = 0, Charge = {}, OutSideUnlockCost = {}, UnlockCost = {}, UnlockWeaponCost = "",
        UnlockWeaponLevel = 0, Sell = "50003#10", SuperArm = {}, SuperArmCost = "", ReformGroup = 1,
    },
}
