-- Sample rows of CSVChargingConfig.
return {
    [1] = {
        ID = 1, UnlockCard = 0, SlotName = 42001, OutSideUnlockCost = { "50003#100" }, UnlockLevel = 1,
    },
}
