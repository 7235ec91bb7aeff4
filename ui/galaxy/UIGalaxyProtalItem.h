#pragma once

// One row of the galaxy information pop's lists: one gate, star port, union port, sun,
// planet, mine or player port of a galaxy, with its name, kind, icon, owner or faction,
// production, taxes, income and remaining time or amount. Tapping it posts the selection
// (RefreshSelectShow). A mine row counts down to the next local midnight every 60th frame.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "protocol/messages/galaxy_entry.pb.h"
#include "protocol/messages/galaxy_objects.pb.h"
#include "ui/galaxy/GalaxyItemType.h"

namespace game {
class GalaxyPortal;
}

namespace UI {

class UIGalaxyProtalItem final : public engine::Behaviour {
public:
    void Update() override;

    // Also wires the button on the row's own object to OnClickSelect.
    void InitCom();
    void SetProtalData(std::shared_ptr<game::GalaxyPortal> portal, std::int32_t indexID);
    void SetProtData(std::shared_ptr<game::pb::ProtoStarPortInfo> info, std::int32_t indexID);
    void SetGensProtData(std::shared_ptr<game::pb::ProtoStarPortGensInfo> info, std::int32_t indexID);
    void SetSunData(std::shared_ptr<game::pb::ProtoSunInfo> info, std::int32_t indexID);
    void SetPlanetData(std::shared_ptr<game::pb::ProtoPlanetInfo> info, std::int32_t indexID);
    void SetMineData(std::shared_ptr<game::pb::ProtoGalaxyMineInfo> info, std::int32_t indexID);
    void SetPlayerPortData(std::shared_ptr<game::pb::ProtoPlayerStarPortInfo> info, std::int32_t indexID);
    void RefreshShow(std::int64_t myPlayerId);
    void OnClickSelect();
    void OnRefreshSelectShow(std::int32_t indexID);
    void RefreshTime();
    void ResetRefreshTime();

    game::GalaxyItemType m_itemType = game::GalaxyItemType::None;
    std::int32_t m_indexID = 0;
    std::int32_t m_confID = 0;
    std::int64_t m_lConfID = 0;
    engine::Vector2 m_Coordinate;
    std::shared_ptr<game::GalaxyPortal> m_GalaxyPortal;
    std::shared_ptr<game::pb::ProtoStarPortInfo> m_StarPortInfo;
    std::shared_ptr<game::pb::ProtoStarPortGensInfo> m_GensGalaxyPortInfo;
    std::shared_ptr<game::pb::ProtoSunInfo> m_SunInfo;
    std::shared_ptr<game::pb::ProtoPlanetInfo> m_GalaxyPlanetInfo;
    std::shared_ptr<game::pb::ProtoGalaxyMineInfo> m_ProtoGalaxyMineInfo;
    std::shared_ptr<game::pb::ProtoPlayerStarPortInfo> m_ProtoPlayerStarPortInfo;
    // The next refresh of a mine, in local milliseconds (LocalMilliseconds); empty otherwise.
    std::optional<std::int64_t> mRefreshTime;

    engine::Ref<engine::GameObject> m_img_select;
    engine::Ref<engine::Text> m_txt_type, m_txt_name;
    engine::Ref<engine::Image> m_img_icon, m_img_guild, m_img_camp, m_img_produce, img_incom, m_img_minePos;
    engine::Ref<engine::Text> m_txt_guildName, m_txt_campName, m_txt_owner_name, m_txt_noGuild;
    engine::Ref<engine::Text> m_txt_produce, m_txt_produce_efficiency, txt_sunTax, txt_starTax, m_txt_cd;
    engine::Ref<engine::Text> m_txt_fresh_time, m_txt_mine_left, txt_playerName, m_txt_pos, m_txt_galaxyName;
    engine::Ref<engine::Text> txt_galaxyaddtion;

private:
    void ShowProtal();
    void ShowStaticPort();
    void ShowGensPort(std::int64_t myPlayerId);
    void ShowSun();
    void ShowPlanet();
    void ShowMine();
    void ShowPlayerPort();
    // The faction icon and name of a galaxy whose row has a faction type.
    void ShowGalaxyFaction(std::int32_t galaxyId);
    // The item icon and "amount" + `unit` of an "itemId#amount" production text; false
    // when the text is not two whole numbers.
    bool ShowProduce(const std::string& produce, const char* unit, std::int32_t* itemId, std::int32_t* amount);
};

// Local date and time as milliseconds on a day count from 1970-01-01 (no time zone).
std::int64_t LocalMilliseconds(std::int32_t year, std::int32_t month, std::int32_t day, std::int32_t hour,
                               std::int32_t minute, std::int32_t second, std::int32_t millisecond);
// The two-digit "HH:mm:ss" parts of a duration (hours of the day, 0-23); negative reads 0.
std::string CountdownText(std::int64_t milliseconds);

}  // namespace UI
