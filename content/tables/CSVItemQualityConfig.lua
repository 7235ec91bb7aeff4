-- Sample rows of CSVItemQualityConfig.
return {
    [1] = {
        ID = 1, QualityLevel = 1, Name = 31001, BgColor = { 1.0, 1.0, 1.0, 1.0 },
        FrameColor = { 1.0, 1.0, 1.0, 1.0 }, VertexColor = { 1.0, 1.0, 1.0 }, BgIcon = "ui/item/quality_1",
    },
    [2] = {
        ID = 2, QualityLevel = 2, Name = 31002, BgColor = { 0.3, 0.9, 0.3, 1.0 },
        FrameColor = { 0.3, 0.9, 0.3, 1.0 }, VertexColor = { 0.3, 0.9, 0.3 }, BgIcon = "ui/item/quality_2",
    },
    [3] = {
        ID = 3, QualityLevel = 3, Name = 31003, BgColor = { 0.3, 0.6, 1.0, 1.0 },
        FrameColor = { 0.3, 0.6, 1.0, 1.0 }, VertexColor = { 0.3, 0.6, 1.0 }, BgIcon = "ui/item/quality_3",
    },
    [4] = {
        ID = 4, QualityLevel = 4, Name = 31004, BgColor = { 0.8, 0.4, 1.0, 1.0 },
        FrameColor = { 0.8, 0.4, 1.0, 1.0 }, VertexColor = { 0.8, 0.4, 1.0 }, BgIcon = "ui/item/quality_4",
    },
}
