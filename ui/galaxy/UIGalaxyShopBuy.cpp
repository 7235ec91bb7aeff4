/*
 * Runs the star-port trade dialog and the amount rows inside it. SetShopID starts each trade: it
 * stores the good, resets the amount to 0, works out the largest amount allowed and the reason for
 * that limit, then draws. Buttons and typed text change m_buyNum, and the redraw that follows
 * hands fresh values to the rows through OnRefreshByType. A buying redraw also renews m_isEnough,
 * which OnClickSure reads before it sends the request. Init must have filled the widget references
 * and rows before anything can be shown.
 */
#include "ui/galaxy/UIGalaxyShopBuy.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "core/events/GameEventCenter.h"
#include "core/log/Log.h"
#include "core/lua/LuaScriptManager.h"
#include "core/ui/GameTools.h"
#include "core/util/NumberParse.h"
#include "galaxy/objects/GalaxyPlayerManager.h"
#include "galaxy/objects/IGalaxyWorld.h"
#include "network/BattleServerProxy.h"
#include "platform/engine/ComponentFactory.h"
#include "platform/engine/GameObject.h"
#include "platform/hotfix/PatchRegistry.h"
#include "ui/battle/LangText.h"
#include "ui/battle/NodeLookup.h"
#include "ui/galaxy/StarPortScreensMethodNumbers.h"

