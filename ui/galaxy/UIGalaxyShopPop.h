#pragma once

// The star-port shop ("star/galaxyShopPop"): the port's header, the goods it sells with
// their taxed prices and trends, the goods the player carries that the room's ports
// trade, the galaxy currency held, and on its second page the price board. Choosing a
// row opens the trade dialog inside the pop. Opened with the port id as its parameter;
// everything shown comes from GalaxyPlayerManager and the design tables.

#include <cstdint>
#include <vector>

#include "config/tables/CSVItemNewConfig.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "ui/framework/UIScreenBase.h"
#include "ui/galaxy/UIGalaxyShopBuy.h"
#include "ui/galaxy/UIGalaxyShopItem.h"
#include "ui/galaxy/UIShopPriceDesView.h"

namespace UI {

class UIGalaxyShopPop final : public game::UIPopupBase {
public:
    static constexpr const char* kTemplateName = "star/galaxyShopPop";

    void SetParam(const game::ScreenParams& data) override;
    void OnInit() override;
    void OnShow() override;
    void OnClose() override;

    void ClearData();
    void OnRefreshTypeShow();
    void OnClickShop();
    void OnClickShopDes();
    void OnOpenGalaxyShopID(std::int32_t shopID, std::int32_t price, bool isSell, std::int64_t maxNum,
                            std::int32_t costPrice);
    void OnHideGalaxyBuy();
    void OnClickExit();
    void OnClickClose();
    void RefreshGalaxyShow();
    void RefreshExpendShow();
    void InitShopAndGoods();

    engine::Ref<engine::Text> m_txt_name, m_txt_power, m_txt_lv, m_txt_des, m_txt_pos, m_txt_noGuild, m_txt_haveNum;
    engine::Ref<engine::Transform> m_shopParent, m_goodsParent;
    engine::Ref<engine::GameObject> m_shopItem, m_goodsItem, m_shop;
    engine::Ref<engine::Image> m_btn_shop, m_btn_shopDes, m_img_haveIcon, m_img_icon;
    std::int32_t m_openPortID = 0;
    std::int32_t m_initCreateNum = 8;
    std::int32_t m_type = 1;
    engine::Color m_selectColor{94.0f / 255.0f, 69.0f / 255.0f, 34.0f / 255.0f, 1.0f};
    engine::Color m_noSelectColor{73.0f / 255.0f, 84.0f / 255.0f, 87.0f / 255.0f, 1.0f};
    engine::Ref<UIGalaxyShopBuy> m_UIGalaxyShopBuy;
    engine::Ref<UIShopPriceDesView> m_UIShopPriceDesView;
    game::CSV::CSVItemNewConfig::Ptr m_expendItemCfg;
    std::vector<engine::Ref<UIGalaxyShopItem>> shopList;
    std::vector<engine::Ref<UIGalaxyShopItem>> goodsList;

private:
    // A new row of the template under the parent, shown and initialised, appended;
    // false when none could be made.
    bool AddRow(std::vector<engine::Ref<UIGalaxyShopItem>>& rows, const engine::Ref<engine::GameObject>& rowTemplate,
                const engine::Ref<engine::Transform>& parent, bool named);
};

}  // namespace UI
