/*
 * Gives each patchable method of the star-port classes a fixed integer, which the implementation
 * passes to its patch hook. The first enumerator of each enum sets the start of that class's
 * hundred, and the rest count up from it, so the order of the lines is part of the data. A new
 * method goes at the end of its enum: inserted higher up, it would shift the numbers after it and
 * send existing patches to the wrong methods.
 */
#pragma once

// Method numbers of the patch hooks of the star-port screens: the challenge target
// items, the star-port shop with its rows, the trade dialog, the licence pop, the cargo
// bag, the price board and the shared trade rules (docs/hotfix.md): block
// 1420000-1439999, 100 per class, appended, never reused.

#include <cstdint>

namespace game::methods {

// OnRefreshShow is 1420001 and the count runs to OnRefreshShowById at 1420004, which sits last
// although it belongs with the first.
enum class UIGalaxyBattleItemView : std::int32_t {
    OnRefreshShow = 1420001,
    OnClickBattle,
    Start,
    OnRefreshShowById,
};

enum class UIGensGalaxyBattleItemView : std::int32_t {
    OnRefreshShow = 1420101,
    OnClickBattle,
    Start,
    OnRefreshShowById,
};

// Start comes first here but third in the two enums above, so an offset within the hundred does
// not mean the same method from class to class.
enum class UIPlayerBattleItemView : std::int32_t {
    Start = 1420201,
    OnRefreshShow,
    OnClickBattle,
    OnRefreshShowById,
};

enum class UIGalaxyShopPop : std::int32_t {
    SetParam = 1420301,
    OnInit,
    OnShow,
    OnClose,
    ClearData,
    OnRefreshTypeShow,
    OnClickShop,
    OnClickShopDes,
    OnOpenGalaxyShopID,
    OnHideGalaxyBuy,
    OnClickExit,
    OnClickClose,
    RefreshGalaxyShow,
    RefreshExpendShow,
    InitShopAndGoods,
};

enum class UIGalaxyShopItem : std::int32_t {
    Init = 1420401,
    SetDef,
    SetItemActive,
    SetData,
    ShownPortPrice,
    RefreshShow,
    OnClickOpen,
};

enum class UIGalaxyShopBuy : std::int32_t {
    Init = 1420501,
    SetShopID,
    OnRefreshByType,
    RefreshBuyShow,
    RefreshSellShow,
    RefreshNumShow,
    RefreshInputFild,
    OnInputChangeRefreshShow,
    OnToastByNoBuyType,
    OnClickAdd,
    OnClickLess,
    OnClickMax,
    OnClickMin,
    OnClickSure,
    OnClickQuit,
};

enum class UIGalaxyBuyDesItem : std::int32_t {
    InitCom = 1420601,
    SetData,
    OnBuyRefreshShow,
    OnSellRefreshShow,
};

enum class UIGalaxyLicencePop : std::int32_t {
    SetParam = 1420701,
    OnInit,
    OnShow,
    OnDispose,
    ClearData,
    InitShow,
    RefreshLineShow,
    OnClickLeft,
    OnClickRight,
    OnClickClose,
};

enum class UILicenceDesItem : std::int32_t {
    SetDataRefreshShow = 1420801,
};

enum class UIOreDesItem : std::int32_t {
    GeneralNumber = 1420901,
    InitTrans,
};

// The longest list, from 1421001 to 1421017, still well inside its hundred.
enum class UIGalaxyBag : std::int32_t {
    OnInit = 1421001,
    OnShow,
    OnClose,
    OnSetDataRefresh,
    ClearBagItems,
    ClearData,
    OnCreateLicenceItem,
    OnRefreshLicenceShow,
    SetRefreshLiceneShow,
    RefreshBtnShow,
    OnClickShop,
    OnClickOre,
    OnClickAll,
    OnClickBtn,
    OnClickExit,
    OnCreateBagItem,
    OnRefreshLoadShow,
};

enum class UIGalaxyBagItem : std::int32_t {
    InitTrans = 1421101,
    OnRefreshShow,
    OnClick,
};

enum class UIGalaxyLicenceItem : std::int32_t {
    InitTrans = 1421201,
    OnRefreshShow,
    OnClickOpen,
};

enum class UIShopPriceDesView : std::int32_t {
    InitCom = 1421301,
    Register,
    UnRegister,
    OnClose,
    SetShopDesDataInfo,
    OnRefreshOpenOrCloseShow,
    TimeOfDayUtc8,
    OnRefreshTimeShow,
    CompareMyClass,
    Update,
    ClearItems,
};

enum class UIShopPriceDesItem : std::int32_t {
    InitCom = 1421401,
    SetIsEnable,
    GoodId,
    SetData,
    OnRefreshShow,
    OnRefreshIsOpenOrClose,
    OnClickOpenOrClose,
};

// Numbers for the shared trade rules, 1421501 to 1421513. The enum has the same name as the class
// UI::StarPortTrade but lives in game::methods, so the implementation reaches it through an alias.
enum class StarPortTrade : std::int32_t {
    IsCargoItem = 1421501,
    LicenceAllowance,
    LicenceRowOfLevel,
    TradeLicenceLeft,
    CargoCapacity,
    CargoLoad,
    PortTaxRate,
    CurrencyOf,
    BuyLimitOf,
    BuyTotal,
    SellNet,
    ClampToInt,
    WholeOf,
};

}  // namespace game::methods
