/*
 * Runs the shop popup: it shows the port's header, fills the two lists from the player state and
 * switches between the trade page and the price board. SetParam supplies the port id that the
 * later steps look up, OnInit finds the nodes once, and OnShow fills the page, registers the
 * events and asks the server for new goods. A RefreshGalaxyBagShow event runs InitShopAndGoods
 * again, which reuses the rows already made. A click on a row comes back as OpenGalaxyShopID and
 * opens the buy dialog. OnClose undoes the registrations and destroys the rows.
 */
#include "ui/galaxy/UIGalaxyShopPop.h"

#include <algorithm>
#include <any>
#include <string>

#include <fmt/format.h>

#include "config/tables/CSVGalaxyPortConfig.h"
#include "config/tables/CSVGalaxyShopConfig.h"
#include "core/events/GameEventCenter.h"
#include "core/log/Log.h"
#include "core/lua/CSCalLuaEventCenter.h"
#include "core/ui/GameTools.h"
#include "galaxy/objects/GalaxyPlayerManager.h"
#include "galaxy/objects/IGalaxyWorld.h"
#include "network/BattleServerProxy.h"
#include "platform/engine/ComponentFactory.h"
#include "platform/engine/Debug.h"
#include "platform/hotfix/PatchRegistry.h"
#include "ui/battle/LangText.h"
#include "ui/battle/NodeLookup.h"
#include "ui/framework/UIBatteManager.h"
#include "ui/framework/UIScreenTable.h"
#include "ui/galaxy/IStarPortScreensWorld.h"
#include "ui/galaxy/StarPortScreensMethodNumbers.h"
#include "ui/galaxy/StarPortTrade.h"
#include "ui/galaxy/StarPortClicks.h"

