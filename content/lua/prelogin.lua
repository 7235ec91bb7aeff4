-- The pre-login sample: when GAME_LOGIN_URL names the login web service (its
-- base address, ending in "/"), fetches the server list, the notices and the chat
-- server list through LoginManager, prints what came, then logs in through the
-- platform SDK. Busy until the login answered; main waits.

local M = { busy = false }

local kGiveUpSeconds = 20
-- Read when a login is asked for: a script state without the device services
-- can still load this module.
local function Kinds()
    return {
        { ELoginLoadWebType.ServerList, "LoadServerListCallBack", "server list" },
        { ELoginLoadWebType.LoginNotice, "LoadLoginNoticeCallBack", "login notice" },
        { ELoginLoadWebType.MaintenanceNotice, "LoadMaintenanceNoticeCallBack", "notice" },
        { ELoginLoadWebType.ChatServerList, "LoadChatServerListCallBack", "chat server list" },
    }
end
local pending, startedAt = 0, 0

local function Finish(text)
    if not M.busy then return end
    print("prelogin: " .. text)
    M.busy = false
end

local function Login()
    local sdk = SdkManager.Instance
    if sdk.mSdk == nil then
        Finish("no platform SDK in this build")
        return
    end
    sdk.OnLogin = function(ok)
        Finish(string.format("logged in as %s (%s)", tostring(sdk.LoginUid), ok and "ok" or "failed"))
    end
    sdk:Login()
end

local function Answered(name)
    return function(text, ok)
        if ok then
            print(string.format("prelogin: %s: %s", name, text))
        else
            print(string.format("prelogin: %s failed", name))
        end
        pending = pending - 1
        if pending == 0 then Login() end
    end
end

function M.Start()
    local url = os.getenv("GAME_LOGIN_URL")
    if url == nil or url == "" then return end
    M.busy = true
    startedAt = os.time()
    local login = LoginManager.Instance
    login:SetServerURL(url)
    local kinds = Kinds()
    for _, kind in ipairs(kinds) do
        login[kind[2]] = Answered(kind[3])
        pending = pending + 1
    end
    print("prelogin: asking " .. url)
    for _, kind in ipairs(kinds) do login:LoadInfo(kind[1]) end
end

-- Called every frame: a service that never answers does not keep the client up.
function M.Update()
    if M.busy and os.time() - startedAt > kGiveUpSeconds then Finish("no answer, giving up") end
end

return M
