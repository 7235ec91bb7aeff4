#pragma once

// The licence pop ("star/galaxyLicencePop"): one galaxy licence at one level, with its
// title, the description lines of that level, what its drop table can give with the
// chances, and the player's experience toward the next level; two arrows browse the
// levels of the licence's type. Opened by a licence entry of the cargo bag with the
// licence row id and the player's experience.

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

class UILicenceDesItem final : public engine::Behaviour {
public:
    void SetDataRefreshShow(std::int32_t id);
    engine::Ref<engine::Text> m_txt_des;
};

class UIOreDesItem final : public engine::Behaviour {
public:
    // The drop-group entry's item name and its chance (iWeight ÷ 100 followed by "%").
    void InitTrans(std::int32_t id);
    // A single-precision number in the general form: at most 7 significant digits, no
    // trailing zeros ("25.5", "100").
    static std::string GeneralNumber(float value);

    engine::Ref<engine::Text> m_txt_name, m_txt_chance;
};

class UIGalaxyLicencePop final : public game::UIPopupBase {
public:
    static constexpr const char* kTemplateName = "star/galaxyLicencePop";

    void SetParam(const game::ScreenParams& data) override;
    void OnInit() override;
    void OnShow() override;
    void OnDispose() override;

    void InitShow();
    void RefreshLineShow();
    void OnClickLeft();
    void OnClickRight();
    void OnClickClose();
    void ClearData();

    engine::Ref<engine::Text> m_txt_titleName, m_txt_licenceLv, m_txt_lineNum;
    engine::Ref<engine::Transform> m_desParent, m_oreParent;
    engine::Ref<engine::Image> m_img_line;
    engine::Ref<engine::GameObject> m_licenceDesItem, m_oreDesItem;
    std::int32_t m_licenceID = 0;
    std::int32_t m_exp = 0;
    game::CSV::CSVLicenceConfig::Ptr m_licenceCfg;
    std::vector<engine::Ref<UILicenceDesItem>> m_licenceList;
    std::vector<engine::Ref<UIOreDesItem>> m_oreList;

private:
    // The first row of the shown row's type at `level`, shown and filled; nothing when
    // the type has none.
    void ShowLevel(std::int32_t level);
};

}  // namespace UI
