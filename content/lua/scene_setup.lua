-- What the sample does before its first battle, as the game's scene scripts do on entering
-- a scene: the UI root gets the scene camera that sees the battle and the galaxy (made
-- from its template, once), and the drop panel is made, so a tap on the scene picks what
-- it hits and drops fly to the panel.

local M = {}

local SCENE_CAMERA = 1003
local kTemplate = "shipScene/SceneCamera.prefab"
local camera = nil

-- `done()` runs once both stand.
function M.Prepare(done)
    if camera ~= nil then
        done()
        return
    end
    local assets = AssetsManager.Instance
    assets:AddPathCache(kTemplate, SCENE_CAMERA)
    assets:GetPrefab(SCENE_CAMERA, nil, function(object)
        camera = GameObjectExtensions.GetOrAddComponent(object, "Camera")
        camera.orthographic = true
        UIRoot.GetInstance():InitSceneCamera(camera)
        ItemDropPanel.Instance:InitDropPanel()
        print("scene_setup: the UI root has its scene camera; the drop panel is made")
        done()
    end, function() end, 0)
end

-- The drop panel's icons, made as drops flew (the template's own children left out).
function M.DropIcons()
    local panel = GameObject.Find("ItemDropPanel(Clone)")
    if panel == nil then return 0 end
    local icons = 0
    for i = 0, panel.transform.childCount - 1 do
        if panel.transform:GetChild(i).gameObject.name == "itemIcon(Clone)" then icons = icons + 1 end
    end
    return icons
end

return M
