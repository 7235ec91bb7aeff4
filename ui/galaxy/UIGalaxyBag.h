#pragma once

// The cargo bag (UI.UIGalaxyBag, a panel): one cell per item the fleet carries, filtered
// by the goods, ore and all tabs, the load carried against the capacity, and one entry
// per licence type with the player's level and count against its allowance; an entry
// opens the licence pop, a cell has Lua show the item's tips. It shows the player's
// galaxy state as it is when shown or when a tab is chosen; it listens to nothing.
// The window manager's GetIsCanShow answers false while it is active.

#include <cstdint>
#include <vector>

#include "config/tables/CSVLicenceConfig.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "ui/framework/UIScreenBase.h"

namespace UI {

class UIGalaxyBagItem final : public engine::Behaviour {
public:
    void InitTrans();
    // id -1 is an empty cell.
    void OnRefreshShow(std::int32_t id, std::int64_t num, bool isNoUse);
    void OnClick();

    engine::Ref<engine::Image> m_img_icon, m_img_noUse;
    engine::Ref<engine::Text> m_txt_num;
    std::int32_t m_itemID = -1;
    bool m_isNoUse = false;
};

class UIGalaxyLicenceItem final : public engine::Behaviour {
public:
    void InitTrans();
    void OnRefreshShow(std::int32_t id, std::int32_t curNum, std::int32_t exp, std::int32_t lv);
    void OnClickOpen();

    engine::Ref<engine::Image> m_img_icon;
    engine::Ref<engine::Text> m_txt_lv, m_txt_residueDes, m_txt_residue;
    game::CSV::CSVLicenceConfig::Ptr m_licenceCfg;
    std::int32_t m_maxResidueNum = 0;
    std::int32_t m_exp = 0;
    std::int32_t m_lv = 0;
};

class UIGalaxyBag final : public game::UIBattleBase {
public:
    static constexpr const char* kTemplateName = "star/galaxyBag";

    void OnInit() override;
    void OnShow() override;
    void OnClose() override;

    void OnSetDataRefresh();
    void ClearData();
    void ClearBagItems();
    void OnCreateLicenceItem();
    void OnRefreshLicenceShow();
    void RefreshBtnShow(std::int32_t index);
    void OnClickShop();
    void OnClickOre();
    void OnClickAll();
    void OnClickBtn();
    void OnClickExit();
    void OnCreateBagItem(std::int32_t index);
    void OnRefreshLoadShow();
    void SetRefreshLiceneShow(const game::CSV::CSVLicenceConfig::ListPtr& rows, std::int32_t key, std::int32_t index);

    engine::Ref<engine::Transform> m_licenceParent, m_bagParent;
    engine::Ref<engine::GameObject> m_licenceItem, m_bagItem;
    engine::Ref<engine::Image> m_btnOreNoSelect, m_btnShopNoSelect, m_btnAllNoSelect;
    engine::Ref<engine::Text> m_txt_load;
    std::int32_t m_initCreateNum = 16;
    std::int32_t m_loadNum = 0;
    std::int32_t m_loadSumNum = 0;
    std::vector<engine::Ref<UIGalaxyBagItem>> bagList;
    std::vector<engine::Ref<UIGalaxyLicenceItem>> licenceList;

private:
    // False when no cell could be made.
    bool AddCell();
};

}  // namespace UI
