-- The battle result screen of the sample: opened when the server has taken the battle's
-- result, it shows the victory or the defeat over the battle. Its close button ends the
-- battle (its view, then its logic) and goes back to the main screen, or where the opener
-- says (the galaxy's battles go back to the galaxy).

-- Read when the screen closes: a script state without the screens can still load this one.
local function MainView() return require("ui.main") end

local M = {}

local RESULT_PANEL = 1002
local kTemplate = "UI/Prefabs/chapter/chapterResult.prefab"
local registered = false
local panel, loadId, onClosed, goBack = nil, nil, nil, nil

local function Layer(name)
    local layer = GameObject.Find(name)
    return layer and layer.transform or nil
end

local function Close()
    if panel == nil then return end
    AssetsManager.Instance:Unload(loadId)
    panel, loadId = nil, nil
    AirShipBattleMgr.Instance:DisposeBattle(false)
    local back = goBack
    goBack = nil
    if back then
        print("chapter_result: the result screen closed, back to " .. back())
    else
        MainView().Open(Layer("NormalLayer"))
        print("chapter_result: the result screen closed, back to the main screen")
    end
    local done = onClosed
    onClosed = nil
    if done then done() end
end

-- Opens the screen; `shown(closeButton)` runs once it stands, `closed()` after its close.
-- `back()`, when given, goes where the close leads instead of the main screen and names it.
function M.Open(won, shown, closed, back)
    local assets = AssetsManager.Instance
    if not registered then
        assets:AddPathCache(kTemplate, RESULT_PANEL)
        registered = true
    end
    onClosed, goBack = closed, back
    assets:GetPrefab(RESULT_PANEL, Layer("PopupLayer"), function(opened)
        panel = opened
        GameObjectExtensions.Find(opened, won and "content/win" or "content/fail"):SetActive(true)
        local close = GameObjectExtensions.Find(opened, "content/btnClose")
        Extend.SetClickListener(GameObjectExtensions.GetOrAddComponent(close, "Button"), Close)
        print(string.format("chapter_result: the result screen opened (%s)", won and "victory" or "defeat"))
        if shown then shown(close) end
    end, function(id)
        loadId = id
    end, loadId or 0)
end

function M.IsOpen() return panel ~= nil end

return M
