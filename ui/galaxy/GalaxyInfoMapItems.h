#pragma once

// The galaxy information pop's small-map marker (UIGalaxyUIMapItem: one object's map
// icon, placed and scaled by its design data, flashing when selected), the union row it
// declares (UIGalaxyGuildItem) and the universe map's label switch (UIGalaxyBtnItem).

#include <cstdint>
#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/tasks/Task.h"
#include "protocol/messages/galaxy_objects.pb.h"

namespace game {
class GalaxyMine;
class GalaxyPlanet;
class GalaxyPort;
class GalaxyPortal;
class GalaxyRockbelt;
class GalaxyStatic;
class GalaxySun;
class GalaxyTask;
class GensGalaxyPort;
class PlayerStarPort;
}  // namespace game

namespace UI {

class UIGalaxyUIMapItem final : public engine::Behaviour {
public:
    void InitCom();
    void SetPlanetData(std::shared_ptr<game::GalaxyPlanet> planet, std::int32_t indexID);
    void SetFixedStarData(std::shared_ptr<game::GalaxyPlanet> planet, std::int32_t indexID);
    void SetRockBeltData(std::shared_ptr<game::GalaxyRockbelt> rockBelt);
    void SetSunData(std::shared_ptr<game::GalaxySun> sun, std::int32_t indexID);
    void SetGalaxyPortalData(std::shared_ptr<game::GalaxyPortal> portal, std::int32_t indexID);
    void SetGalaxyPortData(std::shared_ptr<game::GalaxyPort> port, std::int32_t indexID);
    void SetSaticData(std::shared_ptr<game::GalaxyStatic> galaxyStatic, std::int32_t indexID);
    // The galaxy manager's ring task, which outlives the marker.
    void SetGalaxyEventData(game::GalaxyTask* galaxyEvent, std::int32_t indexID);
    void SetMinesData(std::shared_ptr<game::GalaxyMine> mine, std::int32_t indexID);
    void SetGensGalaxyPortData(std::shared_ptr<game::GensGalaxyPort> port, std::int32_t indexID);
    void SetPlayerPortData(std::shared_ptr<game::PlayerStarPort> port, std::int32_t indexID);
    void RefreshShow();
    void CheckIsPlayEffect(std::int32_t indexID);

    engine::Ref<engine::Image> m_img_icon;
    engine::Ref<engine::Text> m_txt_name;
    engine::Ref<engine::ParticleSystem> m_ParticleSystem;
    std::shared_ptr<game::GalaxyPlanet> m_GalaxyPlanet;
    std::shared_ptr<game::GalaxyRockbelt> m_RockBelt;
    std::shared_ptr<game::GalaxySun> m_Sun;
    std::shared_ptr<game::GalaxyPortal> m_Portal;
    std::shared_ptr<game::GalaxyPort> m_GalaxyPort;
    std::shared_ptr<game::GensGalaxyPort> m_GensGalaxyPort;
    std::shared_ptr<game::GalaxyStatic> m_GalaxyStatic;
    game::GalaxyTask* m_Event = nullptr;
    std::shared_ptr<game::GalaxyMine> m_mine;
    std::shared_ptr<game::PlayerStarPort> m_PlayerPort;
    std::int32_t m_type = 0;
    std::int32_t m_indexID = 0;

private:
    struct Placement;
    // Loads the sprite (when there is one), then sets it and applies the placement.
    tasks::Task<> Place(Placement placement);
};

class UIGalaxyGuildItem final : public engine::Behaviour {
public:
    void InitCom();
    void SetGuildData(std::shared_ptr<game::pb::ProtoGalaxyUnionInfo> data, std::int32_t indexID, std::int32_t num);
    void RefreshShow();

    engine::Ref<engine::Image> m_img_icon;
    engine::Ref<engine::Text> m_txt_name, m_txt_peopleNum, m_txt_starNum, m_txt_guildBoos, m_txt_power, m_txt_severName;
    std::shared_ptr<game::pb::ProtoGalaxyUnionInfo> m_GalaxyUnionInfo;
    std::int32_t m_indexID = 0;
    std::int32_t m_galaxyPortNum = 0;
};

class UIGalaxyBtnItem final : public engine::Behaviour {
public:
    void InitTrans(std::int32_t index);
    void SetSelectState(bool isSelect);
    // Also the click of the button on its own object, which InitTrans wires.
    void OnClickBtn();

    engine::Ref<engine::Text> m_txt_name;
    engine::Ref<engine::GameObject> m_img_select;
    engine::Ref<engine::Image> m_img_bg;
    std::int32_t m_index = 0;
    bool m_isSelect = false;
};

}  // namespace UI
