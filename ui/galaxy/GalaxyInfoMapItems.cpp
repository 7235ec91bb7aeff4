/*
 * Shows the markers, union rows and name-toggle buttons of the galaxy information map. A marker
 * gets its object from one of the Set...Data methods, which also note the kind in m_type;
 * RefreshShow turns the kind into a Placement, and Place applies it once the sprite has loaded.
 * The union row follows the same order of InitCom, data, RefreshShow; InitCom comes first because
 * it finds the image and labels the later steps write to. The buttons change no names themselves
 * but post events with their new state.
 */
#include "ui/galaxy/GalaxyInfoMapItems.h"

#include <string>

#include <fmt/format.h>

#include "config/CSVGlobalParam.h"
#include "config/tables/CSVGalaxyConfig.h"
#include "config/tables/CSVUnionFlag.h"
#include "core/events/GameEventCenter.h"
#include "core/log/Log.h"
#include "core/lua/LuaScriptManager.h"
#include "core/ui/GameTools.h"
#include "galaxy/objects/GalaxyMine.h"
#include "galaxy/objects/GalaxyPlanet.h"
#include "galaxy/objects/GalaxyPort.h"
#include "galaxy/objects/GalaxyPortal.h"
#include "galaxy/objects/GalaxyScenery.h"
#include "galaxy/objects/GalaxySun.h"
#include "galaxy/objects/GensGalaxyPort.h"
#include "galaxy/objects/PlayerStarPort.h"
#include "galaxy/world/GalaxyTask.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/bundle/Sprite.h"
#include "platform/hotfix/PatchRegistry.h"
#include "ui/battle/NodeLookup.h"
#include "ui/galaxy/GalaxyCells.h"
#include "ui/galaxy/GalaxyHudServices.h"
#include "ui/galaxy/UniverseScreensMethodNumbers.h"

