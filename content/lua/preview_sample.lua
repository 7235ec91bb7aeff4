-- The skill-preview sample: opens a preview of ship 1001 with its sub-ship from a
-- description table and shows, one after another, the skills of equipment of several
-- movement kinds: the straight shells of equipment 1 (on turrets 2001 and 2002), the
-- reflecting laser of equipment 22 (turret 2003), the homing rocket of equipment 21 (the
-- sub-ship's turret 2011), and, after an equipment change puts equipment 23 on turrets
-- 2001 and 2002, its diffusion volley. Each step waits until the bullets before it have
-- lived out their life (3 s at most, ended one 120 ms step after that); then the preview
-- closes. Busy until then.

local M = { busy = false }

local kShells, kLaser, kRocket, kDiffusion = 1, 22, 21, 23
local elapsed, nextStep, onDone = 0, 1, nil

-- The towers' first slot holds the shells (serial 101) or, after the change, the diffusion
-- gun (serial 104): the change tells a new equipment by its serial.
local function Towers(shellsOrDiffusion)
    return {
        srl = 1,
        mainShip = {
            shipId = 1001,
            shipSkinId = 0,
            allTowers = {
                {
                    shipId = 1001,
                    equipId = shellsOrDiffusion,
                    equipSrl = shellsOrDiffusion == kShells and 101 or 104,
                    solt = 1,
                    towerIds = { 2001, 2002 },
                },
                { shipId = 1001, equipId = kLaser, equipSrl = 102, solt = 2, towerIds = { 2003 } },
            },
        },
        subShip = {
            {
                subShipMainId = 1002,
                subShipId = 4001,
                allTowers = { { shipId = 1002, equipId = kRocket, equipSrl = 103, solt = 1, towerIds = { 2011 } } },
            },
        },
    }
end

local function Preview() return NerroBattle.BattleManager.Instance end

local function Show(equipId)
    Preview():ShowEquipSkill(equipId)
    print(string.format("preview_sample: showed the skill of equipment %d", equipId))
end

local function Close()
    Preview():DeleteShowSkillBattle(false)
    print("preview_sample: the preview is closed")
    M.busy = false
    if onDone then onDone() end
end

-- By game seconds since the start: each runs once when its time has come.
local steps = {
    { at = 0, run = function() Show(kShells) end },
    { at = 3.5, run = function() Show(kLaser) end },
    { at = 5, run = function() Show(kRocket) end },
    {
        at = 8.5,
        run = function()
            Preview():ChangeShipEquip(Towers(kDiffusion))
            print(string.format("preview_sample: equipment %d put on turrets 2001 and 2002", kDiffusion))
            Show(kDiffusion)
        end,
    },
    { at = 12, run = Close },
}

-- `done` runs once the preview is closed.
function M.Start(done)
    onDone = done
    M.busy = true
    elapsed, nextStep = 0, 1
    Preview():CreateShowSkillBattle(Towers(kShells))
    local texture = Preview():GetShowSkillRenderTexture()
    if texture ~= nil then
        print(string.format("preview_sample: the preview draws into a %dx%d texture", texture.width, texture.height))
    end
    M.Update(0)
end

function M.Update(deltaTime)
    if not M.busy then return end
    elapsed = elapsed + deltaTime
    while M.busy and nextStep <= #steps and elapsed >= steps[nextStep].at do
        local step = steps[nextStep]
        nextStep = nextStep + 1
        step.run()
    end
end

return M
