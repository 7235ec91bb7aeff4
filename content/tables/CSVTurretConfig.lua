-- Sample rows: one turret of a ship.
local base = {
    Id = 0, BigType = 1, UseType = 1, Fixed = 0, Type = 1, ModelId = 0, ShipId = 0, BatteryGroup = 0,
    UISize = 1, UnlockWeaponLevel = 0, Sort = 0, TunnelPosName = 0, PosName = 0, InitialAngle = 0,
    UnlockCard = 0, SubShipPos = 0, TypeId = 0, LevelGroup = 1, GroupName = 0, BarrelLength = 1.2,
    ViewRange = 40, RotateSpeed = 90, Hp = 3000, RepairCost = 0, Shape = 1, Power = 0,
}

local function Row(cells)
    local row = {}
    for k, v in pairs(base) do row[k] = v end
    for k, v in pairs(cells) do row[k] = v end
    return row
end

return {
    [2001] = Row{ Id = 2001, ModelId = 5003, ShipId = 1001, BatteryGroup = 1, Pos = { 1, 2 }, ViewAngle = { -90, 90 }, ShapeParam = { 1 }, Power = 100 },
    [2002] = Row{ Id = 2002, ModelId = 5003, ShipId = 1001, BatteryGroup = 1, Pos = { -1, 2 }, ViewAngle = { -90, 90 }, ShapeParam = { 1 }, Power = 100 },
    [2003] = Row{ Id = 2003, ModelId = 5004, ShipId = 1001, BatteryGroup = 2, Type = 2, Pos = { 0, -2 }, ViewAngle = { 90, 270 }, ShapeParam = { 1 }, Power = 150 },
    [2011] = Row{ Id = 2011, ModelId = 5003, ShipId = 1002, BatteryGroup = 1, Pos = { 0, 1 }, ViewAngle = { -180, 180 }, ShapeParam = { 1 }, Power = 80 },
}
