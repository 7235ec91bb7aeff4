-- Sample rows: one air ship type.
local base = {
    Id = 0, Sort = 0, Name = 0, Dec = 0, Sketch = 0, ShipMode = 0, ModeEffect = 0, UIShipMode = 0,
    HpBarAxisY = 4, ShopUIModeSize = 1, UIModeSize = 1, ArenaUIModeSize = 1, TunnelModelSize = 100,
    TrialCameraSize = 30, ShipType = 0, Scale = 0, Force = 0, Shape = 1, InitialLevel = 0, LevelGroup = 0,
    CameraID = 0, CheckerId = 1, SelfAngleSpeed = 30, GlobalSpeed = 4, Speed = 5, CollideVelocityScale = 0.5,
    CircleRange = 20, CircleRangeMin = 15, CircleRangeMax = 25, CircleRangeInterval = 1,
    FollowCircleRange = 10, FollowRandomRange = 3, DieEffect = 5101, DieEffectTime = 1500, PowerMin = 0,
    PowerMax = 0, ShopId = 0, MechaNum = 0, HangerFirstTime = 0, SuperWeapenNum = 0, Lattice = 0,
    SelfAngleSpeed2 = 90, Speed2 = 1, GalaxyEffectID = 0, GalaxySize = 1, CircleSize = 1,
    surroundInterval = 1, surroundSpeed = 1, CurrentLevel = 0, EvolveLevel = 0, NextSape = 0,
    EvolveEffect = 0, SameShip = 0, SellFlag = 0, Prepare = 0, PrepareRestore = 0, Fuel = 0, FuelCost = 0.1,
    PvPCameraId = 0, ArmorNum = 0, ChargingNum = 0, Quality = 0, Cost = 0, Load = 0, ChipNum = 0, Power = 0,
    ShipCardNum = 0,
}

local function Row(cells)
    local row = {}
    for k, v in pairs(base) do row[k] = v end
    for k, v in pairs(cells) do row[k] = v end
    return row
end

return {
    [1001] = Row{ Id = 1001, Sort = 1, Name = 11001, Dec = 12001, ShipMode = 5001, UIShipMode = 5001, LogicSize = "3;4", IconPath = "UI/Ship/1001", Subship = { "1002#4001" }, TowerId = { 2001, 2002, 2003 }, HangarId = { 3001 }, InitialLevel = 1, LevelGroup = 1, ShapeParam = { 3 }, ColliderShape = { 3 }, Fuel = 100, MechaNum = 2, SuperWeapenNum = 1, Lattice = 4, Quality = 3, Power = 1200 },
    [1002] = Row{ Id = 1002, Sort = 2, Name = 11002, Dec = 12002, ShipMode = 5002, UIShipMode = 5002, LogicSize = "2;3", IconPath = "UI/Ship/1002", Subship = {}, TowerId = { 2011 }, HangarId = {}, InitialLevel = 1, LevelGroup = 1, ShapeParam = { 2.5 }, ColliderShape = { 2.5 }, Fuel = 80, Lattice = 2, Quality = 2, Power = 800 },
}
