#pragma once

// The price board, the star-port shop's second page (its child "shopDes"): one row per
// good and port from the battle server's S2CGetStarPortShopItemInfo, grouped by good
// with the dearest port first and the others folded under it, and the time of day at
// which the prices change next. While shown it asks for the prices again once a second
// until the announced time lies ahead of the server's.

#include <cstdint>
#include <string>
#include <vector>

#include "config/tables/CSVGalaxyPortConfig.h"
#include "config/tables/CSVGalaxyShopConfig.h"
#include "config/tables/CSVItemNewConfig.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "protocol/messages/galaxy_objects.pb.h"

namespace UI {

class UIShopPriceDesItem final : public engine::Behaviour {
public:
    void InitCom();
    void SetIsEnable(bool isEnable);
    void SetData(const game::pb::ProtoStarPortShowItemInfo& data, bool isMain);
    void OnRefreshShow();
    void OnRefreshIsOpenOrClose(bool state, std::int32_t itemID);
    void OnClickOpenOrClose();

    // The good of the row's shop row (0 without one).
    std::int32_t GoodId() const;

    engine::Ref<engine::Image> m_img_icon, m_img_price, m_img_openOrClose;
    engine::Ref<engine::Text> m_txt_name, m_txt_price, m_txt_prot;
    bool m_isMain = false;
    bool m_isOpen = false;
    bool m_isEnable = false;
    game::pb::ProtoStarPortShowItemInfo m_dataInfo;
    game::CSV::CSVGalaxyShopConfig::Ptr m_shopCfg;
    game::CSV::CSVItemNewConfig::Ptr m_itemCfg;
    game::CSV::CSVGalaxyPortConfig::Ptr m_galaxyProtCfg;

private:
    void TurnArrow(float degrees);
};

class UIShopPriceDesView final : public engine::Behaviour {
public:
    void InitCom();
    void Register();
    void UnRegister();
    void OnClose();
    // Destroys every row and empties `lists`.
    void ClearItems();
    void SetShopDesDataInfo();
    void OnRefreshOpenOrCloseShow(bool state, std::int32_t shopID);
    void OnRefreshTimeShow();
    // 1 when a's price is below b's, else 0 (kept for the scripts; the board sorts by
    // price itself).
    static std::int32_t CompareMyClass(const game::pb::ProtoStarPortShowItemInfo& a,
                                       const game::pb::ProtoStarPortShowItemInfo& b);
    // The clock, each frame while the board is shown.
    void Update() override;

    // "HH:mm:ss" of 1970-01-01 08:00:00 plus `ms` (the time of day in UTC+8).
    static std::string TimeOfDayUtc8(std::int64_t ms);

    engine::Ref<engine::Text> m_txt_time;
    engine::Ref<engine::Transform> m_shopDesParent;
    engine::Ref<engine::GameObject> m_shopDesItem;
    std::vector<engine::Ref<UIShopPriceDesItem>> lists;
    float lastTime = 0.0f;
};

}  // namespace UI
