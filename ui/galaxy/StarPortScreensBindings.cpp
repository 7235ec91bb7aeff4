// The star-port screens as the Lua scripts and the method patches see them: each class
// with its buttons' operations and its scalar state. The challenge items' refresh takes
// its record as a table in the protocol module's form, or by id from the player's galaxy
// state. The library is linked whole, so this block always stays.

#include "platform/lua/Lua.h"
#include "protocol/lua/MessageTraits.h"
#include "ui/galaxy/GalaxyBattleItemViews.h"
#include "ui/galaxy/UIGalaxyBag.h"
#include "ui/galaxy/UIGalaxyLicencePop.h"
#include "ui/galaxy/UIGalaxyShopPop.h"

// Registers the star-port classes with the Lua state, each under a string name, with its base
// class, a few plain state fields and its click handlers. Script calls go straight to the C++
// members. The exception is the refresh of the three challenge items, where small lambdas put two
// C++ methods behind one script name. The names passed as strings are the contract with the
// scripts: renaming a C++ member changes nothing for them as long as its string stays.
LUA_BINDING(StarPortScreens) {
    using namespace UI;
    namespace pb = game::pb;
    // Both lambdas share the Lua name OnRefreshShow and differ in their parameter, a message or an
    // integer id. The id form calls OnRefreshShowById, a method with its own patch number, so a
    // patch of one form is filed apart from the other.
    lua::Class<UIGalaxyBattleItemView, engine::Behaviour>(state, "UIGalaxyBattleItemView")
        .Field("m_galaxyID", &UIGalaxyBattleItemView::m_galaxyID)
        .Method<[](UIGalaxyBattleItemView& item, const pb::ProtoStarPortInfo& info) { item.OnRefreshShow(&info); },
                [](UIGalaxyBattleItemView& item, std::int32_t portId) { item.OnRefreshShowById(portId); }>(
            "OnRefreshShow")
        .Method<&UIGalaxyBattleItemView::OnClickBattle>("OnClickBattle");
    // Same pairing as above, but keyed by the 64-bit serial instead of the 32-bit port id. Both
    // ids are exposed as fields, and the refresh by id expects the serial.
    lua::Class<UIGensGalaxyBattleItemView, engine::Behaviour>(state, "UIGensGalaxyBattleItemView")
        .Field("m_galaxyPortId", &UIGensGalaxyBattleItemView::m_galaxyPortId)
        .Field("m_srlId", &UIGensGalaxyBattleItemView::m_srlId)
        .Method<[](UIGensGalaxyBattleItemView& item, const pb::ProtoStarPortGensInfo& info) {
            // The lambda takes a reference and passes its address, so a refresh with a record from
            // Lua does not reach the method with a null pointer.
            item.OnRefreshShow(&info);
        },
                [](UIGensGalaxyBattleItemView& item, std::int64_t srlId) { item.OnRefreshShowById(srlId); }>(
            "OnRefreshShow")
        .Method<&UIGensGalaxyBattleItemView::OnClickBattle>("OnClickBattle");
    // The id form takes a 64-bit player id, so its parameter must not be narrowed to the 32 bits
    // that a port id uses.
    lua::Class<UIPlayerBattleItemView, engine::Behaviour>(state, "UIPlayerBattleItemView")
        .Field("playerID", &UIPlayerBattleItemView::playerID)
        .Field("GalaxyFailGuardTime", &UIPlayerBattleItemView::GalaxyFailGuardTime)
        .Method<[](UIPlayerBattleItemView& item, const pb::ProtoFighterInfo& info) { item.OnRefreshShow(&info); },
                [](UIPlayerBattleItemView& item, std::int64_t playerId) { item.OnRefreshShowById(playerId); }>(
            "OnRefreshShow")
        .Method<&UIPlayerBattleItemView::OnClickBattle>("OnClickBattle");

    // The fields are bound as member pointers and name no setter, so the item's refresh methods
    // are not part of what is registered here.
    lua::Class<UIGalaxyShopItem, engine::Behaviour>(state, "UIGalaxyShopItem")
        .Field("m_shopID", &UIGalaxyShopItem::m_shopID)
        .Field("m_isSell", &UIGalaxyShopItem::m_isSell)
        .Field("m_isHave", &UIGalaxyShopItem::m_isHave)
        .Method<&UIGalaxyShopItem::OnClickOpen>("OnClickOpen");
    // The amount and its upper bound are exposed next to the handlers that change or confirm the
    // amount. OnInputChangeRefreshShow is bound too, so a script can run the input handler itself.
    lua::Class<UIGalaxyShopBuy, engine::Behaviour>(state, "UIGalaxyShopBuy")
        .Field("m_buyNum", &UIGalaxyShopBuy::m_buyNum)
        .Field("m_maxNum", &UIGalaxyShopBuy::m_maxNum)
        .Method<&UIGalaxyShopBuy::OnInputChangeRefreshShow>("OnInputChangeRefreshShow")
        .Method<&UIGalaxyShopBuy::OnClickAdd>("OnClickAdd")
        .Method<&UIGalaxyShopBuy::OnClickLess>("OnClickLess")
        .Method<&UIGalaxyShopBuy::OnClickMax>("OnClickMax")
        .Method<&UIGalaxyShopBuy::OnClickMin>("OnClickMin")
        .Method<&UIGalaxyShopBuy::OnClickSure>("OnClickSure")
        .Method<&UIGalaxyShopBuy::OnClickQuit>("OnClickQuit");
    lua::Class<UIShopPriceDesItem, engine::Behaviour>(state, "UIShopPriceDesItem")
        .Method<&UIShopPriceDesItem::OnClickOpenOrClose>("OnClickOpenOrClose");
    lua::Class<UIShopPriceDesView, engine::Behaviour>(state, "UIShopPriceDesView")
        .Method<&UIShopPriceDesView::SetShopDesDataInfo>("SetShopDesDataInfo");
    // Registered with the "UI." prefix and the popup base, unlike the row classes above, which
    // have bare names and engine::Behaviour. Scripts must use the name exactly as it is spelled
    // here.
    lua::Class<UIGalaxyShopPop, game::UIPopupBase>(state, "UI.UIGalaxyShopPop")
        .Field("m_openPortID", &UIGalaxyShopPop::m_openPortID)
        .Method<&UIGalaxyShopPop::OnClickShop>("OnClickShop")
        .Method<&UIGalaxyShopPop::OnClickShopDes>("OnClickShopDes")
        .Method<&UIGalaxyShopPop::OnClickExit>("OnClickExit")
        .Method<&UIGalaxyShopPop::OnClickClose>("OnClickClose");

    lua::Class<UIGalaxyLicencePop, game::UIPopupBase>(state, "UI.UIGalaxyLicencePop")
        .Method<&UIGalaxyLicencePop::OnClickLeft>("OnClickLeft")
        .Method<&UIGalaxyLicencePop::OnClickRight>("OnClickRight")
        .Method<&UIGalaxyLicencePop::OnClickClose>("OnClickClose");
    lua::Class<UIGalaxyBagItem, engine::Behaviour>(state, "UIGalaxyBagItem")
        .Method<&UIGalaxyBagItem::OnClick>("OnClick");
    lua::Class<UIGalaxyLicenceItem, engine::Behaviour>(state, "UIGalaxyLicenceItem")
        .Method<&UIGalaxyLicenceItem::OnClickOpen>("OnClickOpen");
    // The bag has game::UIBattleBase as its base, not the popup base of the shop and licence
    // screens, so the base argument must follow the C++ class if that changes.
    lua::Class<UIGalaxyBag, game::UIBattleBase>(state, "UI.UIGalaxyBag")
        .Method<&UIGalaxyBag::OnClickShop>("OnClickShop")
        .Method<&UIGalaxyBag::OnClickOre>("OnClickOre")
        .Method<&UIGalaxyBag::OnClickAll>("OnClickAll")
        .Method<&UIGalaxyBag::OnClickBtn>("OnClickBtn")
        .Method<&UIGalaxyBag::OnClickExit>("OnClickExit");
}
