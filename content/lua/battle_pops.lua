-- The newer battle screens in the sample chapter battle, opened through the window manager
-- by name as the game's scripts open them, and left as a player leaves them: the settings
-- pop during the battle (closed by its opener), the story pop (each tap on its mask shows
-- the next line; the tap on the last one closes it), the multiplayer instruction pop (its
-- continue button), and after the chapter, the multiplayer result with a double-challenge
-- result (its close button ends the battle and calls the scripts' multiplayer screen, and
-- the reward flies from the button to the drop panel). Each screen logs its opening and
-- closing itself.

local M = {}

local kSettings = "airship/UIFightSetPop"
local kStory = "plot/UIPlotPop"
local kInstruction = "multiplayerBattle/UIMultipInstruction"
local kResult = "multiplayerBattle/UIMultiBattleResult"
-- The sample talk chain: line 1, then line 2, its last.
local kFirstTalk = 1
local kStoryLines = 2
-- The chapter the double-challenge result names, and its reward (goods, which fly to
-- the drop panel's target of their item type).
local kResultChapter, kRewardItem, kRewardCount = 101, 50002, 1

local lastTap = nil

-- Taps the middle of a child of an open screen: on the screen-space canvas its position
-- is in pixels. False while the screen is not shown.
local function Tap(screen, path)
    local opened = GameObject.Find(screen .. "(Clone)")
    local button = opened and GameObjectExtensions.Find(opened, path)
    if button == nil or not button.activeInHierarchy then return false end
    lastTap = button.transform.position
    Input.Tap(lastTap.x, lastTap.y)
    return true
end

local function Open(name, params)
    if not UIScreenTable.Open(name, params) then print("battle_pops: no screen is registered as " .. name) end
end

-- The steps during the battle, by battle seconds: each runs once when its time has come.
local function StoryTap() Tap("UIPlotPop", "bg_mask") end
local duringBattle = {
    { at = 2, run = function() Open(kSettings) end },
    { at = 3, run = function() UIScreenTable.Close(kSettings) end },
    { at = 4, run = function() Open(kStory, { kFirstTalk }) end },
}
for line = 1, kStoryLines do duringBattle[#duringBattle + 1] = { at = 4 + line, run = StoryTap } end
duringBattle[#duringBattle + 1] = { at = 5 + kStoryLines, run = function() Open(kInstruction) end }
duringBattle[#duringBattle + 1] = {
    at = 6 + kStoryLines, run = function() Tap("UIMultipInstruction", "bg/btn_Continue") end,
}

local nextStep = 1

function M.Reset() nextStep = 1 end

-- Called every frame of the running battle with its seconds so far.
function M.Update(battleSeconds)
    while nextStep <= #duringBattle and battleSeconds >= duringBattle[nextStep].at do
        duringBattle[nextStep].run()
        nextStep = nextStep + 1
    end
end

-- The multiplayer result: `done(won)` runs once its close has handed over to the scripts.
local resultShownAt, onResultDone = nil, nil

function M.OpenResult(done)
    onResultDone = done
    Gameplay.CSCalLuaEventCenter.Instance.openMultiPlayerBattleUI = function(won)
        print(string.format("battle_pops: the multiplayer screen is asked for after a %s", won and "victory" or "defeat"))
        if won and lastTap then ItemDropPanel.Instance:ShowItem(lastTap.x, lastTap.y, kRewardItem) end
        local finished = onResultDone
        onResultDone = nil
        if finished then finished(won) end
    end
    resultShownAt = 0
    Open(kResult, { { chapterId = kResultChapter, result = 1, items = { { itemId = kRewardItem, itemNum = kRewardCount } } } })
end

-- Called every frame while the result waits: a second after it stands, its close is tapped.
function M.UpdateResult(deltaTime)
    if resultShownAt == nil then return end
    if GameObject.Find("UIMultiBattleResult(Clone)") == nil then return end
    resultShownAt = resultShownAt + deltaTime
    if resultShownAt >= 1 and Tap("UIMultiBattleResult", "info/btn_close") then resultShownAt = nil end
end

return M
