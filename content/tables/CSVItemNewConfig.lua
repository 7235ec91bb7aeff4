-- Sample rows of CSVItemNewConfig.
return {
    [50001] = {
        ItemID = 50001, ItemName = 30001, Desc = 30002, Source = 1, IconPath = "ui/item/ship_1", Quality = 4,
        ItemType = 5, TypeName = 30003, Parameter = "1001", MaxCount = 1, Usable = 1, ShowAble = 1, UseLevel = 1,
        CarryLeaveBattle = 0, LimitFlag = 0, GetLimit = 0, Overflow = "", Load = 0, Sort = 1, Sound = 0,
    },
    [50002] = {
        ItemID = 50002, ItemName = 30011, Desc = 30012, Source = { 2, 3 }, IconPath = "ui/item/goods_1", Quality = 2,
        ItemType = 7, TypeName = 30013, Parameter = "7", MaxCount = 9999, Usable = 0, ShowAble = 1, UseLevel = 1,
        CarryLeaveBattle = 0, LimitFlag = 0, GetLimit = 0, Overflow = "", Load = 2, Sort = 2, Sound = 0,
    },
    [50003] = {
        ItemID = 50003, ItemName = 30021, Desc = 30022, Source = 1, IconPath = "ui/item/coin", Quality = 1,
        ItemType = 1, TypeName = 30023, Parameter = "0", MaxCount = 999999999, Usable = 0, ShowAble = 1,
        UseLevel = 1, CarryLeaveBattle = 0, LimitFlag = 0, GetLimit = 0, Overflow = "", Load = 0, Sort = 3,
        Sound = 0,
    },
    [50004] = {
        ItemID = 50004, ItemName = 30031, Desc = 30032, Source = { 4 }, IconPath = "ui/item/ore_1", Quality = 1,
        ItemType = 8, TypeName = 30033, Parameter = "8", MaxCount = 9999, Usable = 0, ShowAble = 1, UseLevel = 1,
        CarryLeaveBattle = 0, LimitFlag = 0, GetLimit = 0, Overflow = "", Load = 1, Sort = 4, Sound = 0,
    },
    [50005] = {
        ItemID = 50005, ItemName = 30041, Desc = 30042, Source = 1, IconPath = "ui/item/ring_1", Quality = 3,
        ItemType = 9, TypeName = 30043, Parameter = "1", MaxCount = 1, Usable = 0, ShowAble = 1, UseLevel = 1,
        CarryLeaveBattle = 0, LimitFlag = 0, GetLimit = 0, Overflow = "", Load = 0, Sort = 5, Sound = 0,
    },
}
