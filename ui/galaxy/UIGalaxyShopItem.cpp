/*
 * Fills one row of the shop's two lists and reports a click on it. Init looks up the child images
 * and texts and has to come first, since the other methods work on what it finds. SetData then
 * stores one good, resolves its table rows and ends in RefreshShow, which writes texts, trend and
 * icons; SetDef hides all that instead. m_isHave is the state the two share: SetData sets it,
 * SetDef clears it, and OnClickOpen ignores the row while it is false.
 */
#include "ui/galaxy/UIGalaxyShopItem.h"

#include <initializer_list>
#include <string>

#include "core/events/GameEventCenter.h"
#include "core/lua/LuaScriptManager.h"
#include "platform/engine/ComponentFactory.h"
#include "platform/engine/GameObject.h"
#include "platform/hotfix/PatchRegistry.h"
#include "platform/tasks/Task.h"
#include "ui/battle/NodeLookup.h"
#include "ui/galaxy/StarPortScreensMethodNumbers.h"
#include "ui/galaxy/StarPortTrade.h"
#include "ui/galaxy/StarPortClicks.h"

namespace UI {
namespace {

using Method = game::methods::UIGalaxyShopItem;

// Compared with the port row's iShopType. The same two values choose the direction of the tax in
// ShownPortPrice and the refusals in OnClickOpen, so both places must agree on them.
constexpr std::int32_t kSellOnlyPort = 1;
constexpr std::int32_t kBuyOnlyPort = 2;

const bool kRegistered = [] {
    engine::ComponentFactory::Register<UIGalaxyShopItem>("UIGalaxyShopItem");
    return true;
}();

// The good's icon, then the currency's, each awaited before the next.
tasks::Task<> LoadIcons(engine::Ref<engine::Image> good, std::string goodPath, engine::Ref<engine::Image> currency,
                        std::string currencyPath) {
    // The images and paths are parameters by value, so the coroutine keeps its own copies while it
    // is suspended. An empty path skips the load and leaves the image as it was.
    if (!goodPath.empty()) co_await LoadSpriteInto(good, std::move(goodPath));
    if (!currencyPath.empty()) co_await LoadSpriteInto(currency, std::move(currencyPath));
}

}  // namespace

void UIGalaxyShopItem::Init() {
    HOTFIX_HOOK(Method::Init, void, this);
    engine::Transform* node = transform();
    m_img_select = ComponentAt<engine::Image>(node, "img_select");
    m_img_bg = ComponentAt<engine::Image>(node, "img_bg");
    m_img_icon = ComponentAt<engine::Image>(node, "img_icon");
    m_img_expendIcon = ComponentAt<engine::Image>(node, "img_expendIcon");
    m_img_up = ComponentAt<engine::Image>(node, "img_up");
    m_img_down = ComponentAt<engine::Image>(node, "img_down");
    m_txt_num = ComponentAt<engine::Text>(node, "txt_num");
    m_txt_expendNum = ComponentAt<engine::Text>(node, "txt_expendNum");
    m_txt_up = ComponentAt<engine::Text>(node, "txt_upNum");
    m_txt_down = ComponentAt<engine::Text>(node, "txt_downNum");
    WireClicks(this, node, {{"", &UIGalaxyShopItem::OnClickOpen}});
}

void UIGalaxyShopItem::SetDef() {
    HOTFIX_HOOK(Method::SetDef, void, this);
    // m_img_bg is not in this list, so a blank row still shows its background and keeps its place
    // in the list.
    for (engine::Component* element : std::initializer_list<engine::Component*>{
             m_txt_down.get(), m_txt_up.get(), m_txt_expendNum.get(), m_txt_num.get(), m_img_down.get(), m_img_up.get(),
             m_img_expendIcon.get(), m_img_icon.get(), m_img_select.get()}) {
        SetItemActive(element, false);
    }
    m_isHave = false;
}

void UIGalaxyShopItem::SetItemActive(engine::Component* obj, bool isShow) {
    HOTFIX_HOOK(Method::SetItemActive, void, this, hotfix::Opaque(obj), isShow);
    // A child that Init did not find arrives here as null and is skipped, so callers can pass the
    // result of get() unchecked.
    if (obj != nullptr) obj->gameObject()->SetActive(isShow);
}

void UIGalaxyShopItem::SetData(std::int32_t costPrice, std::int32_t pordID, std::int32_t id, std::int64_t num,
                               bool isSell, std::int32_t price, std::int32_t upOrDown, std::int32_t upOrDownNum) {
    HOTFIX_HOOK(Method::SetData, void, this, costPrice, pordID, id, num, isSell, price, upOrDown, upOrDownNum);
    m_isHave = true;
    m_portID = pordID;
    m_costPrice = costPrice;
    m_upOrDown = upOrDown;
    m_expendNum = price;
    m_upOrDownNum = upOrDownNum;
    m_isSell = isSell;
    m_shopID = id;
    m_itemNum = num;
    m_maxNum = num;
    // The trend texts and arrows are left out here because RefreshShow decides on them.
    // m_img_select also stays as it was.
    for (engine::Component* element : std::initializer_list<engine::Component*>{
             m_txt_expendNum.get(), m_txt_num.get(), m_img_expendIcon.get(), m_img_icon.get()}) {
        SetItemActive(element, true);
    }
    // The lookups form a chain: shop row, then the item it sells and the currency it costs.
    // Without a shop row the item is null and the currency id is 0; RefreshShow and OnClickOpen
    // check the pointers for that reason.
    m_shopCfg = game::CSV::CSVGalaxyShopConfig::Get(m_shopID);
    m_itemCfg = m_shopCfg ? game::CSV::CSVItemNewConfig::Get(m_shopCfg->iProductItem) : nullptr;
    m_portCfg = game::CSV::CSVGalaxyPortConfig::Get(m_portID);
    m_expendID = m_shopCfg ? StarPortTrade::CurrencyOf(*m_shopCfg) : 0;
    m_itemExpendCfg = game::CSV::CSVItemNewConfig::Get(m_expendID);
    RefreshShow();
}

std::int32_t UIGalaxyShopItem::ShownPortPrice() const {
    HOTFIX_HOOK(Method::ShownPortPrice, std::int32_t, this);
    // The rate is in percent. With a rate of 50 and a unit price of 101, a port of type 1 gives
    // 0.5 * 101 = 50.5, shown as 50, and one of type 2 gives 1.5 * 101 = 151.5, shown as 151.
    // Another type, or a port without a table row, keeps the factor 1.
    const float t = static_cast<float>(StarPortTrade::PortTaxRate(m_portID));
    const std::int32_t shopType = m_portCfg ? m_portCfg->iShopType : 0;
    float factor = 1.0f;
    if (shopType == kSellOnlyPort) factor = 1.0f - t * 0.01f;
    if (shopType == kBuyOnlyPort) factor = 1.0f + t * 0.01f;
    return StarPortTrade::ClampToInt(StarPortTrade::WholeOf(factor * static_cast<float>(m_expendNum)));
}

void UIGalaxyShopItem::RefreshShow() {
    HOTFIX_HOOK(Method::RefreshShow, void, this);
    // A count of -1 is shown as no text at all; other counts, 0 included, are printed as digits.
    if (m_txt_num) m_txt_num->SetText(m_itemNum == -1 ? std::string() : std::to_string(m_itemNum));
    const auto showTrend = [this](bool up, bool down) {
        SetItemActive(m_txt_up.get(), up);
        SetItemActive(m_img_up.get(), up);
        SetItemActive(m_txt_down.get(), down);
        SetItemActive(m_img_down.get(), down);
    };
    // The sign stays in the text: a change of -12 reads "-12%" beside the down arrow, and 12 reads
    // "12%" beside the up arrow.
    const std::string change = std::to_string(m_upOrDownNum) + "%";
    if (m_upOrDown == -1) {
        showTrend(false, true);
        if (m_txt_down) m_txt_down->SetText(change);
    } else if (m_upOrDown == 0) {
        showTrend(false, false);
    } else if (m_upOrDown == 1) {
        showTrend(true, false);
        if (m_txt_up) m_txt_up->SetText(change);
    }
    // This has to follow the trend branches, because it hides again what they may have shown. A
    // carried good shows what the player paid on average, not the port's price.
    if (m_isSell) {
        showTrend(false, false);
        if (m_txt_expendNum) m_txt_expendNum->SetText(std::to_string(m_costPrice));
    } else if (m_txt_expendNum) {
        m_txt_expendNum->SetText(std::to_string(ShownPortPrice()));
    }
    // The load is started and not waited for, so the texts are up to date before the icons are.
    tasks::Forget(LoadIcons(m_img_icon, m_itemCfg ? m_itemCfg->sIconPath.value_or("") : std::string(), m_img_expendIcon,
                            m_itemExpendCfg ? m_itemExpendCfg->sIconPath.value_or("") : std::string()));
}

void UIGalaxyShopItem::OnClickOpen() {
    HOTFIX_HOOK(Method::OnClickOpen, void, this);
    // A blank row still receives clicks, and a port id without a table row leaves no shop type to
    // check.
    if (!m_isHave || !m_portCfg) return;
    game::LuaScriptManager& lua = game::LuaScriptManager::Instance();
    if (m_isSell && m_portCfg->iShopType == kBuyOnlyPort) {
        lua.Toast(std::string("此星港只能购买"));
        return;
    }
    if (!m_isSell && m_portCfg->iShopType == kSellOnlyPort) {
        lua.Toast(std::string("此星港只能售卖"));
        return;
    }
    // The price posted is the untaxed m_expendNum, not the figure on the row. The argument order
    // must match UIGalaxyShopPop::OnOpenGalaxyShopID, which receives it.
    game::GameEventCenter::Instance().Post(game::GameEventID::OpenGalaxyShopID, m_shopID, m_expendNum, m_isSell,
                                           m_maxNum, m_costPrice);
}

}  // namespace UI
