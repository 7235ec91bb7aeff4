#pragma once

// The galaxy information pop ("star/galaxy_building_resource_pop"): one galaxy's name,
// constellation, safety state and defeat loss, a small map with a marker for each of its
// objects and two lists of them (gates and ports; sun, planets and mines). Opened from the
// universe map with the galaxy id (it then asks the logic server for the galaxy's
// objects) or from the mini-map with the galaxy id and the current room (it then lists
// what the room holds). A row tapped flashes its marker and shows its coordinates; "go
// to" sends the fleet there; the toggle marks the galaxy.

#include <cstdint>
#include <memory>
#include <vector>

#include "config/tables/CSVGalaxyConfig.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/math/Color32.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/ui/ScrollRect.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/Toggle.h"
#include "protocol/messages/galaxy_entry.pb.h"
#include "protocol/messages/galaxy_objects.pb.h"
#include "ui/framework/UIScreenBase.h"
#include "ui/galaxy/GalaxyItemType.h"

namespace game {
class GalaxyRoom;
}

namespace UI {

class UIGalaxyProtalItem;
class UIGalaxyUIMapItem;
class UIGalaxyGuildItem;

class UIGalaxyBuildingResourceView final : public game::UIPopupBase {
public:
    static constexpr const char* kTemplateName = "star/galaxy_building_resource_pop";
    // The buttons of the template's handlers, by child path (docs/ui_galaxy.md).
    static constexpr const char* kGalaxyTabButton = "bg3/btn_galaxy";
    static constexpr const char* kBattleTabButton = "bg3/btn_battle";
    static constexpr const char* kRiskButton = "btn_risk";
    static constexpr const char* kRiskCloseButton = "riskItem/btn_close";
    static constexpr const char* kGoToButton = "btn_goTo";
    static constexpr const char* kCloseButton = "btn_close";
    static constexpr const char* kUniversalButton = "BtnGroup/BtnUniversal";
    static constexpr const char* kGMQuickTransButton = "BtnGroup/BtnGMQuickTrans";
    using Reply = std::shared_ptr<game::pb::S2CGetGalaxyStarPortInfo>;

    void SetParam(const game::ScreenParams& data) override;
    void OnInit() override;
    void OnShow() override;
    void OnClose() override;

    void InitCom();
    void RegisterEvent();
    void UnRegisterEvent();
    void RefreshSelectTypeShow();
    void RefreshResidentShow();
    void RefreshMinePos();
    void CreateStatic();
    void UpdateInfoByRoom();
    void UpdateInfoByEvent(Reply ret);
    void OnRefreshSelectShow(std::int32_t index, game::GalaxyItemType itemType, std::int32_t confId,
                             std::int64_t lConfId, engine::Vector2 coordinate);

    void OnClickGalaxy();
    void OnClickBattle();
    void OnClickRisk();
    void OnClickRiskClose();
    void OnClickGoTo();
    void OnClickClose();
    void UniversalClick();
    void OnClickGMQuickTrans();
    void OnPointerDownSafeState();
    void OnPointerUpSafeState();
    void OnPointerDownGalaxyBuffTip();
    void OnPointerUpGalaxyBuffTip();
    void TogMark(bool isOn);

    std::int32_t m_indexID = 0;
    std::int32_t m_selectType = 1;
    std::int32_t m_tempGalaxyID = 0;
    game::GalaxyRoom* m_room = nullptr;
    engine::Color32 m_selectBtnColor{2, 7, 15, 255};
    engine::Color32 m_noSelectBtnColor{226, 238, 242, 255};
    game::CSV::CSVGalaxyConfig::Ptr m_galaxyCfg;
    std::vector<engine::Ref<UIGalaxyProtalItem>> galaxyItems;
    std::vector<engine::Ref<UIGalaxyProtalItem>> galaxyResItems;
    std::vector<engine::Ref<UIGalaxyGuildItem>> guildItems;
    std::vector<engine::Ref<UIGalaxyUIMapItem>> mapItems;
    game::GalaxyItemType m_itemType = game::GalaxyItemType::None;
    std::int32_t m_confId = 0;
    std::int64_t m_lConfId = 0;
    engine::Vector2 m_Coordinate;

    engine::Ref<engine::Text> m_txt_constellation, m_txt_hp, m_txt_coord, mLabGalaxyBuffTip, m_txt_safe_state,
        m_txt_name, m_txt_btnBattle, m_txt_btnGalaxy, m_txt_riskDes;
    engine::Ref<engine::GameObject> mBtnUniversal, m_mineItem, mImgHPGo, mBtnGalaxyBuffTip, mGalaxyBuffTip,
        m_img_safe_state, m_img_battle, m_img_galaxy, m_riskItem, m_galaxyList, m_galaxyItem, m_galaxyResList,
        m_galaxyResItem, m_galaxyBg, m_mapItem, m_galaxyEventItem;
    engine::Ref<engine::Toggle> mTogMark;
    engine::Ref<engine::ScrollRect> m_galaxyList_ScrollRect;
    engine::Ref<engine::Transform> m_galaxyParent, m_galaxyResParent;

private:
    using Rows = std::vector<engine::Ref<UIGalaxyProtalItem>>;
    void CreateGalaxyStaticPort(const std::vector<std::shared_ptr<game::pb::ProtoStarPortInfo>>& list,
                                std::int64_t myId);
    void CreateGalaxyGensPort(const std::vector<std::shared_ptr<game::pb::ProtoStarPortGensInfo>>& list,
                              std::int64_t myId);
    void CreateGalaxySun(std::shared_ptr<game::pb::ProtoSunInfo> info, std::int64_t myId);
    void CreatePlayerPort(std::shared_ptr<game::pb::ProtoPlayerStarPortInfo> info, std::int64_t myId);
    void CreateGalaxyPlanet(const std::vector<std::shared_ptr<game::pb::ProtoPlanetInfo>>& list, std::int64_t myId);
    void CreateGalaxyMine(const std::vector<std::shared_ptr<game::pb::ProtoGalaxyMineInfo>>& list, std::int64_t myId);
    // A copy of the tab's template row, initialised and appended to the tab's list.
    UIGalaxyProtalItem* NewRow(bool galaxyTab);
    // A copy of the template marker, initialised and appended to mapItems.
    UIGalaxyUIMapItem* NewMarker();
    // The rows of both tabs, and the markers but the static objects', of an earlier fill.
    void ClearFill();
    static void DestroyAll(Rows& rows);
};

}  // namespace UI
