-- The skill-preview sample: opens a preview of ship 1001 with its sub-ship from a
-- description table, shows the skill of equipment 1 (its cannons on turrets 2001 and
-- 2002), waits until the shells have lived out their life and closes the preview. Busy
-- until then.

local M = { busy = false }

-- Game seconds: the shells of skill 101 live 3 s, and end one 120 ms step after that.
local kCloseAfterSeconds = 3.5
local kEquipId = 1
local elapsed, onDone = 0, nil

local function Description()
    return {
        srl = 1,
        mainShip = {
            shipId = 1001,
            shipSkinId = 0,
            allTowers = {
                { shipId = 1001, equipId = kEquipId, equipSrl = 101, solt = 1, towerIds = { 2001, 2002 } },
            },
        },
        subShip = {
            { subShipMainId = 1002, subShipId = 4001, allTowers = {} },
        },
    }
end

-- `done` runs once the preview is closed.
function M.Start(done)
    onDone = done
    M.busy = true
    elapsed = 0
    local preview = NerroBattle.BattleManager.Instance
    preview:CreateShowSkillBattle(Description())
    local texture = preview:GetShowSkillRenderTexture()
    if texture ~= nil then
        print(string.format("preview_sample: the preview draws into a %dx%d texture", texture.width, texture.height))
    end
    preview:ShowEquipSkill(kEquipId)
    print(string.format("preview_sample: showed the skill of equipment %d", kEquipId))
end

function M.Update(deltaTime)
    if not M.busy then return end
    elapsed = elapsed + deltaTime
    if elapsed < kCloseAfterSeconds then return end
    NerroBattle.BattleManager.Instance:DeleteShowSkillBattle(false)
    print("preview_sample: the preview is closed")
    M.busy = false
    if onDone then onDone() end
end

return M
