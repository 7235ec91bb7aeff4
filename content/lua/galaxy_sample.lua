-- The galaxy sample: after the chapter battle (unless GAME_GALAXY_ROAD is "0"), plays a visit
-- of galaxy 101 as a player does, through the compiled galaxy screens: it enters the galaxy,
-- opens the control overlay (whose mini-map shows the own fleet, the port, the mine and the
-- other fleets), taps the mini-map for the information pop, chooses star port 1001 there and
-- goes to it, buys one of its goods through the shop and its trade dialog, looks at the
-- cargo bag, flies to mine 301 and mines once through the ore panel, challenges the port
-- through its challenge item and fights, closes the result screen, challenges the other
-- fleet through its item and fights, closes the result screen, goes out to the universe map
-- (whose panel opens) and presses the panel's back-to-main function, which takes the fleet
-- into the galaxy's room again, and leaves the galaxy. Every press is a tap on a named control that the event system delivers
-- (`ui_press`); each screen's opening and closing is logged. The visit waits for the
-- servers' answers (the purchase, the mining and the battles' results reach the Lua route
-- as well); a step that cannot be done ends the visit with the reason, and a visit still
-- running at the give-up time ends it with the battle's state.

local press = require("ui_press")
local battleResult = require("chapter_result")
local wait = require("wait_report").New("galaxy_sample")

local M = { busy = false }

local kGalaxyId, kPortId, kMineId, kMineSerial, kRivalId = 101, 1001, 301, 30101, 2
local kBuyReply, kMineReply, kPortResultReply, kFleetResultReply = 206020, 206019, 206015, 206009
-- Game seconds the player looks at a battle's result before closing it.
local kReadSeconds = 1
-- Game seconds: the entry, the flights, two battles of a minute or two each and the way back.
local kGiveUpSeconds = 900

local kOverlay, kEffects, kInfoPop = "galaxyCtrlResident", "galaxyEffectResident", "galaxy_building_resource_pop"
local kShop, kBag, kUniverse, kResult = "galaxyShopPop", "galaxyBag", "universe_panel", "chapterResult"
local kPortItem, kFleetItem = "galaxyPortBattleItem", "galaxyPlayerBattleItem"
local kItemTemplates = {
    [kPortItem] = { path = "UI/Prefabs/star/galaxyPortBattleItem.prefab", id = 1101 },
    [kFleetItem] = { path = "UI/Prefabs/star/galaxyPlayerBattleItem.prefab", id = 1102 },
}
local watch = press.Watcher({ kOverlay, kEffects, kInfoPop, kShop, kBag, kPortItem, kFleetItem, kResult, kUniverse },
    "galaxy_sample")

local elapsed, visit, onDone = 0, nil, nil
-- What the servers answered, by the reply's name, as the visit waits for it.
local heard = {}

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

-- The map coordinate of a design row ("x;y" for a mine).
local function PortAt(id) return require("tables.CSVGalaxyPortConfig")[id].Coordinate end
local function MineAt(id)
    local x, y = string.match(require("tables.CSVGalaxyMineConfig")[id].Coordinate, "^(.-);(.*)$")
    return { tonumber(x), tonumber(y) }
end

-- The records the player state keeps, as the pb module's tables.
local function Find(list, key, value)
    for _, record in ipairs(list or {}) do
        if record[key] == value then return record end
    end
    return nil
end
local function PortRecord(id) return Find(GalaxyPlayerManager.Instance.StarPortInfos, "id", id) end
local function FleetRecord(id) return Find(GalaxyPlayerManager.Instance.OtherFighterListInfo, "playerId", id) end

local function InRoom()
    local room = Room()
    return room ~= nil and room.IsOn and not room.IsPaused and OwnShip() ~= nil
end

-- The visit's own steps, run in a coroutine that the frame resumes.
local function Frame() coroutine.yield() end

-- `what` (a few words) is said while the visit waits.
local function WaitUntil(done, what)
    if done() then return end
    wait:Step(what or "the visit's next step")
    while not done() do Frame() end
    wait:Step(nil)
end

local function WaitSeconds(seconds)
    local from = elapsed
    WaitUntil(function() return elapsed - from >= seconds end)
end

-- Presses and lets the frame read the tap.
local function Press(screen, path)
    press.Press(screen, path)
    Frame()
end

local function WaitFor(reply)
    heard[reply] = nil
    WaitUntil(function() return heard[reply] ~= nil end, reply)
    return heard[reply]
end

-- A challenge item of a galaxy battle pop-up (the Lua screen that hosts it in the game):
-- loaded on the pop-up layer, shown with its target, its battle button pressed, and gone.
local function ChallengeThrough(item, component, record)
    local template = kItemTemplates[item]
    local assets = AssetsManager.Instance
    assets:AddPathCache(template.path, template.id)
    local opened, loadId = nil, nil
    assets:GetPrefab(template.id, UIBatteManager.Instance.PopupLayer, function(root) opened = root end,
        function(id) loadId = id end, 0)
    WaitUntil(function() return opened ~= nil end)
    GameObjectExtensions.GetOrAddComponent(opened, component):OnRefreshShow(record)
    Press(item, "btn_battle")
    assets:Unload(loadId)
