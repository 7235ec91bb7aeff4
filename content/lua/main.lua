-- The sample main script: fills the design tables that have sample rows,
-- defines a few of the globals and the beat tables that compiled code calls,
-- and asks the client to quit after a second of game time (and once the
-- network sample, when it runs, is done).

print("main.lua: started")

if CSV then
    require("config_loader").LoadAll()
    print("main.lua: design tables loaded")
end

-- A beat table: functions added with an owner run in the order they were added.
local function NewBeat(name)
    local beat = { name = name, list = {} }
    function beat:Add(func, owner) self.list[#self.list + 1] = { func = func, owner = owner } end
    function beat:Remove(func, owner)
        for i, entry in ipairs(self.list) do
            if entry.func == func and entry.owner == owner then
                table.remove(self.list, i)
                return
            end
        end
    end
    function beat:Dispatch(...)
        for _, entry in ipairs(self.list) do
            if entry.owner ~= nil then entry.func(entry.owner, ...) else entry.func(...) end
        end
    end
    return beat
end

UpdateBeat = NewBeat("UpdateBeat")
LateUpdateBeat = NewBeat("LateUpdateBeat")
FixedUpdateBeat = NewBeat("FixedUpdateBeat")

local texts = { [1] = "确定", [2] = "取消", NetworkTimeout = "网络超时" }

function lang(id, ...)
    local text = texts[id]
    if text == nil then return nil end
    if select("#", ...) > 0 then return string.format(text, ...) end
    return text
end

function Toast(text) print("Toast: " .. tostring(text)) end
function CheckIsFriend(playerId) return false end
function CheckIsShowMainView() return true end
function OnLevelWasLoaded(sceneName) print("main.lua: scene " .. sceneName .. " loaded") end
function OnApplicationPause() print("main.lua: pause changed") end
function OnApplicationQuit() print("main.lua: quit") end

local netSample = require("net_sample")
netSample.Start()
local prelogin = require("prelogin")
prelogin.Start()

local quitAfterSeconds = 1.0
local elapsed, frames, quitting = 0, 0, false

function Update(deltaTime, unscaledDeltaTime)
    frames = frames + 1
    elapsed = elapsed + deltaTime
    UpdateBeat:Dispatch(deltaTime, unscaledDeltaTime)
    netSample.Update(deltaTime)
    prelogin.Update()
    if not quitting and elapsed >= quitAfterSeconds and not netSample.busy and not prelogin.busy then
        quitting = true
        print(string.format("main.lua: %d frames ran, asking to quit", frames))
        Application.Quit()
    end
end

function LateUpdate() LateUpdateBeat:Dispatch() end
function FixedUpdate(fixedDeltaTime) FixedUpdateBeat:Dispatch(fixedDeltaTime) end

print("main.lua: " .. lang(1) .. " ready")
