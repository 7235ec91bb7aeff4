-- Sample rows: one chapter of levels.
local base = {
    ChapterID = 0, ChapterName = 0, ChapterType = 0, ChapterOrderID = 0, ChapterInitLevelID = 0,
    ReverseWave = 0, OpenText = 0, OpenLevel = 0, OpenLevelText = 0, GuajiDropId2Preview = 0, ChapterText = 0,
}

local function Row(cells)
    local row = {}
    for k, v in pairs(base) do row[k] = v end
    for k, v in pairs(cells) do row[k] = v end
    return row
end

return {
    [1] = Row{ ChapterID = 1, ChapterName = 24001, Icon = "UI/Chapter/1", Pos = { 0, 0 }, ChapterType = 1, ChapterOrderID = 1, ChapterInitLevelID = 101, ReverseWave = 1, OpenLevel = 1, GuajiDropId = { 1 } },
}
