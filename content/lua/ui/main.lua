-- The main screen: its notice panel comes from the asset manager, registered by
-- number once and requested by number, so that opening it again replaces the
-- panel of the earlier request.

local MainView = {}

local NOTICE_PANEL = 1001
local registered = false

function MainView.Open(parent, onOpened)
    local assets = AssetsManager.Instance
    if not registered then
        assets:AddPathCache("UI/Prefabs/NoticePanel.prefab", NOTICE_PANEL)
        registered = true
    end
    assets:GetPrefab(NOTICE_PANEL, parent, function(panel)
        MainView.panel = panel
        if onOpened then onOpened(panel) end
    end, function(loadId)
        MainView.loadId = loadId
    end, MainView.loadId or 0)
end

function MainView.Close()
    if MainView.loadId then
        AssetsManager.Instance:Unload(MainView.loadId)
        MainView.loadId = nil
        MainView.panel = nil
    end
end

return MainView
