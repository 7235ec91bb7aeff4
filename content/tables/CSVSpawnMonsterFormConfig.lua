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
    [1] = Row{ Id = 1, MonFormId = 1, MonAppearanceAxis = "-10#0", MonAppearanceAxisY = "1#-2", MonBirthDirection = 0, MonTowardBool = 1, MoveType = 1, MonAppearanceTime = 0 },
    [2] = Row{ Id = 2, MonFormId = 1, MonAppearanceAxis = "0#0", MonAppearanceAxisY = "1#-2", MonBirthDirection = 0, MonTowardBool = 1, MoveType = 1, MonAppearanceTime = 500 },
    [3] = Row{ Id = 3, MonFormId = 1, MonAppearanceAxis = "10#0", MonAppearanceAxisY = "1#-2", MonBirthDirection = 0, MonTowardBool = 1, MoveType = 1, MonAppearanceTime = 1000 },
    [4] = Row{ Id = 4, MonFormId = 2, MonAppearanceAxis = "0#0", MonAppearanceAxisY = "1#-3", MonBirthDirection = 0, MonTowardBool = 1, MoveType = 4, MoveParam = "20#1000#45", MonAppearanceTime = 0 },
    [5] = Row{ Id = 5, MonFormId = 3, MonAppearanceAxis = "-15#0", MonAppearanceAxisY = "1#-2", MonBirthDirection = 0, MoveType = 4, MoveParam = "30#600#45", MonAppearanceTime = 0 },
    [6] = Row{ Id = 6, MonFormId = 3, MonAppearanceAxis = "15#0", MonAppearanceAxisY = "1#-2", MonBirthDirection = 0, MoveType = 4, MoveParam = "30#600#45", MonAppearanceTime = 500 },
    [7] = Row{ Id = 7, MonFormId = 4, MonAppearanceAxis = "0#0", MonAppearanceAxisY = "1#-4", MonBirthDirection = 0, MonTowardBool = 1, MoveType = 1, MonAppearanceTime = 0 },
}