namespace UI {
namespace {

using Method = game::methods::UIGalaxyShopPop;
using game::GameEventCenter;
using game::GameEventID;
using game::GameTools::GameTools;

// Serves both as an id in the item table, for the icon, and as the key of the player's money, for
// the amount.
constexpr std::int32_t kCurrencyItem = 1;
// Compared with iType of a shop row, which is a different field from the port's iShopType.
// InitShopAndGoods takes such a row for a carried good only when no other row sells the same item.
constexpr std::int32_t kSellOnlyShopRow = 1;

const bool kRegistered = [] {
    engine::ComponentFactory::Register<UIGalaxyShopPop>("UIGalaxyShopPop");
    game::UIScreenTable::Register<UIGalaxyShopPop>(UIGalaxyShopPop::kTemplateName);
    return true;
}();

// Returns the component on the child node and adds one if the node has none, so null means that
// the node itself is missing.
template <class T>
T* ComponentOf(engine::Transform* node, const char* path) {
    engine::Transform* child = NodeAt(node, path);
    if (child == nullptr) return nullptr;
    T* found = child->gameObject()->GetComponent<T>();
    return found != nullptr ? found : child->gameObject()->AddComponent<T>();
}

// Reduces a percentage to its sign, the form in which UIGalaxyShopItem::RefreshShow chooses the
// arrow: -7 gives -1, 0 gives 0 and 12 gives 1.
std::int32_t TrendOf(std::int32_t change) { return change < 0 ? -1 : (change > 0 ? 1 : 0); }

}  // namespace

void UIGalaxyShopPop::SetParam(const game::ScreenParams& data) {
    HOTFIX_HOOK(Method::SetParam, void, this, hotfix::Opaque(&data));
    // Without parameters the port id from before is kept.
    if (data.empty()) return;
    // The pointer form of any_cast gives null on a type mismatch instead of throwing. The match is
    // exact, so a port id passed as another integer type ends in the error branch.
    if (const auto* portId = std::any_cast<std::int32_t>(&data[0])) {
        m_openPortID = *portId;
    } else {
        game::Log::err("UIGalaxyShopPop: the first parameter is not a port id");
    }
}

void UIGalaxyShopPop::OnInit() {
    HOTFIX_HOOK(Method::OnInit, void, this);
    engine::Transform* node = transform();
    m_btn_shop = ComponentAt<engine::Image>(node, "btn_shop");
    m_btn_shopDes = ComponentAt<engine::Image>(node, "btn_shopDes");
    m_shop = ObjectAt(node, "shop");
    m_txt_name = ComponentAt<engine::Text>(node, "txt_name");
    m_txt_power = ComponentAt<engine::Text>(node, "txt_power");
    m_txt_lv = ComponentAt<engine::Text>(node, "txt_lv");
    m_txt_des = ComponentAt<engine::Text>(node, "list/Viewport/Content/txt_des");
    m_txt_pos = ComponentAt<engine::Text>(node, "txt_pos");
    m_txt_noGuild = ComponentAt<engine::Text>(node, "txt_noGuild");
    m_txt_haveNum = ComponentAt<engine::Text>(node, "shop/txt_haveNum");
    m_goodsParent = engine::Ref<engine::Transform>(NodeAt(node, "shop/goodsList/Viewport/goodsParent"));
    m_goodsItem = ObjectAt(node, "shop/goodsList/Viewport/goodsParent/goodsItem");
    m_shopParent = engine::Ref<engine::Transform>(NodeAt(node, "shop/shopList/Viewport/shopParent"));
    m_shopItem = ObjectAt(node, "shop/shopList/Viewport/shopParent/shopItem");
    m_img_haveIcon = ComponentAt<engine::Image>(node, "shop/img_haveIcon");
    m_img_icon = ComponentAt<engine::Image>(node, "img_icon");
    // The dialog and the price board sit on child nodes of this popup. Either pointer is null if
    // its node is missing, and the methods that use them check for that.
    m_UIGalaxyShopBuy = engine::Ref<UIGalaxyShopBuy>(ComponentOf<UIGalaxyShopBuy>(node, "buyShow"));
    m_UIShopPriceDesView = engine::Ref<UIShopPriceDesView>(ComponentOf<UIShopPriceDesView>(node, "shopDes"));
    if (m_UIGalaxyShopBuy) {
        // Initialised first and hidden after; OnOpenGalaxyShopID makes it visible again.
        m_UIGalaxyShopBuy->Init();
        m_UIGalaxyShopBuy->gameObject()->SetActive(false);
    }
    // InitCom also registers the board's own event handlers, so the board listens from here on,
    // even while its page is hidden. The counterpart is the board's OnClose, called from OnClose
    // below.
    if (m_UIShopPriceDesView) m_UIShopPriceDesView->InitCom();
    m_expendItemCfg = game::CSV::CSVItemNewConfig::Get(kCurrencyItem);
    // The two templates sit inside the list parents, so they would appear as extra rows if they
    // stayed visible. AddRow clones them.
    SetShown(m_shopItem, false);
    SetShown(m_goodsItem, false);
    WireClicks(this, node,
               {{"btn_shop", &UIGalaxyShopPop::OnClickShop},
                {"btn_shopDes", &UIGalaxyShopPop::OnClickShopDes},
                {"btn_close", &UIGalaxyShopPop::OnClickClose},
                {"btn_exit", &UIGalaxyShopPop::OnClickExit}});
}

void UIGalaxyShopPop::OnShow() {
    HOTFIX_HOOK(Method::OnShow, void, this);
    m_type = 1;
    // The header and lists are first drawn from the data already held, so the popup has content
    // before the server answers.
    RefreshGalaxyShow();
    InitShopAndGoods();
    GameEventCenter& events = GameEventCenter::Instance();
    // The handlers are registered before the request goes out, so that an event raised by its
    // reply finds them in place.
    events.RegisterEvent(GameEventID::OpenGalaxyShopID, ENGINE_DELEGATE(this, &UIGalaxyShopPop::OnOpenGalaxyShopID));
    events.RegisterEvent(GameEventID::HideGalaxyBuyShop, ENGINE_DELEGATE(this, &UIGalaxyShopPop::OnHideGalaxyBuy));
    events.RegisterEvent(GameEventID::RefreshGalaxyBagShow, ENGINE_DELEGATE(this, &UIGalaxyShopPop::InitShopAndGoods));
    // Without a battle connection only an error is logged, and the lists keep showing the data
    // already held.
    if (game::BattleServerProxy* proxy = game::GalaxyObjectsServices::BattleProxy()) {
        proxy->C2SGetStarPortShopItemInfo(game::pb::C2SGetStarPortShopItemInfo());
    } else {
        game::Log::err("没有战斗服连接, C2SGetStarPortShopItemInfo 未发送");
    }
    OnRefreshTypeShow();
}

void UIGalaxyShopPop::OnClose() {
    HOTFIX_HOOK(Method::OnClose, void, this);
    GameEventCenter& events = GameEventCenter::Instance();
    // Each delegate names the same object and method as in OnShow; a handler added there needs its
    // counterpart here, or it would stay registered after the popup has closed.
    events.UnRegisterEvent(GameEventID::OpenGalaxyShopID, ENGINE_DELEGATE(this, &UIGalaxyShopPop::OnOpenGalaxyShopID));
    events.UnRegisterEvent(GameEventID::HideGalaxyBuyShop, ENGINE_DELEGATE(this, &UIGalaxyShopPop::OnHideGalaxyBuy));
    events.UnRegisterEvent(GameEventID::RefreshGalaxyBagShow,
                           ENGINE_DELEGATE(this, &UIGalaxyShopPop::InitShopAndGoods));
    ClearData();
    if (m_UIShopPriceDesView) m_UIShopPriceDesView->OnClose();
}

void UIGalaxyShopPop::ClearData() {
    HOTFIX_HOOK(Method::ClearData, void, this);
    for (auto* rows : {&shopList, &goodsList}) {
        for (const engine::Ref<UIGalaxyShopItem>& row : *rows) {
            // The row's whole game object is destroyed, not just the component. The list is
            // emptied afterwards, so the next InitShopAndGoods starts from no rows and makes new
            // ones.
            if (row) engine::Object::Destroy(row->gameObject());
        }
        rows->clear();
    }
}

void UIGalaxyShopPop::OnRefreshTypeShow() {
    HOTFIX_HOOK(Method::OnRefreshTypeShow, void, this);
    // Type 1 is the trade page and type 2 the price board. Another value leaves the page as it is.
    if (m_type != 1 && m_type != 2) return;
    const bool board = m_type == 2;
    SetShown(m_shop, !board);
    if (m_UIShopPriceDesView) m_UIShopPriceDesView->gameObject()->SetActive(board);
    if (m_btn_shop) m_btn_shop->SetColor(board ? m_noSelectColor : m_selectColor);
    if (m_btn_shopDes) m_btn_shopDes->SetColor(board ? m_selectColor : m_noSelectColor);
}

void UIGalaxyShopPop::OnClickShop() {
    HOTFIX_HOOK(Method::OnClickShop, void, this);
    m_type = 1;
    OnRefreshTypeShow();
}

void UIGalaxyShopPop::OnClickShopDes() {
    HOTFIX_HOOK(Method::OnClickShopDes, void, this);
    m_type = 2;
    OnRefreshTypeShow();
}

void UIGalaxyShopPop::OnOpenGalaxyShopID(std::int32_t shopID, std::int32_t price, bool isSell, std::int64_t maxNum,
                                         std::int32_t costPrice) {
    HOTFIX_HOOK(Method::OnOpenGalaxyShopID, void, this, shopID, price, isSell, maxNum, costPrice);
    engine::Debug::Log(fmt::format("收到了{0}   {1}", shopID, isSell ? "True" : "False"));
    if (!m_UIGalaxyShopBuy) return;
    // The dialog is made visible before it gets its data. The event carries no port, so
    // m_openPortID is added here.
    m_UIGalaxyShopBuy->gameObject()->SetActive(true);
    m_UIGalaxyShopBuy->SetShopID(shopID, price, isSell, m_openPortID, maxNum, costPrice);
}

void UIGalaxyShopPop::OnHideGalaxyBuy() {
    HOTFIX_HOOK(Method::OnHideGalaxyBuy, void, this);
    if (m_UIGalaxyShopBuy) m_UIGalaxyShopBuy->gameObject()->SetActive(false);
}

void UIGalaxyShopPop::OnClickExit() {
    HOTFIX_HOOK(Method::OnClickExit, void, this);
    // Unlike OnClickClose, this first opens the galaxy popup for the same port. The port id is
    // read before the popup is disposed of.
    game::Gameplay::CSCalLuaEventCenter::Instance().CallOpenGalaxyPop(m_openPortID);
    game::UIBatteManager::Instance().DisposePop<UIGalaxyShopPop>();
}

void UIGalaxyShopPop::OnClickClose() {
    HOTFIX_HOOK(Method::OnClickClose, void, this);
    game::UIBatteManager::Instance().DisposePop<UIGalaxyShopPop>();
}

void UIGalaxyShopPop::RefreshGalaxyShow() {
    HOTFIX_HOOK(Method::RefreshGalaxyShow, void, this);
    if (m_txt_lv) m_txt_lv->SetText("5级");
    // With no table row for the port, the method stops after the log and the remaining header
    // fields keep their former content.
    const auto row = game::CSV::CSVGalaxyPortConfig::Get(m_openPortID);
    if (!row) {
        game::Log::err(fmt::format("星港商店: 没有星港 {0}", m_openPortID));
        return;
    }
    if (m_txt_name) m_txt_name->SetText(Lang(row->iName));
    const std::vector<std::int32_t> at = row->iListCoordinate.value_or(std::vector<std::int32_t>{});
    // Missing coordinates count as 0: a list holding only 12 gives "X12 Y0", and an empty one
    // gives "X0 Y0".
    if (m_txt_pos) m_txt_pos->SetText(fmt::format("X{0} Y{1}", at.size() > 0 ? at[0] : 0, at.size() > 1 ? at[1] : 0));
    if (m_txt_des) m_txt_des->SetText(Lang(row->iDec));
    const IStarPortScreensWorld* world = IStarPortScreensWorld::Get();
    // The owner comes from the room's record of the port, not from the table. A missing world,
    // record or union leads to the "unoccupied" text, while a union without a name gives an empty
    // one.
    const game::pb::ProtoStarPortInfo* onMap = world != nullptr ? world->RoomPortRecord(m_openPortID) : nullptr;
    const game::pb::ProtoGalaxyUnionInfo* owner = onMap != nullptr ? onMap->unionInfo() : nullptr;
    if (m_txt_noGuild)
        m_txt_noGuild->SetText(owner != nullptr ? owner->unionName().value_or("") : std::string("无人占领"));
    if (m_txt_power) m_txt_power->SetText(GameTools::FormatNumber(row->iFight));
    const std::string icon = row->sIconPath.value_or("");
    if (!icon.empty()) tasks::Forget(LoadSpriteInto(m_img_icon, icon));
}

// Called at the start of InitShopAndGoods, so the amount held is redrawn with each refresh of the
// lists.
void UIGalaxyShopPop::RefreshExpendShow() {
    HOTFIX_HOOK(Method::RefreshExpendShow, void, this);
    const std::string icon = m_expendItemCfg ? m_expendItemCfg->sIconPath.value_or("") : std::string();
    if (!icon.empty()) tasks::Forget(LoadSpriteInto(m_img_haveIcon, icon));
    if (m_txt_haveNum) {
        m_txt_haveNum->SetText(
            GameTools::FormatNumber(game::GalaxyPlayerManager::Instance().GetMoneyInfoByKey(kCurrencyItem)));
    }
}

bool UIGalaxyShopPop::AddRow(std::vector<engine::Ref<UIGalaxyShopItem>>& rows,
                             const engine::Ref<engine::GameObject>& rowTemplate,
                             const engine::Ref<engine::Transform>& parent, bool named) {
    engine::GameObject* made = CloneRow(rowTemplate.get(), parent.get());
    if (made == nullptr) return false;
    // The name is the row's index, taken before the row is appended, so the first row is called
    // "0".
    if (named) made->SetName(std::to_string(rows.size()));
    // The template may already carry the component; a second one on the same object would be one
    // too many.
    UIGalaxyShopItem* row = made->GetComponent<UIGalaxyShopItem>();
    if (row == nullptr) row = made->AddComponent<UIGalaxyShopItem>();
    // Init runs before the row joins the list, so callers can use SetData or SetDef on a row as
    // soon as AddRow returns true.
    row->Init();
    rows.emplace_back(row);
    return true;
}

void UIGalaxyShopPop::InitShopAndGoods() {
    HOTFIX_HOOK(Method::InitShopAndGoods, void, this);
    RefreshExpendShow();
    // The clamp comes before the cast: -1 turned directly into size_t would be a huge number, and
    // the loops below would go on making rows.
    const std::size_t least = static_cast<std::size_t>(std::max(m_initCreateNum, 0));
    if (!m_shopItem || !m_goodsItem) {
        game::Log::err("星港商店缺少行模板");
        return;
    }
    // Pads the list to the minimum number of rows. AddRow returning false ends the loop, which
    // would otherwise not finish when cloning fails.
    while (shopList.size() < least && AddRow(shopList, m_shopItem, m_shopParent, false)) {}

    game::GalaxyPlayerManager& player = game::GalaxyPlayerManager::Instance();
    std::vector<game::pb::ProtoStarPortShopItemInfo> allGoods;
    std::vector<game::pb::ProtoStarPortShopItemInfo> portGoods;
    bool portFound = false;
    if (player.StarPortInfos) {
        // One pass gathers two sets: the goods of every port, used to match what the player
        // carries, and the goods of the open port, taken from the first record with its id.
        for (const game::pb::ProtoStarPortInfo& port : *player.StarPortInfos) {
            allGoods.insert(allGoods.end(), port.shopItems().begin(), port.shopItems().end());
            if (!portFound && port.id() == m_openPortID) {
                portGoods = port.shopItems();
                portFound = true;
            }
        }
    }
    // Orders the goods by id so that their places do not depend on the order of the data; equal
    // ids keep the order they came in.
    std::stable_sort(portGoods.begin(), portGoods.end(),
                     [](const auto& a, const auto& b) { return a.itemId() < b.itemId(); });
    for (std::size_t i = 0; i < portGoods.size(); ++i) {
        // Rows are added only when there are more goods than rows. If one cannot be made, the
        // remaining goods are left out.
        if (shopList.size() <= i && !AddRow(shopList, m_shopItem, m_shopParent, false)) break;
        const game::pb::ProtoStarPortShopItemInfo& good = portGoods[i];
        shopList[i]->gameObject()->SetActive(true);
        // A port's good has no purchase price, so the cost is 0. The stock left serves both as the
        // number shown and as the limit for the dialog.
        shopList[i]->SetData(0, m_openPortID, good.itemId(), good.leftCnt(), false, good.price(),
                             TrendOf(good.float_()), good.float_());
    }
    // Blanks the rows beyond the goods. With 3 goods and 8 rows, rows 0 to 2 are filled and 3 to 7
    // are cleared of what an earlier refresh put there. The minimum covers the case where the loop
    // above stopped early.
    for (std::size_t i = std::min(portGoods.size(), shopList.size()); i < shopList.size(); ++i) {
        shopList[i]->gameObject()->SetActive(true);
        shopList[i]->SetDef();
    }

    while (goodsList.size() < least && AddRow(goodsList, m_goodsItem, m_goodsParent, true)) {}
    std::size_t shown = 0;
    if (player.moneyList && !allGoods.empty()) {
        for (const game::pb::Int2Long& held : *player.moneyList) {
            // Money and cargo share one list, so entries that are used up or are not cargo are
            // passed over.
            if (held.value() <= 0 || !StarPortTrade::IsCargoItem(held.key())) continue;
            const game::pb::ProtoStarPortShopItemInfo* entry = nullptr;
            const game::pb::ProtoStarPortShopItemInfo* fallback = nullptr;
            // Looks for a record that trades this item. The first one whose shop row is not of
            // type 1 wins and ends the search; failing that, the first match of type 1 is used.
            // For an item with a type 1 record followed by a type 2 record, the second is taken.
            // An item that no port trades gets no row. Both pointers point into allGoods, which
            // must not change while they are in use.
            for (const game::pb::ProtoStarPortShopItemInfo& good : allGoods) {
                const auto shop = game::CSV::CSVGalaxyShopConfig::Get(good.itemId());
                if (!shop || shop->iProductItem != held.key()) continue;
                if (fallback == nullptr) fallback = &good;
                if (shop->iType != kSellOnlyShopRow) {
                    entry = &good;
                    break;
                }
            }
            if (entry == nullptr) entry = fallback;
            if (entry == nullptr) continue;
            if (goodsList.size() <= shown && !AddRow(goodsList, m_goodsItem, m_goodsParent, true)) break;
            const std::int32_t* average = player.BuyShopInfoDic().Find(held.key());
            // shown counts the rows filled, not the entries visited, so skipped items leave no
            // gaps.
            UIGalaxyShopItem* row = goodsList[shown++].get();
            row->gameObject()->SetActive(true);
            // The average price is 0 when no purchase of this item is on record. The amount held
            // is the limit for selling.
            row->SetData(average != nullptr ? *average : 0, m_openPortID, entry->itemId(), held.value(), true,
                         entry->price(), TrendOf(entry->float_()), entry->float_());
        }
    }
    // Also blanks the whole list when the player state has no goods or no money list, as shown is
    // then still 0.
    for (std::size_t i = shown; i < goodsList.size(); ++i) {
        goodsList[i]->gameObject()->SetActive(true);
        goodsList[i]->SetDef();
    }
}

}  // namespace UI
