-- Sample rows of CSVGalaxyShopConfig.
return {
    [1101] = {
        ProductID = 1101, Type = 1, ProductItem = 50002, Price = "50003#100", Num = 50, PriceFluc = { 90, 110 },
        Acceptance = 100, NeedRandomValue = 10, NeedRandomFallValue = 5, NeedPriceRisePct = 10,
        NeedAcceptanceRisePct = 10,
    },
}
