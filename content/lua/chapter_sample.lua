-- The chapter sample: signs in as the sample player, asks the logic server for the
-- battle of chapter 101 and lets the client fight it on the logic alone at the
-- normal speed. Busy until the logic server has answered the battle's result (the
-- result controller logs it when it sends it) or the give-up time has passed.

-- Read when the sample runs: a script state without the protocol module can still
-- load this one.
local function Pb() return require("pb") end

local M = { busy = false }

local kChallengeChapter, kBattleResult = 102451, 202452
local kSamplePlayerId, kChapterId = 1, 101
-- Game seconds: a minute of battle time, its start and end, with room to spare.
local kGiveUpSeconds = 600
local elapsed, battleSeen, onDone = 0, false, nil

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
    elapsed, battleSeen = 0, false
    Player.PlayerManager.Instance:SetPlayerID(kSamplePlayerId)
    AirShipBattleMgr.Instance:SetOnlyLogicFight(true)
    local bytes = Pb().encode("C2SChallengeChapter", { chapterId = kChapterId, challengeType = 1 })
    NetworkManager.Instance:MainSend(kChallengeChapter, bytes)
    print(string.format("chapter_sample: asked for the battle of chapter %d", kChapterId))
end

function M.OnReceive(code, bytes)
    if not M.busy or code ~= kBattleResult then return end
    local answer = Pb().decode("S2CNotifyBattleResult", bytes)
    Finish(string.format("the logic server took the result of chapter %d", answer.chapterId))
end

function M.Update(deltaTime)
    if not M.busy then return end
    elapsed = elapsed + deltaTime
    local battle = AirShipBattleMgr.Instance
    if not battleSeen and battle:GetIsBattleing() then
        battleSeen = true
        print(string.format("chapter_sample: the battle of level %d runs", battle.DungeonID))
    end
    if elapsed > kGiveUpSeconds then
        Finish(string.format("no result after %d game seconds (battle time %d ms), giving up", kGiveUpSeconds,
            battle:GetBattleDurTime()))
    end
end

return M
