-- The galaxy sample: after the chapter battle (unless GAME_GALAXY_ROAD is "0"), enters galaxy
-- 101 through the logic server (its overview, marks, entry notice and gates), flies the
-- own fleet to star port 1001, buys one of its goods, flies to mine 301 and mines once,
-- takes the port's challenge, lets the galaxy battle play, waits to be back in the room
-- and leaves the galaxy. Each step waits for the server's answer (the purchase, the mining
-- and the battle's result reach the Lua route as well) and logs what came back; busy
-- until the room is left or the give-up time.

local function Pb() return require("pb") end
local waitReport = require("wait_report")
local wait = waitReport.New("galaxy_sample")

local M = { busy = false }

local kGalaxyId, kPortId, kGoodsId, kMineSerial = 101, 1001, 1101, 30101
-- The dev server's fleet enters a few units from the port, with the mine beside it.
local kPortAt, kMineAt = { 200, 150 }, { 205, 145 }
-- The squared distance the fleet stops at.
local kStop = 1.5 * 1.5
local kStarPortChallenge = 106013
local kBuyReply, kMineReply, kPortResultReply = 206020, 206019, 206015
-- Game seconds the player looks at the battle's result before leaving the battle.
local kReadSeconds = 1
-- Game seconds: the entry, two flights, a minute of battle and the way back.
local kGiveUpSeconds = 600

local elapsed, step, onDone, battleSeen = 0, nil, nil, false

local function Finish(text)
    if not M.busy then return end
    print("galaxy_sample: " .. text)
    M.busy = false
    wait:Step(nil)
    if onDone then onDone() end
end

local function Room() return GalaxyManager.Instance.Room end

local function OwnShip()
    local room = Room()
    local fleets = room and room.FleetManager
    local own = fleets and fleets.FleetMain
    return own and own.MainShip
end

local function Near(ship, at, stop)
    local pos = ship.Pos
    local dx, dy = pos.x - at[1], pos.y - at[2]
    return dx * dx + dy * dy <= stop
end

-- Steps: each has `enter` (run once) and `tick` (each frame; returns the next step's name).
local steps = {}

steps.entering = {
    enter = function() GalaxyManager.Instance:StartEnterGalaxy(kGalaxyId) end,
    tick = function()
        local room = Room()
        if room == nil or not room.IsOn or OwnShip() == nil then return nil end
        print(string.format("galaxy_sample: in the room of galaxy %d", room.GalaxyId))
        return "toPort"
    end,
}

local function Flight(at, stop, arrived, next)
    return {
        enter = function() OwnShip():StartAutoMove(Vector2(at[1], at[2]), stop) end,
        tick = function()
            local ship = OwnShip()
            if ship == nil or not Near(ship, at, stop) then return nil end
            if ship.isAutoMoving then ship:EndAutoMove() end
            print("galaxy_sample: " .. arrived)
            return next
        end,
    }
end

steps.toPort = Flight(kPortAt, kStop, string.format("at star port %d", kPortId), "buying")
steps.buying = {
    enter = function() GalaxyPlayerManager.Instance:SendC2SBuyStarPortItem(kPortId, kGoodsId, 1) end,
}
steps.toMine = Flight(kMineAt, kStop, "at mine 301", "mining")
steps.mining = {
    enter = function() GalaxyPlayerManager.Instance:SendGalaxyMine(kMineSerial) end,
}
steps.challenging = {
    enter = function()
        NetworkManager.Instance:BattleSend(kStarPortChallenge, Pb().encode("C2SStarPortChallenge", { portId = kPortId }))
        print(string.format("galaxy_sample: challenged star port %d", kPortId))
    end,
    tick = function()
        if not battleSeen and AirShipBattleMgr.Instance:GetIsBattleing() then
            battleSeen = true
            print(string.format("galaxy_sample: the galaxy battle of level %d runs", AirShipBattleMgr.Instance.DungeonID))
        end
        return nil
    end,
}
-- After the result: a second later the sample leaves the battle as the result screen's
-- close does (the battle given back, the room resumed and its scene rebuilt), then waits
-- for the room to run again.
local resultAt, battleLeft = 0, false
steps.returning = {
    enter = function() resultAt, battleLeft = elapsed, false end,
    tick = function()
        if not battleLeft then
            if elapsed - resultAt < kReadSeconds then return nil end
            battleLeft = true
            AirShipBattleMgr.Instance:DisposeBattle(false)
            GalaxyManager.Instance:BattleResultToGalaxy()
        end
        local room = Room()
        if AirShipBattleMgr.Instance:GetIsBattleing() or room == nil or not room.IsOn or room.IsPaused then
            return nil
        end
        print(string.format("galaxy_sample: back in the room of galaxy %d after the battle", room.GalaxyId))
        return "leaving"
    end,
}
steps.leaving = {
    enter = function() GalaxyManager.Instance:ReqExitRoom2Main() end,
    tick = function()
        local room = Room()
        if room ~= nil and room.IsOn then return nil end
        Finish("left the galaxy")
        return nil
    end,
}

local function Go(name)
    step = steps[name]
    wait:Step("the step " .. name)
    if step.enter then step.enter() end
end

function M.Enabled() return os.getenv("GAME_GALAXY_ROAD") ~= "0" end

-- `done` runs once the sample has finished, whatever the outcome.
function M.Start(done)
    onDone = done
    M.busy = true
    elapsed, battleSeen = 0, false
    print(string.format("galaxy_sample: entering galaxy %d", kGalaxyId))
    Go("entering")
end

function M.OnReceive(code, bytes)
    if not M.busy then return end
    if code == kBuyReply and step == steps.buying then
        local answer = Pb().decode("S2CBuyStarPortItem", bytes)
        local item = answer.items and answer.items[1]
        print(string.format("galaxy_sample: bought %d of item %d at star port %d", item and item.itemNum or 0,
            item and item.itemId or 0, answer.starPortInfo.id))
        Go("toMine")
    elseif code == kMineReply and step == steps.mining then
        local answer = Pb().decode("S2CGalaxyMine", bytes)
        local item = answer.items and answer.items[1]
        print(string.format("galaxy_sample: mined %d of item %d at mine %d, %d left", item and item.itemNum or 0,
            item and item.itemId or 0, answer.mineInfo.id, answer.mineInfo.leftCnt))
        Go("challenging")
    elseif code == kPortResultReply and step == steps.challenging then
        local answer = Pb().decode("S2CStarPortChallengeResult", bytes)
        print(string.format("galaxy_sample: the galaxy battle of star port %d ended in %s", answer.starPortInfo.id,
            answer.result == 1 and "victory" or "defeat"))
        Go("returning")
    end
end

function M.Update(deltaTime)
    if not M.busy then return end
    elapsed = elapsed + deltaTime
    local next = step.tick and step.tick()
    if next then Go(next) end
    wait:Tick()
    if M.busy and elapsed > kGiveUpSeconds then
        wait:GiveUp(string.format("not done after %d game seconds", kGiveUpSeconds))
        Finish(string.format("still not done after %d game seconds, giving up", kGiveUpSeconds))
    end
end

return M