end

-- After a battle's result: the player reads it, closes the result screen (which gives the
-- battle back and resumes the room) and is back in the galaxy with its overlay.
local function CloseTheResult(won)
    local closed = false
    battleResult.Open(won, nil, function() closed = true end, function()
        GalaxyManager.Instance:BattleResultToGalaxy()
        return "the galaxy"
    end)
    WaitUntil(function() return press.Shown(kResult) end)
    WaitSeconds(kReadSeconds)
    Press(kResult, "content/btnClose")
    WaitUntil(function() return closed and InRoom() and not AirShipBattleMgr.Instance:GetIsBattleing() end)
    print(string.format("galaxy_sample: back in the room of galaxy %d after the battle", Room().GalaxyId))
    UIBatteManager.Instance:OpenGalaxyResident()
    WaitUntil(function() return press.Shown(kOverlay) end)
end

local function WaitForTheBattle()
    WaitUntil(function() return AirShipBattleMgr.Instance:GetIsBattleing() end, "the galaxy battle")
    print(string.format("galaxy_sample: the galaxy battle of level %d runs", AirShipBattleMgr.Instance.DungeonID))
end

local function Markers(layer) return press.ShownChildren(kOverlay, "panel/minMap/map/" .. layer) end

local function Visit()
    print(string.format("galaxy_sample: entering galaxy %d", kGalaxyId))
    GalaxyManager.Instance:StartEnterGalaxy(kGalaxyId)
    WaitUntil(InRoom, "the galaxy's room")
    print(string.format("galaxy_sample: in the room of galaxy %d", Room().GalaxyId))

    -- The overlay, and on its mini-map the own fleet, the other fleet, the port and the mine.
    UIBatteManager.Instance:OpenGalaxyResident()
    WaitUntil(function() return Markers("ships") >= 2 and Markers("ports") >= 1 and Markers("mine") >= 1 end)
    print(string.format("galaxy_sample: the mini-map shows %d fleets, %d port and %d mine", Markers("ships"),
        Markers("ports"), Markers("mine")))

    -- The information pop of the galaxy: the port's row chosen on the galaxy tab, then "go to".
    Press(kOverlay, "panel/minMap/map")
    WaitUntil(function() return press.Shown(kInfoPop) end)
    Press(kInfoPop, "bg3/btn_galaxy")
    local portRow = "galaxyList/Viewport/galaxyParent/galaxyItem(Clone)"
    WaitUntil(function() return press.Shown(kInfoPop, portRow) end)
    Frame()  -- the rows are laid out after the frame that made them
    Press(kInfoPop, portRow)
    Press(kInfoPop, "btn_goTo")
    WaitUntil(function() return not press.Shown(kInfoPop) end)
    -- The go-to stops within the port's radius (a squared distance) and its margin of 15.
    local portAt, stop = PortAt(kPortId), require("tables.CSVGalaxyPortConfig")[kPortId].Radius + 16
    WaitUntil(function()
        local ship = OwnShip()
        return ship ~= nil and not ship.isAutoMoving and Near(ship, portAt, stop)
    end)
    print(string.format("galaxy_sample: at star port %d", kPortId))

    -- The shop: the port's goods chosen, one unit through the trade dialog's controls.
    GalaxyManager.Instance:OpenGalaxyShopPop(kPortId)
    local goodsRow = "shop/shopList/Viewport/shopParent/shopItem(Clone)"
    WaitUntil(function() return press.Shown(kShop, goodsRow) end)
    Frame()
    Press(kShop, goodsRow)
    WaitUntil(function() return press.Shown(kShop, "buyShow") end)
    Press(kShop, "buyShow/bg/btn_add")
    press.Press(kShop, "buyShow/bg/btn_buy")
    local bought = WaitFor("S2CBuyStarPortItem")
    local item = bought.items and bought.items[1]
    print(string.format("galaxy_sample: bought %d of item %d at star port %d", item and item.itemNum or 0,
        item and item.itemId or 0, bought.starPortInfo.id))
    Press(kShop, "btn_close")
    WaitUntil(function() return not press.Shown(kShop) end)

    -- The cargo bag shows the load.
    UIScreenTable.Open("star/galaxyBag", {})
    WaitUntil(function() return press.Shown(kBag) end)
    Frame()
    print(string.format("galaxy_sample: the cargo bag shows %d cells, %s",
        press.ShownChildren(kBag, "panel/bagList/Viewport/bagParent"),
        GameObjectExtensions.GetOrAddComponent(GameObjectExtensions.Find(press.Screen(kBag), "panel/txt_load"), "Text").text))
    -- The bag's exit does nothing: the screen that opened it closes it.
    UIScreenTable.Dispose("star/galaxyBag")
    WaitUntil(function() return not press.Shown(kBag) end)

    -- The mine, and one dig through the ore panel.
    -- The go-to stops within the mine's range (a squared distance).
    local mineAt, stop = MineAt(kMineId), require("tables.CSVGalaxyMineConfig")[kMineId].MineRange + 1
    GalaxyManager.Instance:GotoMine(kMineId, 0)
    WaitUntil(function()
        local ship = OwnShip()
        return ship ~= nil and not ship.isAutoMoving and Near(ship, mineAt, stop)
    end)
    print(string.format("galaxy_sample: at mine %d", kMineId))
    local ore = GameObjectExtensions.Find(press.Screen(kOverlay), "panel/ore")
    ore:SetActive(true)
    local oreView = GameObjectExtensions.GetOrAddComponent(ore, "UIGalaxyOreView")
    oreView:SetData(kMineSerial)
    Press(kOverlay, "panel/ore/btn_startOre")
    local mined = WaitFor("S2CGalaxyMine")
    oreView:OnClearData()
    ore:SetActive(false)
    item = mined.items and mined.items[1]
    print(string.format("galaxy_sample: mined %d of item %d at mine %d, %d left", item and item.itemNum or 0,
        item and item.itemId or 0, mined.mineInfo.id, mined.mineInfo.leftCnt))

    -- The port's battle, started from its challenge item.
    ChallengeThrough(kPortItem, "UIGalaxyBattleItemView", PortRecord(kPortId))
    WaitForTheBattle()
    local portResult = WaitFor("S2CStarPortChallengeResult")
    print(string.format("galaxy_sample: the galaxy battle of star port %d ended in %s", portResult.starPortInfo.id,
        portResult.result == 1 and "victory" or "defeat"))
    CloseTheResult(portResult.result == 1)

    -- The other fleet's battle, started from its challenge item.
    ChallengeThrough(kFleetItem, "UIPlayerBattleItemView", FleetRecord(kRivalId))
    WaitForTheBattle()
    local fleetResult = WaitFor("S2CNotifyGalaxyBattleResult")
    local won = fleetResult.winPlayerId == GalaxyManager.Instance.PlayerId
    print(string.format("galaxy_sample: the galaxy battle of fleet %d ended in %s", kRivalId,
        won and "victory" or "defeat"))
    CloseTheResult(won)

    -- The universe panel, and back through its function row (into the galaxy's room again).
    -- The overlay hides its universe button whenever it shows: the way out to the universe
    -- map is the Lua galaxy panel's, which the sample stands for.
    GalaxyManager.Instance:ReqExitRoom2Universal()
    WaitUntil(function() return press.Shown(kUniverse) end)
    Frame()
    Press(kUniverse, "panel/funcButtons/btnGroup/btn_3")
    WaitUntil(function() return not press.Shown(kUniverse) and InRoom() end)
    print(string.format("galaxy_sample: back in the room of galaxy %d from the universe", Room().GalaxyId))
    -- The player looks at the room before leaving it: its fleets' models have loaded.
    WaitSeconds(kReadSeconds)

    GalaxyManager.Instance:ReqExitRoom2Main()
    WaitUntil(function()
        local room = Room()
        return room == nil or not room.IsOn
    end)
    UIBatteManager.Instance:DisposeGalaxyResident()
    Frame()
    Finish("left the galaxy")
end

function M.Enabled() return os.getenv("GAME_GALAXY_ROAD") ~= "0" end

-- `done` runs once the sample has finished, whatever the outcome.
function M.Start(done)
    onDone = done
    M.busy = true
    elapsed, heard = 0, {}
    -- The galaxy battle screen that a star port's challenge item asks for: the sample
    -- presses its fight button at once.
    Gameplay.CSCalLuaEventCenter.Instance.openGalaxyBattleUI = function(portId, isOpen)
        if not isOpen then return end
        print(string.format("galaxy_sample: the galaxy battle screen of star port %d, fight", portId))
        GalaxyManager.Instance:ChallengePort(portId)
    end
    visit = coroutine.create(Visit)
end

local kReplies = {
    [kBuyReply] = "S2CBuyStarPortItem",
    [kMineReply] = "S2CGalaxyMine",
    [kPortResultReply] = "S2CStarPortChallengeResult",
    [kFleetResultReply] = "S2CNotifyGalaxyBattleResult",
}

function M.OnReceive(code, bytes)
    local name = M.busy and kReplies[code]
    if name then heard[name] = require("pb").decode(name, bytes) end
end

-- What a battle that still runs at the give-up time is doing.
local function BattleState()
    local battle = AirShipBattleMgr.Instance
    if not battle:GetIsBattleing() then return "no battle runs" end
    return string.format("the battle of level %d still runs after %d ms of battle time, its result %s",
        battle.DungeonID, battle:GetBattleDurTime(), battle:IsResultUnasked() and "not asked" or "asked")
end

function M.Update(deltaTime)
    if not M.busy then return end
    elapsed = elapsed + deltaTime
    watch()
    local ok, failure = coroutine.resume(visit)
    wait:Tick()
    if not ok then
        wait:GiveUp("the visit failed: " .. tostring(failure))
        Finish("the visit failed: " .. tostring(failure))
    elseif M.busy and elapsed > kGiveUpSeconds then
        local state = BattleState()
        wait:GiveUp(string.format("not done after %d game seconds: %s", kGiveUpSeconds, state))
        Finish(string.format("still not done after %d game seconds, giving up: %s", kGiveUpSeconds, state))
    end
end

return M
