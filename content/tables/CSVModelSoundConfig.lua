-- Sample rows: the voices of one character model.
local base = {
    ModelID = 0, UnlockRoleSoundID = 0, PVEStartSoundID = 0, BattleChangeSoundId = 0,
    ChangeCharacterSoundID = 0, ConfirmCharacterSoundID = 0,
}

local function Row(cells)
    local row = {}
    for k, v in pairs(base) do row[k] = v end
    for k, v in pairs(cells) do row[k] = v end
    return row
end

return {
    [1] = Row{ ModelID = 1, UnlockRoleSoundID = 10000, IdleSoundID = { 10010 }, BattleStartSoundID = "1#10001&10002;2#10003", PVEStartSoundID = 10004, LifeCheckSoundID = { 10005, 10006 }, BattleEndSoundID = { 10007 }, LoginSoundID = { 10008 } },
}
