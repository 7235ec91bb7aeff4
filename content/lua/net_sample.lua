-- The network sample: when GAME_LOGIC_SERVER names a logic server
-- ("host:port"), connects to it, starts the logic heartbeat (whose first ping
-- leaves at once), answers the reply with one raw ping of its own and, after
-- the second reply, runs the chapter sample on the same connection, then (unless
-- GAME_GALAXY_ROAD is "0") the galaxy sample, then the skill-preview sample; then it
-- closes the connection. Busy until then; main waits.

local chapterSample = require("chapter_sample")
local galaxySample = require("galaxy_sample")
local previewSample = require("preview_sample")

local M = { busy = false }

local kPing, kPingReply = 1005, 2005
local kGiveUpSeconds = 20
local replies, startedAt = 0, 0

local function Finish(text)
    if not M.busy then return end
    print("net_sample: " .. text)
    M.busy = false
    PingMgr.Instance:StopLogicPing()
    NetworkManager.Instance:CloseGameServer()
end

local function OnReceive(code, bytes)
    chapterSample.OnReceive(code, bytes)
    galaxySample.OnReceive(code, bytes)
    if code ~= kPingReply then return end
    replies = replies + 1
    print(string.format("net_sample: ping answered (%d bytes)", #bytes))
    if replies == 1 then
        NetworkManager.Instance:MainSend(kPing, "")
    elseif replies == 2 then
        print("net_sample: pings exchanged")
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
        Finish("connect failed")
        return
    end
    print("net_sample: connected to the logic server")
    PingMgr.Instance:StartLogicPing()
end

local function OnDisconnected(code)
    if code ~= 10101 then Finish("connection closed with " .. code) end
end

function M.Start()
    local address = os.getenv("GAME_LOGIC_SERVER")
    if address == nil or address == "" then return end
    local host, port = string.match(address, "^(.+):(%d+)$")
    if host == nil then
        print("net_sample: GAME_LOGIC_SERVER should read host:port, not " .. address)
        return
    end
    M.busy = true
    startedAt = os.time()
    NetworkManager.Instance:SetLuaCallBack(OnReceive, OnConnected, OnDisconnected)
    print("net_sample: connecting to " .. address)
    NetworkManager.Instance:Connect(host, math.tointeger(tonumber(port)))
end

-- Called every frame: a server that never answers does not keep the client up.
function M.Update(deltaTime)
    if chapterSample.busy then
        chapterSample.Update(deltaTime)
    elseif galaxySample.busy then
        galaxySample.Update(deltaTime)
    elseif previewSample.busy then
        previewSample.Update(deltaTime)
    elseif M.busy and os.time() - startedAt > kGiveUpSeconds then
        Finish("no answer, giving up")
    end
end

return M