namespace UI {
namespace {

using RowMethod = game::methods::UIGalaxyBuyDesItem;
using Method = game::methods::UIGalaxyShopBuy;
using game::GameTools::GameTools;

// Sent as the type of C2SBuyStarPortItem, so these two numbers are part of the message and can't
// be renumbered on this side alone.
constexpr std::int32_t kBuy = 1;
constexpr std::int32_t kSell = 2;

// The flag exists so that its initialiser runs during static initialisation and registers both
// components under their names.
const bool kRegistered = [] {
    engine::ComponentFactory::Register<UIGalaxyBuyDesItem>("UIGalaxyBuyDesItem");
    engine::ComponentFactory::Register<UIGalaxyShopBuy>("UIGalaxyShopBuy");
    return true;
}();

void Toast(const std::string& text) { game::LuaScriptManager::Instance().Toast(text); }

}  // namespace

void UIGalaxyBuyDesItem::InitCom() {
    HOTFIX_HOOK(RowMethod::InitCom, void, this);
    engine::Transform* node = transform();
    m_img_buyExpend = ComponentAt<engine::Image>(node, "img_buyExpend");
    m_txt_buyExpend = ComponentAt<engine::Text>(node, "txt_buyExpend");
    m_txt_buyTypeName = ComponentAt<engine::Text>(node, "txt_buyTypeName");
}

// Only stores the values; nothing changes on screen until OnBuyRefreshShow or OnSellRefreshShow
// runs. The hook gets iconPath before it is moved from, so the move must stay below it.
void UIGalaxyBuyDesItem::SetData(std::int32_t typeShow, std::string iconPath, std::int64_t pice) {
    HOTFIX_HOOK(RowMethod::SetData, void, this, typeShow, iconPath, pice);
    m_typeShow = typeShow;
    m_iconPath = std::move(iconPath);
    m_pice = pice;
}

// Shared drawing for both modes. A tax row prints the bare number with a percent sign, so 8 reads
// "8%"; other rows go through FormatNumber.
void UIGalaxyBuyDesItem::Show(const char* caption, bool isTaxRate, bool withIcon) {
    if (m_txt_buyTypeName) m_txt_buyTypeName->SetText(caption);
    if (m_txt_buyExpend) {
        m_txt_buyExpend->SetText(isTaxRate ? fmt::format("{0}%", m_pice) : GameTools::FormatNumber(m_pice));
    }
    SetShown(m_img_buyExpend, withIcon);
    // An empty path starts no load, which covers a currency without an item config.
    if (withIcon && !m_iconPath.empty()) tasks::Forget(LoadSpriteInto(m_img_buyExpend, m_iconPath));
}

// The kind numbers are read per mode: kind 3 is the tax rate when buying but the sale total when
// selling. A row must therefore be redrawn by the method that matches the mode its value was set
// for. Kinds other than 1 to 4 leave the row as it was.
void UIGalaxyBuyDesItem::OnBuyRefreshShow() {
    HOTFIX_HOOK(RowMethod::OnBuyRefreshShow, void, this);
    switch (m_typeShow) {
        case 1: Show("单价:", false, true); break;
        case 2: Show("总价:", false, true); break;
        case 3: Show("税率:", true, false); break;
        case 4: Show("支出:", false, false); break;
        default: break;
    }
}

void UIGalaxyBuyDesItem::OnSellRefreshShow() {
    HOTFIX_HOOK(RowMethod::OnSellRefreshShow, void, this);
    switch (m_typeShow) {
        case 1: Show("成本单价:", false, true); break;
        case 2: Show("出售单价:", false, true); break;
        case 3: Show("出售总价:", false, true); break;
        case 4: Show("税率:", true, false); break;
        case 5: Show("获得:", false, true); break;
        case 6: Show("利润:", false, true); break;
        default: break;
    }
}

void UIGalaxyShopBuy::Init() {
    HOTFIX_HOOK(Method::Init, void, this);
    engine::Transform* node = transform();
    m_txt_itemName = ComponentAt<engine::Text>(node, "bg/txt_itemName");
    m_img_buyIcon = ComponentAt<engine::Image>(node, "bg/img_buyIcon");
    m_txt_itemDes = ComponentAt<engine::Text>(node, "bg/txt_itemDes");
    m_txt_buyName = ComponentAt<engine::Text>(node, "bg/txt_buyName");
    m_txt_buyOrSell = ComponentAt<engine::Text>(node, "bg/btn_buy/txt_buyOrSell");
    m_txtBuyNum_Input = ComponentAt<engine::Text>(node, "bg/txt_buyNum");
    // Row k is bound to node k + 1. The first five nodes lie in the scrolling list, while the
    // sixth sits directly under "bg".
    for (std::int32_t k = 0; k < kRowCount; ++k) {
        const std::string path =
            k < 5 ? fmt::format("bg/list/Viewport/parent/desTypeItem{0}", k + 1) : std::string("bg/desTypeItem6");
        engine::Transform* rowNode = NodeAt(node, path.c_str());
        if (rowNode == nullptr) {
            game::Log::err("星港交易框缺少 " + path);
            // The reference for this row stays empty, and both refresh methods skip empty rows, so
            // the rest of the dialog still works.
            continue;
        }
        // A component already on the node is reused, so running Init again does not stack a second
        // one.
        UIGalaxyBuyDesItem* row = rowNode->gameObject()->GetComponent<UIGalaxyBuyDesItem>();
        if (row == nullptr) row = rowNode->gameObject()->AddComponent<UIGalaxyBuyDesItem>();
        row->InitCom();
        m_buyDesItems[k] = engine::Ref<UIGalaxyBuyDesItem>(row);
    }
}

// Everything the rows depend on (mode, prices, tax, currency, limit) is set before OnRefreshByType
// at the end, because the refresh reads only members. The price comes from the caller and not from
// the shop config.
void UIGalaxyShopBuy::SetShopID(std::int32_t shopID, std::int32_t price, bool isSell, std::int32_t portID,
                                std::int64_t maxNum, std::int32_t buyPrice) {
    HOTFIX_HOOK(Method::SetShopID, void, this, shopID, price, isSell, portID, maxNum, buyPrice);
    m_shopID = shopID;
    m_isSell = isSell;
    m_portID = portID;
    m_buyPrice = buyPrice;
    // A maxNum of -1 means no stock limit. It becomes the largest int64, which the sale branch
    // below then cuts to 2147483647.
    if (maxNum == -1) maxNum = std::numeric_limits<std::int64_t>::max();
    m_taxNum = static_cast<float>(StarPortTrade::PortTaxRate(portID));
    game::GalaxyPlayerManager& player = game::GalaxyPlayerManager::Instance();
    // One cargo query for the dialog and the bag, so both show the same free load.
    m_loadMaxNum = StarPortTrade::CargoCapacity();
    // An unknown shop id leaves both configs null and the currency id at 0; later uses of them
    // test for null.
    m_cfg = game::CSV::CSVGalaxyShopConfig::Get(shopID);
    m_itemCfg = m_cfg ? game::CSV::CSVItemNewConfig::Get(m_cfg->iProductItem) : nullptr;
    m_price = price;
    m_expendID = m_cfg ? StarPortTrade::CurrencyOf(*m_cfg) : 0;
    m_expendItemCfg = game::CSV::CSVItemNewConfig::Get(m_expendID);
    m_buyNum = 0;
    if (m_txtBuyNum_Input) m_txtBuyNum_Input->SetText("0");
    if (m_itemCfg) {
        if (!m_itemCfg->sIconPath.value_or("").empty()) {
            tasks::Forget(LoadSpriteInto(m_img_buyIcon, m_itemCfg->sIconPath.value_or("")));
        }
        if (m_txt_itemDes) m_txt_itemDes->SetText(Lang(m_itemCfg->iDesc));
        if (m_txt_itemName) m_txt_itemName->SetText(Lang(m_itemCfg->iItemName));
    }
    if (isSell) {
        // m_maxNum has 32 bits, so the value is clamped before the cast: 3000000000 becomes
        // 2147483647 and does not wrap to a negative number.
        m_maxNum = static_cast<std::int32_t>(std::clamp<std::int64_t>(maxNum, std::numeric_limits<std::int32_t>::min(),
                                                                      std::numeric_limits<std::int32_t>::max()));
        if (m_txt_buyName) m_txt_buyName->SetText("[出售数量]");
        if (m_txt_buyOrSell) m_txt_buyOrSell->SetText("出售");
        // A sale has just one limit, the amount passed in, so its notice is fixed here.
        m_eNoBuyType = ENoBuyType::MaxNum;
    } else {
        m_loadCurNum = StarPortTrade::CargoLoad(player.MyFightInfo.get());
        BuyQuestion question;
        question.money = player.GetMoneyInfoByKey(m_expendID);
        question.price = price;
        question.taxRate = m_taxNum;
        question.stock = maxNum;
        question.licenceLeft = StarPortTrade::TradeLicenceLeft(player.MyFightInfo.get());
        // Widened before the subtraction so that it is done in 64 bits. A capacity of 100 with 30
        // loaded gives 70.
        question.freeLoad = static_cast<std::int64_t>(m_loadMaxNum) - m_loadCurNum;
        question.itemLoad = m_itemCfg ? m_itemCfg->iLoad : 0;
        BuyLimit limit;
        StarPortTrade::BuyLimitOf(question, limit);
        // The limit and its reason come from the same calculation and are kept together, so the
        // notice shown at the limit names what caused it.
        m_maxNum = limit.maxNum;
        m_eNoBuyType = limit.reason;
        if (m_txt_buyName) m_txt_buyName->SetText("[购买数量]");
        if (m_txt_buyOrSell) m_txt_buyOrSell->SetText("购买");
    }
    OnRefreshByType();
    RefreshInputFild();
}

std::string UIGalaxyShopBuy::CurrencyIcon() const {
    return m_expendItemCfg ? m_expendItemCfg->sIconPath.value_or("") : std::string();
}

void UIGalaxyShopBuy::OnRefreshByType() {
    HOTFIX_HOOK(Method::OnRefreshByType, void, this);
    if (m_isSell) {
        RefreshSellShow();
    } else {
        RefreshBuyShow();
    }
}

// For a price of 20 and an amount of 3, the first two rows show 20 and 60, the third the tax rate
// without its fraction, and the fourth the result of BuyTotal.
void UIGalaxyShopBuy::RefreshBuyShow() {
    HOTFIX_HOOK(Method::RefreshBuyShow, void, this);
    const std::int64_t total = StarPortTrade::BuyTotal(m_price, m_buyNum, m_taxNum);
    const std::array<std::int64_t, 4> values = {m_price, static_cast<std::int64_t>(m_price) * m_buyNum,
                                                static_cast<std::int64_t>(m_taxNum), total};
    for (std::int32_t k = 0; k < kRowCount; ++k) {
        const engine::Ref<UIGalaxyBuyDesItem>& row = m_buyDesItems[k];
        if (!row) continue;
        // The same six rows serve both modes: buying hides the last two and RefreshSellShow turns
        // them on again.
        row->gameObject()->SetActive(k < 4);
        if (k >= 4) continue;
        row->SetData(k + 1, CurrencyIcon(), values[k]);
        row->OnBuyRefreshShow();
    }
    // The total from BuyTotal, not the plain price times amount, decides whether the player can
    // pay.
    RefreshNumShow(total);
}

void UIGalaxyShopBuy::RefreshSellShow() {
    HOTFIX_HOOK(Method::RefreshSellShow, void, this);
    const float net = StarPortTrade::SellNet(m_price, m_buyNum, m_taxNum);
    const float cost = static_cast<float>(static_cast<std::int64_t>(m_buyPrice) * m_buyNum);
    // The order must match the kinds in OnSellRefreshShow, since entry k is shown as kind k + 1.
    // The last two are rounded up: with a cost price of 10, an amount of 6 and a net of 56.4, the
    // income is rounded to 57 and the profit, 56.4 - 60 = -3.6, to -3.
    const std::array<std::int64_t, kRowCount> values = {
        m_buyPrice,
        m_price,
        static_cast<std::int64_t>(m_price) * m_buyNum,
        static_cast<std::int64_t>(m_taxNum),
        StarPortTrade::WholeOf(std::ceil(net)),
        StarPortTrade::WholeOf(std::ceil(net - cost)),
    };
    for (std::int32_t k = 0; k < kRowCount; ++k) {
        const engine::Ref<UIGalaxyBuyDesItem>& row = m_buyDesItems[k];
        if (!row) continue;
        row->gameObject()->SetActive(true);
        row->SetData(k + 1, CurrencyIcon(), values[k]);
        row->OnSellRefreshShow();
    }
}

// A sale returns early and leaves m_isEnough untouched; OnClickSure reads it only when buying.
void UIGalaxyShopBuy::RefreshNumShow(std::int64_t expendNum) {
    HOTFIX_HOOK(Method::RefreshNumShow, void, this, expendNum);
    if (m_isSell) return;
    m_isEnough = game::GalaxyPlayerManager::Instance().GetMoneyInfoByKey(m_expendID) >= expendNum;
}

void UIGalaxyShopBuy::RefreshInputFild() {
    HOTFIX_HOOK(Method::RefreshInputFild, void, this);
    if (m_txtBuyNum_Input) m_txtBuyNum_Input->SetText(std::to_string(m_buyNum));
}

void UIGalaxyShopBuy::OnInputChangeRefreshShow() {
    HOTFIX_HOOK(Method::OnInputChangeRefreshShow, void, this);
    if (!m_txtBuyNum_Input) return;
    // An emptied field counts as 0, so clearing it is not reported as a bad number.
    if (m_txtBuyNum_Input->text().empty()) m_txtBuyNum_Input->SetText("0");
    std::int32_t typed = 0;
    if (!game::TryParseInt(m_txtBuyNum_Input->text(), typed)) {
        // A typed amount is read strictly: text that is no whole int32 changes nothing.
        game::Log::err("星港交易数量不是整数: " + m_txtBuyNum_Input->text());
        return;
    }
    // With a limit of 12, typing 50 selects 12 and typing -3 selects 0. A limit of zero or less
    // allows only 0.
    if (typed > m_maxNum) {
        m_buyNum = m_maxNum > 0 ? m_maxNum : 0;
    } else if (typed <= 0) {
        m_buyNum = 0;
    } else {
        m_buyNum = typed;
    }
    OnRefreshByType();
}

void UIGalaxyShopBuy::OnToastByNoBuyType() {
    HOTFIX_HOOK(Method::OnToastByNoBuyType, void, this);
    game::LuaScriptManager& lua = game::LuaScriptManager::Instance();
    switch (m_eNoBuyType) {
        case ENoBuyType::Money: lua.LangToast(std::string("galaxy_shopping_max_num_money")); break;
        case ENoBuyType::Load: lua.LangToast(std::string("galaxy_shopping_max_num_grid")); break;
        case ENoBuyType::DayBuyNum: lua.LangToast(std::string("galaxy_shopping_max_num_permit")); break;
        case ENoBuyType::PortResidueNum: lua.LangToast(std::string("galaxy_shopping_max_num_outofgoods")); break;
        case ENoBuyType::MaxNum: Toast("已达到最大数量"); break;
    }
}

// The amount is stored before the label is written, so an input callback set off by the new text
// reads back the same number.
void UIGalaxyShopBuy::SetAmount(std::int64_t n) {
    m_buyNum = n;
    RefreshInputFild();
    OnRefreshByType();
}

void UIGalaxyShopBuy::OnClickAdd() {
    HOTFIX_HOOK(Method::OnClickAdd, void, this);
    if (m_buyNum + 1 > m_maxNum) {
        OnToastByNoBuyType();
        // The amount is unchanged, but setting it again rewrites the label, which replaces typed
        // text that was rejected as no number.
        SetAmount(m_buyNum);
        return;
    }
    SetAmount(m_buyNum + 1);
}

void UIGalaxyShopBuy::OnClickLess() {
    HOTFIX_HOOK(Method::OnClickLess, void, this);
    SetAmount(m_buyNum - 1 < 0 ? 0 : m_buyNum - 1);
}

// Steps up by m_intervalNum and stops at the limit. With a step of 10 and a limit of 12, an amount
// of 5 goes to 12 with the notice, while 2 reaches 12 exactly and shows none.
void UIGalaxyShopBuy::OnClickMax() {
    HOTFIX_HOOK(Method::OnClickMax, void, this);
    if (m_buyNum + m_intervalNum > m_maxNum) {
        if (m_maxNum > 0) m_buyNum = m_maxNum;
        OnToastByNoBuyType();
        SetAmount(m_buyNum);
        return;
    }
    SetAmount(m_buyNum + m_intervalNum);
}

void UIGalaxyShopBuy::OnClickMin() {
    HOTFIX_HOOK(Method::OnClickMin, void, this);
    // With a step of 10, an amount of 25 becomes 15 and 7 becomes 0.
    SetAmount(m_buyNum - m_intervalNum < 0 ? 0 : m_buyNum - m_intervalNum);
}

// The checks run in order: amount, money, trade licence, connection. A sale skips the money and
// licence checks, and each failed check returns with the dialog still open.
void UIGalaxyShopBuy::OnClickSure() {
    HOTFIX_HOOK(Method::OnClickSure, void, this);
    if (m_buyNum <= 0) return;
    std::int32_t type = kSell;
    if (!m_isSell) {
        if (!m_isEnough) {
            Toast("道具不足！");
            return;
        }
        // The licence is asked for again here because m_maxNum dates from SetShopID and the
        // allowance may have changed since.
        if (StarPortTrade::TradeLicenceLeft(game::GalaxyPlayerManager::Instance().MyFightInfo.get()) <= 0) {
            Toast(Lang("galaxy_shopping_max_num"));
            return;
        }
        type = kBuy;
    }
    game::BattleServerProxy* proxy = game::GalaxyObjectsServices::BattleProxy();
    if (proxy == nullptr) {
        // Nothing went to the server: the dialog stays, with its amount, and says why.
        game::Log::err("没有战斗服连接, C2SBuyStarPortItem 未发送");
        Toast(kNoConnectionNotice);
        return;
    }
    game::pb::C2SBuyStarPortItem request;
    request.SetPortId(m_portID);
    // The item id field carries the shop entry's id, not the id of the product it sells.
    request.SetItemId(m_shopID);
    request.SetType(type);
    request.SetCnt(StarPortTrade::ClampToInt(m_buyNum));
    proxy->C2SBuyStarPortItem(request);
    // Posted right after sending, without waiting for a reply; the shop hides the dialog on this
    // event.
    game::GameEventCenter::Instance().Post(game::GameEventID::HideGalaxyBuyShop);
}

void UIGalaxyShopBuy::OnClickQuit() {
    HOTFIX_HOOK(Method::OnClickQuit, void, this);
    game::GameEventCenter::Instance().Post(game::GameEventID::HideGalaxyBuyShop);
}

}  // namespace UI
