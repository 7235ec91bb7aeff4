-- Sample rows: one slot of a formation.
local base = {
    Id = 0, MonFormId = 0, MonBirthDirection = 270, MonTowardBool = 0, MoveType = 0, MonAppearanceTime = 0,
    IsBoom = 0,
}

local function Row(cells)
    local row = {}
    for k, v in pairs(base) do row[k] = v end
    for k, v in pairs(cells) do row[k] = v end
    return row
end

return {
    [1] = Row{ Id = 1, MonFormId = 1, MonAppearanceAxis = "-10#0", MonAppearanceAxisY = "1#5", MoveType = 1, MonAppearanceTime = 0 },
    [2] = Row{ Id = 2, MonFormId = 1, MonAppearanceAxis = "0#0", MonAppearanceAxisY = "1#5", MoveType = 1, MonAppearanceTime = 500 },
    [3] = Row{ Id = 3, MonFormId = 1, MonAppearanceAxis = "10#0", MonAppearanceAxisY = "1#5", MoveType = 1, MonAppearanceTime = 1000 },
    [4] = Row{ Id = 4, MonFormId = 2, MonAppearanceAxis = "0#0", MonAppearanceAxisY = "1#8", MoveType = 4, MoveParam = "3#2", MonAppearanceTime = 0 },
}
