-- Sample rows of CSVStellarBuffConfig.
return {
    [1] = {
        Id = 1, Effect = 1, Name = 24001, Dec = 24002, Type = { 2 }, Parameter1 = { 500 }, Parameter2 = {},
    },
}
