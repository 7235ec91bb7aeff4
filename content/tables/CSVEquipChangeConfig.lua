-- Sample rows of CSVEquipChangeConfig.
return {
    [1] = {
        ID = 1, ReformGroup = 1, ModelName = 32001, ModelText = 32002, InitialNum = { 1.0 }, NumEffect = { 0.1 },
        ModelIcon = "ui/equip/model_1", Type = 1, DevelopCost = "50003#100", ModelID = 1, NextModel = { 2 },
        LastModel = {}, LastModelLevel = {}, MaxLevel = 20, CardId = "1#10#5001;11#20#5002", EquipPower1 = 0,
        EquipPower2 = 0, EquipPower3 = 0, EquipPower4 = 0, EquipPower5 = 0, EquipPower6 = 0, EquipPower7 = 0,
        EquipAttackPower = { 10 }, EquipDefensePower = { 5 },
    },
    [2] = {
        ID = 2, ReformGroup = 1, ModelName = 32003, ModelText = 32004, InitialNum = { 1.2 }, NumEffect = { 0.12 },
        ModelIcon = "ui/equip/model_2", Type = 1, DevelopCost = "50003#200", ModelID = 2, NextModel = {},
        LastModel = { 1 }, LastModelLevel = { 20 }, MaxLevel = 20, CardId = "1#20#5003", EquipPower1 = 0,
        EquipPower2 = 0, EquipPower3 = 0, EquipPower4 = 0, EquipPower5 = 0, EquipPower6 = 0, EquipPower7 = 0,
        EquipAttackPower = { 12 }, EquipDefensePower = { 6 },
    },
}
