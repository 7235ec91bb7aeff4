#pragma once

// The aid-ship list of a free battle: one row per callable ship of the player's side
// (icon, name, level, grid size, power and a call button), ships not yet called first,
// then the higher power, then the higher ship id. Showing the list pauses the battle and
// hiding it resumes it. Names, levels and powers come from the scripts.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/core/AirShipInfo.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/ScrollRect.h"
#include "platform/engine/ui/Text.h"

namespace UI {

struct AidShipData {
    int32_t Power = 0;
    int32_t Level = 0;
    std::string Name;
    bool IsAided = false;
    game::AirShipInfo* AirShipInfo = nullptr;
};

class UIAidShipPart;

class UIAidShipItem : public std::enable_shared_from_this<UIAidShipItem> {
public:
    // Up to 99999 plainly, above in units of ten thousand (integer division) followed by
    // "万"; there is no larger unit.
    static std::string FormatNumber(int32_t num);

    void Init(engine::Transform* node, UIAidShipPart* list);
    void RefreshData(AidShipData* data);
    void Dispose();

private:
    void AidBtnClick();

    engine::Ref<engine::Transform> trans_Item;
    engine::Ref<engine::Image> img_Icon;
    engine::Ref<engine::Text> tex_Name;
    engine::Ref<engine::Text> tex_Level;
    engine::Ref<engine::Text> tex_Cost;
    engine::Ref<engine::Text> tex_Power;
    engine::Ref<engine::Button> btn_aidBtn;
    engine::Ref<engine::GameObject> btn_showBtn;
    UIAidShipPart* m_AidShipPart = nullptr;
    AidShipData* m_AidShipInfo = nullptr;
};

class UIAidShipPart {
public:
    UIAidShipPart() = default;
    UIAidShipPart(const UIAidShipPart&) = delete;
    UIAidShipPart& operator=(const UIAidShipPart&) = delete;

    void Init(engine::Transform* node);
    void SetActive(bool active);
    void RefreshAidItems();
    void Dispose();

    const std::vector<std::unique_ptr<AidShipData>>& AidShipDatas() const { return m_AidShipDatas; }

private:
    void InitShipData();
    void InitAidItems();
    void SortInfo();
    void CloseBtnClick();

    engine::Ref<engine::Transform> trans_PartTrans;
    engine::Ref<engine::Button> btn_CloseBtn;
    engine::Ref<engine::GameObject> go_ShipItem;
    engine::Ref<engine::Transform> trans_RectContent;
    engine::Ref<engine::ScrollRect> rect_ScrollRect;
    std::vector<std::unique_ptr<AidShipData>> m_AidShipDatas;
    std::vector<std::shared_ptr<UIAidShipItem>> m_AidShipItems;
};

}  // namespace UI
