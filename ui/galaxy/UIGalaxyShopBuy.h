#pragma once

// The buy-and-sell dialog inside the star-port shop (its child "buyShow"): one good of
// the open port, the amount chosen with its buttons or typed, the amounts involved and
// the limit that stops a larger amount, and the trade sent as C2SBuyStarPortItem. The
// shop shows it and calls SetShopID when a row is chosen, and hides it on
// HideGalaxyBuyShop. Every fill starts from 0 and works its limits out afresh.
//
// The engine has no text input: the typed amount is the text of the label "bg/txt_buyNum";
// the template's input binding calls OnInputChangeRefreshShow when it changes.

#include <array>
#include <cstdint>
#include <string>

#include "config/tables/CSVGalaxyShopConfig.h"
#include "config/tables/CSVItemNewConfig.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "ui/galaxy/StarPortTrade.h"

namespace UI {

// One amount row: caption, value and currency icon, by its kind (1 to 6).
class UIGalaxyBuyDesItem final : public engine::Behaviour {
public:
    void InitCom();
    void SetData(std::int32_t typeShow, std::string iconPath, std::int64_t pice);
    void OnBuyRefreshShow();
    void OnSellRefreshShow();

    engine::Ref<engine::Image> m_img_buyExpend;
    engine::Ref<engine::Text> m_txt_buyExpend;
    engine::Ref<engine::Text> m_txt_buyTypeName;
    std::int32_t m_typeShow = 0;
    std::string m_iconPath;
    std::int64_t m_pice = 0;

private:
    void Show(const char* caption, bool isTaxRate, bool withIcon);
};

class UIGalaxyShopBuy final : public engine::Behaviour {
public:
    using ENoBuyType = UI::ENoBuyType;
    static constexpr std::int32_t kRowCount = 6;
    // The notice of a trade that cannot leave: no battle-server connection.
    static constexpr const char* kNoConnectionNotice = "未连接战斗服务器, 交易没有发出";

    void Init();
    void SetShopID(std::int32_t shopID, std::int32_t price, bool isSell, std::int32_t portID, std::int64_t maxNum,
                   std::int32_t buyPrice);
    void OnRefreshByType();
    void RefreshBuyShow();
    void RefreshSellShow();
    void RefreshNumShow(std::int64_t expendNum);
    void RefreshInputFild();
    void OnInputChangeRefreshShow();
    void OnToastByNoBuyType();
    void OnClickAdd();
    void OnClickLess();
    void OnClickMax();
    void OnClickMin();
    void OnClickSure();
    void OnClickQuit();

    engine::Ref<engine::Text> m_txt_buyName, m_txt_itemDes, m_txt_itemName, m_txt_buyOrSell, m_txtBuyNum_Input;
    engine::Ref<engine::Image> m_img_buyIcon;
    std::int32_t m_intervalNum = 10;
    std::int32_t m_shopID = 0;
    std::int32_t m_price = 0;
    std::int32_t m_buyPrice = 0;
    std::int64_t m_buyNum = 0;
    std::int32_t m_expendID = 0;
    std::int32_t m_portID = 0;
    std::int32_t m_maxNum = 0;
    float m_taxNum = 0.0f;
    std::int32_t m_loadMaxNum = 0;
    std::int32_t m_loadCurNum = 0;
    ENoBuyType m_eNoBuyType = ENoBuyType::Money;
    bool m_isSell = false;
    bool m_isEnough = false;
    game::CSV::CSVGalaxyShopConfig::Ptr m_cfg;
    game::CSV::CSVItemNewConfig::Ptr m_itemCfg;
    game::CSV::CSVItemNewConfig::Ptr m_expendItemCfg;
    // m_buyDesItem1 .. m_buyDesItem6.
    std::array<engine::Ref<UIGalaxyBuyDesItem>, kRowCount> m_buyDesItems;

private:
    // Moves the amount to n and shows it, as every button does.
    void SetAmount(std::int64_t n);
    std::string CurrencyIcon() const;
};

}  // namespace UI
