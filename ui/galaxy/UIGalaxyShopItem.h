#pragma once

// One row of the star-port shop's two lists: a good the open port sells (its taxed
// price and price trend) or a good the player carries (the average purchase price).
// Choosing it posts OpenGalaxyShopID for the shop, which opens the trade dialog.

#include <cstdint>

#include "config/tables/CSVGalaxyPortConfig.h"
#include "config/tables/CSVGalaxyShopConfig.h"
#include "config/tables/CSVItemNewConfig.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

namespace UI {

class UIGalaxyShopItem final : public engine::Behaviour {
public:
    void Init();
    // Blanks the row: every element hidden, no data.
    void SetDef();
    void SetItemActive(engine::Component* obj, bool isShow);
    void SetData(std::int32_t costPrice, std::int32_t pordID, std::int32_t id, std::int64_t num, bool isSell,
                 std::int32_t price, std::int32_t upOrDown, std::int32_t upOrDownNum);
    void RefreshShow();
    void OnClickOpen();

    // The price shown on a port-goods row: the unit price with the port's tax, by the
    // port's shop type, in single precision and truncated.
    std::int32_t ShownPortPrice() const;

    engine::Ref<engine::Image> m_img_select, m_img_bg, m_img_expendIcon, m_img_icon, m_img_up, m_img_down;
    engine::Ref<engine::Text> m_txt_expendNum, m_txt_num, m_txt_up, m_txt_down;
    bool m_isSell = false;
    bool m_isHave = false;
    std::int32_t m_shopID = 0;
    std::int64_t m_itemNum = 0;
    std::int32_t m_upOrDown = 0;
    std::int32_t m_expendID = 0;
    std::int32_t m_expendNum = 0;
    std::int32_t m_upOrDownNum = 0;
    std::int32_t m_portID = 0;
    std::int32_t m_costPrice = 0;
    std::int64_t m_maxNum = 0;
    game::CSV::CSVGalaxyShopConfig::Ptr m_shopCfg;
    game::CSV::CSVItemNewConfig::Ptr m_itemCfg;
    game::CSV::CSVItemNewConfig::Ptr m_itemExpendCfg;
    game::CSV::CSVGalaxyPortConfig::Ptr m_portCfg;
};

}  // namespace UI
