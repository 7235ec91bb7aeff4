-- Sample rows of CSVFontStyleConfig.
return {
    [1] = {
        ID = 1, Trickness = 0.2, OutLineColor = "0#0#0#255", IsUnderlay = 1, UnderlayColor = "0#0#0#128",
        UnderlayOffsetY = -1.0,
    },
}
