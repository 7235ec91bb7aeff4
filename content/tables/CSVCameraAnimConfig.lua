-- Sample rows of CSVCameraAnimConfig.
return {
    [1] = {
        Id = 1, Size = 12.0, SizeMin = 8.0, SizeMax = 20.0, TouchScalingFactor = 0.02, ScrollSpeed = 2.0,
        SizeTime = 0.5, PositionY = 50.0, PositionYTime = 0.5,
    },
    [2] = {
        Id = 2, Size = 10.0, SizeMin = 8.0, SizeMax = 16.0, TouchScalingFactor = 0.02, ScrollSpeed = 2.0,
        SizeTime = 0.5, PositionY = 50.0, PositionYTime = 0.5,
    },
    [3] = {
        Id = 3, Size = 14.0, SizeMin = 8.0, SizeMax = 24.0, TouchScalingFactor = 0.02, ScrollSpeed = 2.0,
        SizeTime = 0.5, PositionY = 50.0, PositionYTime = 0.5,
    },
}