namespace UI {
namespace {

using MapMethod = game::methods::UIGalaxyUIMapItem;
using GuildMethod = game::methods::UIGalaxyGuildItem;
using BtnMethod = game::methods::UIGalaxyBtnItem;
namespace CSV = game::CSV;

// Room coordinates to map coordinates: (200, -50) with factor 0.5 gives (100, -25, 0).
engine::Vector3 Scaled(float x, float y, float factor) { return {x * factor, y * factor, 0.0f}; }

// A record without a position puts the marker at the map's origin.
engine::Vector3 PosOf(const game::pb::Pos* pos, float factor) {
    return pos != nullptr ? Scaled(pos->x(), pos->y(), factor) : engine::Vector3{0.0f, 0.0f, 0.0f};
}

// Takes the first two entries as x and y, so {300, 120} with factor 0.1 gives (30, 12, 0). A
// shorter list gives the origin instead of a read past its end; the casts let integer and float
// lists share the function.
template <class List>
engine::Vector3 ListPos(const List& list, float factor) {
    return list.size() >= 2 ? Scaled(static_cast<float>(list[0]), static_cast<float>(list[1]), factor)
                            : engine::Vector3{0.0f, 0.0f, 0.0f};
}

}  // namespace

// How a marker kind shows: its sprite, whether the image takes the sprite's size, the
// scale (absolute, or a factor of the current scale) and the position.
struct UIGalaxyUIMapItem::Placement {
    // Empty means no load: Place then leaves the image as it is.
    std::string sprite;
    // False keeps the size the item already has, whatever the sprite measures.
    bool nativeSize = true;
    enum class Scale { Keep, Absolute, TimesCurrent } scaleKind = Scale::Keep;
    float scale = 1.0f;
    engine::Vector3 position;
};

void UIGalaxyUIMapItem::InitCom() {
    HOTFIX_HOOK(MapMethod::InitCom, void, this);
    // The icon is the image on the marker's own node; the name and the flicker effect are
    // children.
    m_img_icon = engine::Ref<engine::Image>(GetComponent<engine::Image>());
    m_txt_name = ComponentAt<engine::Text>(transform(), "txt_name");
    m_ParticleSystem = ComponentAt<engine::ParticleSystem>(transform(), "e_ui_galaxy_flicker");
}

// Like the other setters it only stores: nothing on screen changes until RefreshShow. An object of
// another kind set earlier stays in its own member, and m_type alone decides which one is read.
void UIGalaxyUIMapItem::SetPlanetData(std::shared_ptr<game::GalaxyPlanet> planet, std::int32_t indexID) {
    // The raw pointer is taken here, before the move below empties `planet`.
    HOTFIX_HOOK(MapMethod::SetPlanetData, void, this, hotfix::Opaque(planet.get()), indexID);
    m_GalaxyPlanet = std::move(planet);
    m_indexID = indexID;
    // The numbers 1 to 10 are the cases of the switch in RefreshShow; a new kind needs both.
    m_type = 1;
}

void UIGalaxyUIMapItem::SetFixedStarData(std::shared_ptr<game::GalaxyPlanet> planet, std::int32_t indexID) {
    HOTFIX_HOOK(MapMethod::SetFixedStarData, void, this, hotfix::Opaque(planet.get()), indexID);
    // Fixed stars are markers of kind 1 as well, so they show exactly as planets do.
    SetPlanetData(std::move(planet), indexID);
}

// Takes no index, so m_indexID stays what it was.
void UIGalaxyUIMapItem::SetRockBeltData(std::shared_ptr<game::GalaxyRockbelt> rockBelt) {
    HOTFIX_HOOK(MapMethod::SetRockBeltData, void, this, hotfix::Opaque(rockBelt.get()));
    m_RockBelt = std::move(rockBelt);
    m_type = 2;
}

void UIGalaxyUIMapItem::SetSunData(std::shared_ptr<game::GalaxySun> sun, std::int32_t indexID) {
    HOTFIX_HOOK(MapMethod::SetSunData, void, this, hotfix::Opaque(sun.get()), indexID);
    m_Sun = std::move(sun);
    m_indexID = indexID;
    m_type = 3;
}

void UIGalaxyUIMapItem::SetGalaxyPortalData(std::shared_ptr<game::GalaxyPortal> portal, std::int32_t indexID) {
    HOTFIX_HOOK(MapMethod::SetGalaxyPortalData, void, this, hotfix::Opaque(portal.get()), indexID);
    m_Portal = std::move(portal);
    m_indexID = indexID;
    m_type = 4;
}

void UIGalaxyUIMapItem::SetGalaxyPortData(std::shared_ptr<game::GalaxyPort> port, std::int32_t indexID) {
    HOTFIX_HOOK(MapMethod::SetGalaxyPortData, void, this, hotfix::Opaque(port.get()), indexID);
    m_GalaxyPort = std::move(port);
    m_indexID = indexID;
    m_type = 5;
}

void UIGalaxyUIMapItem::SetSaticData(std::shared_ptr<game::GalaxyStatic> galaxyStatic, std::int32_t indexID) {
    HOTFIX_HOOK(MapMethod::SetSaticData, void, this, hotfix::Opaque(galaxyStatic.get()), indexID);
    m_GalaxyStatic = std::move(galaxyStatic);
    m_indexID = indexID;
    m_type = 6;
}

void UIGalaxyUIMapItem::SetGalaxyEventData(game::GalaxyTask* galaxyEvent, std::int32_t indexID) {
    HOTFIX_HOOK(MapMethod::SetGalaxyEventData, void, this, hotfix::Opaque(galaxyEvent), indexID);
    // A plain pointer, unlike the shared objects of the other setters: the marker does not keep
    // the task alive, so the task has to outlive the last RefreshShow.
    m_Event = galaxyEvent;
    m_indexID = indexID;
    m_type = 7;
}

void UIGalaxyUIMapItem::SetMinesData(std::shared_ptr<game::GalaxyMine> mine, std::int32_t indexID) {
    HOTFIX_HOOK(MapMethod::SetMinesData, void, this, hotfix::Opaque(mine.get()), indexID);
    m_mine = std::move(mine);
    m_indexID = indexID;
    m_type = 8;
}

void UIGalaxyUIMapItem::SetGensGalaxyPortData(std::shared_ptr<game::GensGalaxyPort> port, std::int32_t indexID) {
    HOTFIX_HOOK(MapMethod::SetGensGalaxyPortData, void, this, hotfix::Opaque(port.get()), indexID);
    m_GensGalaxyPort = std::move(port);
    m_indexID = indexID;
    m_type = 9;
}

void UIGalaxyUIMapItem::SetPlayerPortData(std::shared_ptr<game::PlayerStarPort> port, std::int32_t indexID) {
    HOTFIX_HOOK(MapMethod::SetPlayerPortData, void, this, hotfix::Opaque(port.get()), indexID);
    m_PlayerPort = std::move(port);
    m_indexID = indexID;
    m_type = 10;
}

// A kind whose object, config row or needed record is missing returns early and leaves the marker
// as it was. Otherwise the case fills a Placement, and Place carries it out without this method
// waiting for it.
void UIGalaxyUIMapItem::RefreshShow() {
    HOTFIX_HOOK(MapMethod::RefreshShow, void, this);
    // The room's galaxy gives the factor, not the galaxy the pop shows.
    const auto roomConf = game::GalaxyHudServices::World().RoomConf();
    const auto factorRow = roomConf ? CSV::CSVGalaxyConfig::Get(roomConf->iGalaxyID) : nullptr;
    if (!factorRow) game::Log::w("星系信息: 没有星系房间, 小地图标记按 0 缩放");
    // With fMinMap 0.05 an object at (400, 200) lands at (20, 10). Without a row the factor is 0,
    // which draws the scaled positions together at the origin.
    const float factor = factorRow ? factorRow->fMinMap : 0.0f;
    using Scale = Placement::Scale;
    Placement placement;
    switch (m_type) {
        // The only kind that leaves the scale alone; it takes the sprite's own size.
        case 1:
            if (!m_GalaxyPlanet || !m_GalaxyPlanet->Conf || !m_GalaxyPlanet->Data) return;
            placement.sprite = Text(m_GalaxyPlanet->Conf->sMapIcon);
            placement.position = PosOf(m_GalaxyPlanet->Data->pos(), factor);
            break;
        case 2:
            if (!m_RockBelt || !m_RockBelt->Conf || !m_RockBelt->Data) return;
            placement.sprite = Text(m_RockBelt->Conf->sIconPath);
            placement.scaleKind = Scale::Absolute;
            // The belt's scale comes from its record, not from its config row.
            placement.scale = m_RockBelt->Data->scale();
            placement.position = PosOf(m_RockBelt->Data->pos(), factor);
            break;
        case 3:
            // The record is not checked because nothing of it is used: the sun sets no position
            // and keeps the Placement's default.
            if (!m_Sun || !m_Sun->Conf) return;
            placement.sprite = Text(m_Sun->Conf->sMapIcon);
            placement.scaleKind = Scale::Absolute;
            placement.scale = m_Sun->Conf->fSize;
            break;
        case 4:
            if (!m_Portal || !m_Portal->Data) return;
            // The icon belongs to the room's galaxy, not to the portal. Without a row the sprite
            // stays empty and the marker keeps its current image, still moved and scaled.
            placement.sprite = factorRow ? Text(factorRow->sStarGateIcon) : std::string();
            placement.nativeSize = false;
            placement.scaleKind = Scale::Absolute;
            placement.scale = 1.6f;
            placement.position = PosOf(m_Portal->Data->pos(), factor);
            break;
        case 5:
            if (!m_GalaxyPort || !m_GalaxyPort->Conf) return;
            placement.sprite = Text(m_GalaxyPort->Conf->sMapIcon);
            placement.scaleKind = Scale::TimesCurrent;
            placement.scale = m_GalaxyPort->Conf->fSize;
            // Position and size come from the config row alone, so the port's record is not
            // needed.
            placement.position = ListPos(List(m_GalaxyPort->Conf->iListCoordinate), factor);
            break;
        case 6:
            if (!m_GalaxyStatic || !m_GalaxyStatic->Conf) return;
            // An object without an icon is hidden. Going on with an empty sprite would instead
            // place the marker with whatever image it has.
            if (Text(m_GalaxyStatic->Conf->sIconPath).empty()) {
                gameObject()->SetActive(false);
                return;
            }
            placement.sprite = Text(m_GalaxyStatic->Conf->sIconPath);
            placement.scaleKind = Scale::TimesCurrent;
            placement.scale = m_GalaxyStatic->Conf->fSize;
            placement.position = ListPos(List(m_GalaxyStatic->Conf->fListCoordinate), factor);
            break;
        // Sets neither sprite nor scale: the event shows the item's existing image and size at the
        // default absolute scale of 1.
        case 7:
            if (m_Event == nullptr || !m_Event->Conf) return;
            placement.nativeSize = false;
            placement.scaleKind = Scale::Absolute;
            placement.position = ListPos(List(m_Event->Conf->iListCoordinate), factor);
            break;
        case 8:
            if (!m_mine || !m_mine->Conf || !m_mine->Data) return;
            placement.sprite = Text(m_mine->Conf->sMapIcon);
            placement.scaleKind = Scale::TimesCurrent;
            placement.scale = m_mine->Conf->fIconSize;
            placement.position = PosOf(m_mine->Data->pos(), factor);
            break;
        case 9:
            if (!m_GensGalaxyPort || !m_GensGalaxyPort->Conf || !m_GensGalaxyPort->Data) return;
            placement.sprite = Text(m_GensGalaxyPort->Conf->sMapIcon);
            placement.scaleKind = Scale::TimesCurrent;
            placement.scale = m_GensGalaxyPort->Conf->fSize;
            placement.position = PosOf(m_GensGalaxyPort->Data->pos(), factor);
            break;
        case 10:
            if (!m_PlayerPort || !m_PlayerPort->Conf || !m_PlayerPort->Data) return;
            placement.sprite = Text(m_PlayerPort->Conf->sMapIcon);
            placement.scaleKind = Scale::TimesCurrent;
            placement.scale = m_PlayerPort->Conf->fModelSize;
            // This record holds x and y directly instead of a position message, so it goes to
            // Scaled without PosOf.
            placement.position = Scaled(m_PlayerPort->Data->x(), m_PlayerPort->Data->y(), factor);
            break;
        // A kind outside 1 to 10 places nothing.
        default: return;
    }
    // Moved into a by-value parameter, so the coroutine owns the Placement and can use it after
    // this method has returned.
    tasks::Forget(Place(std::move(placement)));
}

// Loads first and lays out afterwards, since the native size is read from the loaded sprite. Until
// the load is done the marker keeps its old size, scale and position.
tasks::Task<> UIGalaxyUIMapItem::Place(Placement placement) {
    // Taken before the first wait, because the item can be destroyed while its sprite loads.
    engine::Ref<UIGalaxyUIMapItem> self(this);
    if (!placement.sprite.empty() && m_img_icon) {
        // A failed load ends the placement, so the marker is neither resized nor moved.
        if (!co_await LoadSpriteInto(m_img_icon, placement.sprite)) co_return;
    }
    // Must stay between the wait and the first use of a member below.
    if (!self) co_return;
    engine::Transform* node = transform();
    // Read back from the image, so with an empty sprite name the size comes from the sprite
    // already shown. A sprite of 64 by 48 gives a size of {64, 48}.
    engine::Sprite* sprite = m_img_icon ? m_img_icon->sprite() : nullptr;
    if (placement.nativeSize && sprite != nullptr) {
        if (auto* rect = dynamic_cast<engine::RectTransform*>(node))
            rect->SetSizeDelta({sprite->rect().width, sprite->rect().height});
    }
    const engine::Vector3 current = node->localScale();
    // Absolute 1.6 gives (1.6, 1.6, 1) whatever was there; TimesCurrent 1.5 on a current (0.8,
    // 0.8) gives (1.2, 1.2, 1). Keep matches neither branch and writes nothing.
    if (placement.scaleKind == Placement::Scale::Absolute)
        node->SetLocalScale({placement.scale, placement.scale, 1.0f});
    else if (placement.scaleKind == Placement::Scale::TimesCurrent)
        node->SetLocalScale({placement.scale * current.x, placement.scale * current.y, 1.0f});
    // Local to the parent node, so the scaled coordinates count from the map's own origin.
    node->SetLocalPosition(placement.position);
}

// A marker reacts only to its own index, so the same index can be passed to each marker in turn.
void UIGalaxyUIMapItem::CheckIsPlayEffect(std::int32_t indexID) {
    HOTFIX_HOOK(MapMethod::CheckIsPlayEffect, void, this, indexID);
    if (indexID != m_indexID || !m_ParticleSystem) return;
    // Play does not restart a system that is already playing, so it is stopped first and the
    // flicker begins again.
    if (m_ParticleSystem->isPlaying()) m_ParticleSystem->Stop();
    m_ParticleSystem->Play();
}

// The child names are looked up exactly as spelled, "txt_guildBoos" and "txt_severName" included,
// so they can change only together with the item's nodes.
void UIGalaxyGuildItem::InitCom() {
    HOTFIX_HOOK(GuildMethod::InitCom, void, this);
    engine::Transform* root = transform();
    m_img_icon = ComponentAt<engine::Image>(root, "img_icon");
    m_txt_name = ComponentAt<engine::Text>(root, "txt_name");
    m_txt_peopleNum = ComponentAt<engine::Text>(root, "txt_peopleNum");
    m_txt_starNum = ComponentAt<engine::Text>(root, "txt_starNum");
    m_txt_guildBoos = ComponentAt<engine::Text>(root, "txt_guildBoos");
    m_txt_power = ComponentAt<engine::Text>(root, "txt_power");
    m_txt_severName = ComponentAt<engine::Text>(root, "txt_severName");
}

// `num` is the union's star port count, worked out by the caller; the union record does not supply
// it here.
void UIGalaxyGuildItem::SetGuildData(std::shared_ptr<game::pb::ProtoGalaxyUnionInfo> data, std::int32_t indexID,
                                     std::int32_t num) {
    HOTFIX_HOOK(GuildMethod::SetGuildData, void, this, hotfix::Opaque(data.get()), indexID, num);
    m_GalaxyUnionInfo = std::move(data);
    m_indexID = indexID;
    m_galaxyPortNum = num;
}

void UIGalaxyGuildItem::RefreshShow() {
    HOTFIX_HOOK(GuildMethod::RefreshShow, void, this);
    // Without a record the row keeps its earlier texts and icon.
    if (!m_GalaxyUnionInfo) return;
    const game::pb::ProtoGalaxyUnionInfo& info = *m_GalaxyUnionInfo;
    auto set = [](const engine::Ref<engine::Text>& label, const std::string& text) {
        if (label) label->SetText(text);
    };
    set(m_txt_severName, fmt::format("线路{0}", info.logicId()));
    set(m_txt_peopleNum,
        fmt::format("成员:{0}/{1}人", info.memberCnt(), CSV::CSVGlobalParam::GetNumberByKey("GuildMaxRoleNum")));
    set(m_txt_starNum, fmt::format("星港数量:{0}个", m_galaxyPortNum));
    set(m_txt_power, "总战力:" + game::GameTools::GameTools::FormatNumber(info.totalPower()));
    set(m_txt_guildBoos, "会长:" + Text(info.leaderName()));
    set(m_txt_name, Text(info.unionName()));
    // The flag row is tested before it is read. An unknown flag, a missing image or an empty path
    // leaves the icon as it is; otherwise it loads in the background, after the texts are already
    // set.
    if (const auto flag = CSV::CSVUnionFlag::Get(info.iconId()); flag && m_img_icon && !Text(flag->sIconPath).empty())
        tasks::Forget(LoadSpriteInto(m_img_icon, Text(flag->sIconPath)));
}

// Indexes 3 to 5 are the toggles and start selected, others start unselected: index 4 gives true,
// index 1 gives false.
void UIGalaxyBtnItem::InitTrans(std::int32_t index) {
    HOTFIX_HOOK(BtnMethod::InitTrans, void, this, index);
    m_index = index;
    m_isSelect = index >= 3 && index <= 5;
    m_txt_name = ComponentAt<engine::Text>(transform(), "txt_name");
    m_img_select = ObjectAt(transform(), "img_select");
    m_img_bg = engine::Ref<engine::Image>(GetComponent<engine::Image>());
    if (auto* button = GetComponent<engine::Button>()) {
        // Removed before it is added, so calling InitTrans again leaves one listener. With two, a
        // single press would flip the state twice and end where it began.
        button->onClick().RemoveListener(ENGINE_DELEGATE(this, &UIGalaxyBtnItem::OnClickBtn));
        button->onClick().AddListener(ENGINE_DELEGATE(this, &UIGalaxyBtnItem::OnClickBtn));
    }
    // Sets the look only; no event is posted until a press.
    SetSelectState(m_isSelect);
}

void UIGalaxyBtnItem::SetSelectState(bool isSelect) {
    HOTFIX_HOOK(BtnMethod::SetSelectState, void, this, isSelect);
    m_isSelect = isSelect;
    SetShown(m_img_select, isSelect);
}

// Below 3 the press shows a "not open yet" toast and changes nothing. From 3 on it flips the state
// first and posts afterwards, so the event carries the new value: a selected button 3 posts
// SetGalaxyNameActive with false.
void UIGalaxyBtnItem::OnClickBtn() {
    HOTFIX_HOOK(BtnMethod::OnClickBtn, void, this);
    if (m_index < 3)
        game::LuaScriptManager::Instance().Toast(std::string("功能暂未开放"));
    else
        SetSelectState(!m_isSelect);
    game::GameEventCenter& events = game::GameEventCenter::Instance();
    if (m_index == 3) events.Post(game::GameEventID::SetGalaxyNameActive, m_isSelect);
    if (m_index == 4) events.Post(game::GameEventID::SetConstellationNameActive, m_isSelect);
    if (m_index == 5) events.Post(game::GameEventID::SetUnionNameActive, m_isSelect);
}

}  // namespace UI
