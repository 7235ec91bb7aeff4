-- Sample rows of CSVCameraImpulseConfig.
return {
    [1] = {
        ShockId = 1, StartTime = 0, Shockrange = { 0.3, 0.3 }, ShockTime = { 100, 50, 100, 0 },
    },
}
