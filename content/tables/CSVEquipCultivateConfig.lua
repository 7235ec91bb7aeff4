-- Sample rows of CSVEquipCultivateConfig.
return {
    [1] = {
        ID = 1, Group = 1, Order = 1, Name = 34001, CardId = 5001, Hp_Max = 100, Shield_Max = 50,
        AntiCannonDeepen_Abl = 0, AntiLaserDeepen_Abl = 0, AntiExplosiveDeepen_Abl = 0, AntiAcidDeepen_Abl = 0,
        Sort = 1, AttrType = 1, ChangeMode = 1, ShowText = "", EquipAttackPower = { 5 }, EquipDefensePower = { 5 },
        EquipSpecialPower = {}, CardNum = 1, UnlockLevelPlus = 0, CostItem = 50003, InitialCost = 100,
        StepPitch = 50, OutsideCost = 0, InsideCost = 0, EquipPower1 = 0, EquipPower2 = 0, EquipPower3 = 0,
        EquipPower4 = 0, EquipPower5 = 0, EquipPower6 = 0, EquipPower7 = 0, EquipPowerExtraHP = 0,
        EquipPowerExtraShield = 0, EquipPowerHPRecover = 0, EquipPowerShieldRecover = 0,
    },
    [2] = {
        ID = 2, Group = 1, Order = 2, Name = 34002, CardId = 5002, Hp_Max = 200, Shield_Max = 100,
        AntiCannonDeepen_Abl = 0, AntiLaserDeepen_Abl = 0, AntiExplosiveDeepen_Abl = 0, AntiAcidDeepen_Abl = 0,
        Sort = 2, AttrType = 1, ChangeMode = 1, ShowText = "", EquipAttackPower = { 8 }, EquipDefensePower = { 8 },
        EquipSpecialPower = {}, CardNum = 1, UnlockLevelPlus = 0, CostItem = 50003, InitialCost = 200,
        StepPitch = 50, OutsideCost = 0, InsideCost = 0, EquipPower1 = 0, EquipPower2 = 0, EquipPower3 = 0,
        EquipPower4 = 0, EquipPower5 = 0, EquipPower6 = 0, EquipPower7 = 0, EquipPowerExtraHP = 0,
        EquipPowerExtraShield = 0, EquipPowerHPRecover = 0, EquipPowerShieldRecover = 0,
    },
}
