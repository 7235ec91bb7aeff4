-- The chapter sample: gives the UI root its scene camera and makes the drop panel, signs
-- in as the sample player, asks the logic server for the battle of chapter 101 and lets
-- the client fight it with its view and battle screens at the normal speed, opening and
-- leaving the settings, story and multiplayer instruction pops on the way. When the logic
-- server has answered the battle's result (the result controller logs it when it sends
-- it) the result screen opens; a second of game time later the sample taps its close
-- button as a player would, which ends the battle and goes back to the main screen; then
-- the multiplayer result is shown and closed the same way. Busy until then or the give-up
-- time.

-- Read when the sample runs: a script state without the protocol module can still
-- load this one.
local function Pb() return require("pb") end
local chapterResult = require("chapter_result")
local battlePops = require("battle_pops")
local sceneSetup = require("scene_setup")

local M = { busy = false }

local kChallengeChapter, kBattleResult = 102451, 202452
local kSamplePlayerId, kChapterId = 1, 101
-- Game seconds: a minute of battle time, its start and end, with room to spare.
local kGiveUpSeconds = 600
-- Game seconds the player looks at the result before tapping its close button.
local kReadSeconds = 1
local elapsed, battleSeen, onDone = 0, false, nil
-- The result screen's close button once it stands, and the game time it was shown at.
local closeButton, shownAt = nil, 0

local function Finish(text)
    if not M.busy then return end
    print("chapter_sample: " .. text)
    M.busy = false
    if onDone then onDone() end
end

-- `done` runs once the sample has finished, whatever the outcome.
function M.Start(done)
    onDone = done
    M.busy = true
    elapsed, battleSeen, closeButton = 0, false, nil
    battlePops.Reset()
    sceneSetup.Prepare(function()
        Player.PlayerManager.Instance:SetPlayerID(kSamplePlayerId)
        local bytes = Pb().encode("C2SChallengeChapter", { chapterId = kChapterId, challengeType = 1 })
        NetworkManager.Instance:MainSend(kChallengeChapter, bytes)
        print(string.format("chapter_sample: asked for the battle of chapter %d", kChapterId))
    end)
end

-- After the chapter's result screen: the multiplayer result, whose reward flies to the drop panel.
local function AfterResult()
    battlePops.OpenResult(function()
        print(string.format("chapter_sample: %d drop icons flew to the drop panel", sceneSetup.DropIcons()))
        Finish("back on the main screen after the results")
    end)
end

function M.OnReceive(code, bytes)
    if not M.busy or code ~= kBattleResult then return end
    if AirShipBattleMgr.Instance:IsResultUnasked() then
        print("chapter_sample: a result notice came before the battle sent its result; ignored")
        return
    end
    local answer = Pb().decode("S2CNotifyBattleResult", bytes)
    print(string.format("chapter_sample: the logic server took the result of chapter %d", answer.chapterId))
    chapterResult.Open(answer.result, function(button)
        closeButton, shownAt = button, elapsed
    end, AfterResult)
end

-- Taps the middle of the close button: on the screen-space canvas its position is in pixels.
local function TapClose()
    local at = closeButton.transform.position
    closeButton = nil
    Input.Tap(at.x, at.y)
end

function M.Update(deltaTime)
    if not M.busy then return end
    elapsed = elapsed + deltaTime
    local battle = AirShipBattleMgr.Instance
    if not battleSeen and battle:GetIsBattleing() then
        battleSeen = true
        print(string.format("chapter_sample: the battle of level %d runs", battle.DungeonID))
    end
    if battle:GetIsBattleing() then battlePops.Update(battle:GetBattleDurTime() / 1000) end
    if closeButton ~= nil and elapsed - shownAt >= kReadSeconds then TapClose() end
    battlePops.UpdateResult(deltaTime)
    if elapsed > kGiveUpSeconds then
        Finish(string.format("no result after %d game seconds (battle time %d ms), giving up", kGiveUpSeconds,
            battle:GetBattleDurTime()))
    end
end

return M
