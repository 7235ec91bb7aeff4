-- The network sample: when GAME_LOGIC_SERVER names a logic server
-- ("host:port"), connects to it, starts the logic heartbeat (whose first ping
-- leaves at once), answers the reply with one raw ping of its own and, after
-- the second reply, runs the chapter sample on the same connection, then (unless
-- GAME_GALAXY_ROAD is "0") the galaxy sample, then the skill-preview sample; then it
-- closes the connection. Busy until then; main waits.

local waitReport = require("wait_report")
local chapterSample = require("chapter_sample")
local galaxySample = require("galaxy_sample")
local previewSample = require("preview_sample")

local M = { busy = false }

local kPing, kPingReply = 1005, 2005
local kGiveUpSeconds = 20
local replies, startedAt, address, reached = 0, 0, nil, false
local wait = waitReport.New("net_sample")

local function Finish(text)
    if not M.busy then return end
    print("net_sample: " .. text)
    M.busy = false
    wait:Step(nil)
    PingMgr.Instance:StopLogicPing()
    NetworkManager.Instance:CloseGameServer()
end

-- The logic server cannot be reached or went away: the samples cannot run, so the run fails.
local function Fail(text)
    if not M.busy then return end
    Finish(text)
    waitReport.Fail("net_sample: " .. text)
end

local function OnReceive(code, bytes)
    chapterSample.OnReceive(code, bytes)
    galaxySample.OnReceive(code, bytes)
    if code ~= kPingReply then return end
    replies = replies + 1
    print(string.format("net_sample: ping answered (%d bytes)", #bytes))
    if replies == 1 then
        NetworkManager.Instance:MainSend(kPing, "")
        wait:Step("the second ping reply of the logic server at " .. address)
    elseif replies == 2 then
        print("net_sample: pings exchanged")
        wait:Step(nil)
        local function Preview()
            previewSample.Start(function() Finish("chapter and preview samples done") end)
        end
        chapterSample.Start(function()
            if galaxySample.Enabled() then galaxySample.Start(Preview) else Preview() end
        end)
    end
end

local function OnConnected(connected)
    if not connected then
        Fail("the logic server at " .. address .. " cannot be reached: the connect failed")
        return
    end
    reached = true
    print("net_sample: connected to the logic server")
    wait:Step("the first ping reply of the logic server at " .. address)
    PingMgr.Instance:StartLogicPing()
end

local function OnDisconnected(code)
    if code == 10101 then return end
    if reached then
        Fail("the logic server at " .. address .. " closed the connection with " .. code)
    else
        Fail("the logic server at " .. address .. " cannot be reached: the connection closed with " .. code)
    end
end

-- The client has checked GAME_LOGIC_SERVER before the start: host:port, an IPv6 host in
-- brackets.
function M.Start()
    address = os.getenv("GAME_LOGIC_SERVER")
    if address == nil or address == "" then return end
    local host, port = string.match(address, "^(.+):(%d+)$")
    host = string.match(host, "^%[(.*)%]$") or host
    M.busy = true
    startedAt = os.time()
    NetworkManager.Instance:SetLuaCallBack(OnReceive, OnConnected, OnDisconnected)
    print("net_sample: connecting to " .. address)
    wait:Step("the connection to the logic server at " .. address)
    local connected, failure = pcall(function() NetworkManager.Instance:Connect(host, math.tointeger(tonumber(port))) end)
    if not connected then
        Fail("the logic server at " .. address .. " cannot be reached: " .. string.match(tostring(failure), "^[^\n]*"))
    end
end

-- Called every frame: a server that never answers does not keep the client up.
function M.Update(deltaTime)
    wait:Tick()
    if chapterSample.busy then
        chapterSample.Update(deltaTime)
    elseif galaxySample.busy then
        galaxySample.Update(deltaTime)
    elseif previewSample.busy then
        previewSample.Update(deltaTime)
    elseif M.busy and os.time() - startedAt > kGiveUpSeconds then
        wait:GiveUp(string.format("no answer within %d s of wall time", kGiveUpSeconds))
        Finish("no answer, giving up")
    end
end

return M
