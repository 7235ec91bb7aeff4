-- Sample rows of CSVFactionDonateConfig.
return {
    [1] = {
        ID = 1, Donate = "50003#1000", Reward = 1,
    },
}
