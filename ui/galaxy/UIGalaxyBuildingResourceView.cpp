/*
 * Shows one galaxy's contents as two lists of rows and a map of markers, and lets the player
 * travel to the chosen object. SetParam must come before OnShow, since the room pointer decides
 * the source: with a room the lists are filled at once from its live objects, without one a
 * request is sent and the GalaxyPortInfo event fills them later. Both ways end in the same Create
 * methods, which give an object's row and marker one common index from m_indexID. The
 * RefreshSelectShow event brings an index, marks the choice and stores what OnClickGoTo needs.
 */
#include "ui/galaxy/UIGalaxyBuildingResourceView.h"

#include <algorithm>
#include <any>
#include <cmath>
#include <functional>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "config/tables/CSVConstellationConfig.h"
#include "config/tables/CSVGalaxyMineConfig.h"
#include "config/tables/CSVGalaxyPlanetConfig.h"
#include "config/tables/CSVGalaxyPortConfig.h"
#include "config/tables/CSVQuiesceConfig.h"
#include "core/events/GameEventCenter.h"
#include "core/log/Log.h"
#include "core/lua/LuaScriptManager.h"
#include "core/util/NumberParse.h"
#include "core/util/StringUtil.h"
#include "galaxy/objects/GalaxyMine.h"
#include "galaxy/objects/GalaxyPlanet.h"
#include "galaxy/objects/GalaxyPort.h"
#include "galaxy/objects/GalaxyPortal.h"
#include "galaxy/objects/GalaxyScenery.h"
#include "galaxy/objects/GalaxySun.h"
#include "galaxy/objects/GensGalaxyPort.h"
#include "galaxy/objects/PlayerStarPort.h"
#include "galaxy/world/GalaxyServers.h"
#include "galaxy/world/UniverseMapNodes.h"
#include "platform/engine/ComponentFactory.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/EventSystems.h"
#include "platform/hotfix/PatchRegistry.h"
#include "ui/battle/LangText.h"
#include "ui/battle/NodeLookup.h"
#include "ui/galaxy/GalaxyCells.h"
#include "ui/framework/UIBatteManager.h"
#include "ui/framework/UIScreenTable.h"
#include "ui/galaxy/GalaxyHudServices.h"
#include "ui/galaxy/GalaxyInfoMapItems.h"
#include "ui/galaxy/UIGalaxyProtalItem.h"
#include "ui/galaxy/UniverseScreensMethodNumbers.h"
#include "ui/galaxy/UniverseScreensServices.h"

namespace UI {

// Tells its two callbacks of a press and of its release on its object.
class UIPressRelay final : public engine::Behaviour,
                           public engine::IPointerDownHandler,
                           public engine::IPointerUpHandler {
public:
    void OnPointerDown(engine::PointerEventData& eventData) override {
        HOTFIX_HOOK(game::methods::UIPressRelay::OnPointerDown, void, this, hotfix::Opaque(&eventData));
        // Either callback may be unset; calling an empty std::function would throw.
        if (onDown) onDown();
    }
    void OnPointerUp(engine::PointerEventData& eventData) override {
        HOTFIX_HOOK(game::methods::UIPressRelay::OnPointerUp, void, this, hotfix::Opaque(&eventData));
        if (onUp) onUp();
    }
    std::function<void()> onDown, onUp;
};

namespace {

using Method = game::methods::UIGalaxyBuildingResourceView;
using game::GalaxyItemType;
namespace CSV = game::CSV;
namespace pb = game::pb;

// Runs during static initialisation. UIPressRelay is registered here as well, although BindPress
// attaches it from code.
const bool kRegistered = [] {
    engine::ComponentFactory::Register<UIGalaxyProtalItem>("UIGalaxyProtalItem");
    engine::ComponentFactory::Register<UIGalaxyUIMapItem>("UIGalaxyUIMapItem");
    engine::ComponentFactory::Register<UIGalaxyGuildItem>("UIGalaxyGuildItem");
    engine::ComponentFactory::Register<UIGalaxyBtnItem>("UIGalaxyBtnItem");
    engine::ComponentFactory::Register<UIPressRelay>("UIPressRelay");
    engine::ComponentFactory::Register<UIGalaxyBuildingResourceView>("UIGalaxyBuildingResourceView");
    game::UIScreenTable::Register<UIGalaxyBuildingResourceView>(UIGalaxyBuildingResourceView::kTemplateName);
    return true;
}();

// Clones a template under `parent` and returns the clone's T, adding the component if the template
// has none. Null, with a log entry, means nothing was made; callers then skip that row or marker
// and go on with the next.
template <class T>
T* CloneAs(const engine::Ref<engine::GameObject>& rowTemplate, engine::Transform* parent) {
    engine::GameObject* made = CloneRow(rowTemplate.get(), parent);
    if (made == nullptr) {
        game::Log::err("星系信息: 缺少行或标记模板");
        return nullptr;
    }
    T* item = made->GetComponent<T>();
    return item != nullptr ? item : made->AddComponent<T>();
}

// An existing relay is reused, so binding a target again replaces its callbacks instead of adding
// a second relay that would fire as well. A missing target leaves the tip without a trigger.
void BindPress(const engine::Ref<engine::GameObject>& target, std::function<void()> down, std::function<void()> up) {
    if (!target) return;
    auto* relay = target->GetComponent<UIPressRelay>();
    if (relay == nullptr) relay = target->AddComponent<UIPressRelay>();
    relay->onDown = std::move(down);
    relay->onUp = std::move(up);
}

// Copies each record into its own shared object, because the Create methods take shared pointers
// while the reply holds its records by value. The copies can therefore outlive the reply. In the
// room fill no copy is made: there the pointers are those of the live objects.
template <class T>
std::vector<std::shared_ptr<T>> Shared(const std::vector<T>& records) {
    std::vector<std::shared_ptr<T>> shared;
    shared.reserve(records.size());
    for (const T& record : records) shared.push_back(std::make_shared<T>(record));
    return shared;
}

void SetColor(const engine::Ref<engine::Text>& label, engine::Color32 color) {
    if (label) label->SetColor(color);
}

}  // namespace

void UIGalaxyBuildingResourceView::SetParam(const game::ScreenParams& data) {
    HOTFIX_HOOK(Method::SetParam, void, this, hotfix::Opaque(&data));
    // The pointer form of any_cast yields null on another type instead of throwing. The type must
    // match exactly: an id stored as a 64-bit integer is logged as missing, and the galaxy id
    // becomes 0.
    const auto* galaxyId = !data.empty() ? std::any_cast<std::int32_t>(&data[0]) : nullptr;
    if (galaxyId == nullptr) game::Log::err("星系信息: 第一个参数不是星系 id");
    m_tempGalaxyID = galaxyId != nullptr ? *galaxyId : 0;
    // A second opening replaces the room too: from the universe map there is none.
    auto* const* room = data.size() > 1 ? std::any_cast<game::GalaxyRoom*>(&data[1]) : nullptr;
    // The room is borrowed, not owned. An absent argument, one of another type and a null room all
    // end as null, which the rest of the class reads as "opened from outside the galaxy".
    m_room = room != nullptr ? *room : nullptr;
    // May be null for an unknown id; the methods that use the row test it first.
    m_galaxyCfg = CSV::CSVGalaxyConfig::Get(m_tempGalaxyID);
}

// Events are registered once here and released in OnClose, so OnShow can run again without
// doubling the handlers. The port list does not scroll until OnShow enables it.
void UIGalaxyBuildingResourceView::OnInit() {
    HOTFIX_HOOK(Method::OnInit, void, this);
    InitCom();
    RegisterEvent();
    if (m_galaxyList_ScrollRect) m_galaxyList_ScrollRect->SetEnabled(false);
}

// Finds the nodes by their paths in the prefab, so renaming or moving a node there has to be
// matched here. It runs before everything else in OnInit, which already uses the scroll view it
// finds.
void UIGalaxyBuildingResourceView::InitCom() {
    HOTFIX_HOOK(Method::InitCom, void, this);
    engine::Transform* root = transform();
    m_txt_constellation = ComponentAt<engine::Text>(root, "txt_constellation");
    mBtnUniversal = ObjectAt(root, "BtnGroup/BtnUniversal");
    if (auto label = ComponentAt<engine::Text>(root, "BtnGroup/BtnUniversal/LabUniversal"))
        label->SetText(Lang(std::string("UniversalTitle")));
    m_mineItem = ObjectAt(root, "galaxyBg1/galaxyMineItem");
    mImgHPGo = ObjectAt(root, "tipGroup/img_hp");
    m_txt_hp = ComponentAt<engine::Text>(root, "tipGroup/img_hp/txt_hp");
    m_txt_coord = ComponentAt<engine::Text>(root, "LeftTipGroup/txt_coord");
    mBtnGalaxyBuffTip = ObjectAt(root, "LeftTipGroup/BtnGalaxyBuffTip");
    mGalaxyBuffTip = ObjectAt(root, "LeftTipGroup/BtnGalaxyBuffTip/GalaxyBuffTip");
    mLabGalaxyBuffTip = ComponentAt<engine::Text>(root, "LeftTipGroup/BtnGalaxyBuffTip/GalaxyBuffTip/LabGalaxyBuffTip");
    m_img_safe_state = ObjectAt(root, "tipGroup/img_safe_state");
    m_txt_safe_state = ComponentAt<engine::Text>(root, "tipGroup/img_safe_state/txt_safe_state");
    m_txt_name = ComponentAt<engine::Text>(root, "img_galaxy_name/txt_name");
    mTogMark = ComponentAt<engine::Toggle>(root, "img_galaxy_name/txt_name/TogMark");
    m_img_battle = ObjectAt(root, "bg3/btn_battle/img_battle");
    m_txt_btnBattle = ComponentAt<engine::Text>(root, "bg3/btn_battle/txt_btnBattle");
    m_img_galaxy = ObjectAt(root, "bg3/btn_galaxy/img_galaxy");
    m_txt_btnGalaxy = ComponentAt<engine::Text>(root, "bg3/btn_galaxy/txt_btnGalaxy");
    m_riskItem = ObjectAt(root, "riskItem");
    m_txt_riskDes = ComponentAt<engine::Text>(root, "riskItem/bg/txt_riskDes");
    m_galaxyList = ObjectAt(root, "galaxyList");
    m_galaxyList_ScrollRect = ComponentAt<engine::ScrollRect>(root, "galaxyList");
    m_galaxyParent = engine::Ref<engine::Transform>(NodeAt(root, "galaxyList/Viewport/galaxyParent"));
    m_galaxyItem = ObjectAt(root, "galaxyList/Viewport/galaxyParent/galaxyItem");
    m_galaxyResList = ObjectAt(root, "galaxyResList");
    m_galaxyResParent = engine::Ref<engine::Transform>(NodeAt(root, "galaxyResList/Viewport/galaxyParent"));
    m_galaxyResItem = ObjectAt(root, "galaxyResList/Viewport/galaxyParent/galaxyItem");
    m_galaxyBg = ObjectAt(root, "galaxyBg");
    m_mapItem = ObjectAt(root, "galaxyBg/galaxyOtherItem");
    m_galaxyEventItem = ObjectAt(root, "galaxyBg/galaxyEventItem");
    if (mTogMark) mTogMark->onValueChanged().AddListener(ENGINE_DELEGATE(this, &UIGalaxyBuildingResourceView::TogMark));
    // Pairs each button path with its handler. The listener takes the handler by value, as the
    // table is gone when the method returns; a path without a button is passed over, so one
    // missing button does not disable the others.
    const std::pair<const char*, void (UIGalaxyBuildingResourceView::*)()> buttons[] = {
        {kGalaxyTabButton, &UIGalaxyBuildingResourceView::OnClickGalaxy},
        {kBattleTabButton, &UIGalaxyBuildingResourceView::OnClickBattle},
        {kRiskButton, &UIGalaxyBuildingResourceView::OnClickRisk},
        {kRiskCloseButton, &UIGalaxyBuildingResourceView::OnClickRiskClose},
        {kGoToButton, &UIGalaxyBuildingResourceView::OnClickGoTo},
        {kCloseButton, &UIGalaxyBuildingResourceView::OnClickClose},
        {kUniversalButton, &UIGalaxyBuildingResourceView::UniversalClick},
        {kGMQuickTransButton, &UIGalaxyBuildingResourceView::OnClickGMQuickTrans}};
    for (const auto& [path, handler] : buttons) {
        if (auto button = ComponentAt<engine::Button>(root, path))
            button->onClick().AddListener([this, handler] { (this->*handler)(); });
    }
    // These two tips are visible only while the finger or mouse button is held down, hence press
    // and release instead of a click.
    BindPress(
        m_img_safe_state, [this] { OnPointerDownSafeState(); }, [this] { OnPointerUpSafeState(); });
    BindPress(
        mBtnGalaxyBuffTip, [this] { OnPointerDownGalaxyBuffTip(); }, [this] { OnPointerUpGalaxyBuffTip(); });
    // The coordinate text stays hidden until OnRefreshSelectShow has a position to write into it.
    SetShown(m_txt_coord, false);
}

void UIGalaxyBuildingResourceView::RegisterEvent() {
    HOTFIX_HOOK(Method::RegisterEvent, void, this);
    game::GameEventCenter& events = game::GameEventCenter::Instance();
    events.RegisterEvent(game::GameEventID::GalaxyPortInfo,
                         ENGINE_DELEGATE(this, &UIGalaxyBuildingResourceView::UpdateInfoByEvent));
    events.RegisterEvent(game::GameEventID::RefreshSelectShow,
                         ENGINE_DELEGATE(this, &UIGalaxyBuildingResourceView::OnRefreshSelectShow));
}

// The counterpart of RegisterEvent, event by event: one added there needs its line here, or the
// event centre would keep a handler into a closed screen.
void UIGalaxyBuildingResourceView::UnRegisterEvent() {
    HOTFIX_HOOK(Method::UnRegisterEvent, void, this);
    game::GameEventCenter& events = game::GameEventCenter::Instance();
    events.UnRegisterEvent(game::GameEventID::GalaxyPortInfo,
                           ENGINE_DELEGATE(this, &UIGalaxyBuildingResourceView::UpdateInfoByEvent));
    events.UnRegisterEvent(game::GameEventID::RefreshSelectShow,
                           ENGINE_DELEGATE(this, &UIGalaxyBuildingResourceView::OnRefreshSelectShow));
}

void UIGalaxyBuildingResourceView::OnShow() {
    HOTFIX_HOOK(Method::OnShow, void, this);
    // Opens on tab 2, the list of suns, planets and mines.
    m_selectType = 2;
    if (m_galaxyList_ScrollRect) m_galaxyList_ScrollRect->SetEnabled(true);
    RefreshSelectTypeShow();
    // A pop shown again starts its map afresh (its markers would otherwise double).
    for (auto& marker : mapItems)
        if (marker) engine::Object::Destroy(marker->gameObject());
    mapItems.clear();
    // Numbering can start again because the loop above removed every marker that carried an old
    // index.
    m_indexID = 0;
    // Static pieces come from the config table alone, so they can be placed before the room or the
    // server has been asked for anything.
    CreateStatic();
    if (m_room != nullptr) {
        UpdateInfoByRoom();
        SetShown(mBtnUniversal, true);
    } else {
        // The answer arrives through the GalaxyPortInfo event in UpdateInfoByEvent. Until then the
        // lists are not filled, and the name, constellation and safety texts are not written
        // either, since RefreshResidentShow is called from the fills.
        pb::C2SGetGalaxyStarPortInfo request;
        request.SetGalaxy(m_tempGalaxyID);
        game::GalaxyServers::SendLogic(&game::LogicServerProxy::C2SGetGalaxyStarPortInfo, request);
        SetShown(mBtnUniversal, false);
    }
    if (mTogMark) {
        const std::vector<std::int32_t> marks = game::UniverseScreensServices::World().GalaxyMarkList();
        // Set without notification: a plain set would call TogMark and send the mark list to the
        // server each time the screen opens.
        mTogMark->SetIsOnWithoutNotify(std::find(marks.begin(), marks.end(), m_tempGalaxyID) != marks.end());
    }
    SetShown(mImgHPGo, false);
    SetShown(mGalaxyBuffTip, false);
    const auto buff = game::UniverseScreensServices::World().GalaxyBuffConfig();
    // The buff button needs a config row with iShowTips equal to 1; any other value, or no row,
    // hides it and leaves the tip text untouched.
    const bool showBuff = buff && buff->iShowTips == 1;
    if (showBuff && mLabGalaxyBuffTip) mLabGalaxyBuffTip->SetText(Lang(buff->iDes));
    SetShown(mBtnGalaxyBuffTip, showBuff);
}

// Destroys the rows of both lists and the guild rows and releases the events. Map markers are left
// to OnShow, which removes them before it fills the map again.
void UIGalaxyBuildingResourceView::OnClose() {
    HOTFIX_HOOK(Method::OnClose, void, this);
    DestroyAll(galaxyItems);
    DestroyAll(galaxyResItems);
    for (auto& row : guildItems)
        if (row) engine::Object::Destroy(row->gameObject());
    guildItems.clear();
    UnRegisterEvent();
}

// The list is emptied together with the objects, so that no later selection event reaches a
// destroyed row. References already null are skipped.
void UIGalaxyBuildingResourceView::DestroyAll(Rows& rows) {
    for (auto& row : rows)
        if (row) engine::Object::Destroy(row->gameObject());
    rows.clear();
}

// Switches between lists that are both already filled, so changing tabs loads nothing. Tab 1 shows
// ports and gates, tab 2 suns, planets and mines. Another value of m_selectType changes nothing on
// screen.
void UIGalaxyBuildingResourceView::RefreshSelectTypeShow() {
    HOTFIX_HOOK(Method::RefreshSelectTypeShow, void, this);
    if (m_selectType != 1 && m_selectType != 2) return;
    const bool battle = m_selectType == 2;
    SetShown(m_img_battle, battle);
    SetShown(m_img_galaxy, !battle);
    SetShown(m_galaxyList, !battle);
    SetShown(m_galaxyResList, battle);
    SetColor(m_txt_btnGalaxy, battle ? m_noSelectBtnColor : m_selectBtnColor);
    SetColor(m_txt_btnBattle, battle ? m_selectBtnColor : m_noSelectBtnColor);
}

void UIGalaxyBuildingResourceView::RefreshResidentShow() {
    HOTFIX_HOOK(Method::RefreshResidentShow, void, this);
    // Comes before the config test because the own ship's marker does not depend on the galaxy's
    // table row.
    RefreshMinePos();
    if (!m_galaxyCfg) return;
    if (m_txt_name) m_txt_name->SetText(Lang(m_galaxyCfg->iName));
    const auto constellation = CSV::CSVConstellationConfig::Get(m_galaxyCfg->iBelong);
    if (m_txt_constellation) m_txt_constellation->SetText(constellation ? Lang(constellation->iName) : std::string());
    if (m_txt_safe_state) m_txt_safe_state->SetText(Lang(m_galaxyCfg->iSecureText));
    if (m_txt_hp) m_txt_hp->SetText(fmt::format("战败损耗{0}%", m_galaxyCfg->iSafeParameter));
}

// "Mine" means the player's own ship here, not an ore mine. The marker is placed when the lists
// are filled and does not follow the ship between fills. Without a room there is no own position
// to show, so it is hidden.
void UIGalaxyBuildingResourceView::RefreshMinePos() {
    HOTFIX_HOOK(Method::RefreshMinePos, void, this);
    if (!m_mineItem) return;
    if (m_room == nullptr) {
        m_mineItem->SetActive(false);
        return;
    }
    m_mineItem->SetActive(true);
    game::IGalaxyHudWorld& world = game::GalaxyHudServices::World();
    const game::IHudShip* ship = world.OwnShip();
    const auto conf = world.RoomConf();
    // fMinMap scales room coordinates to map coordinates: at 0.1 a ship at (500, -200) is drawn at
    // (50, -20). With no room config the factor is 0, which puts the marker at the map's origin.
    const float factor = conf ? conf->fMinMap : 0.0f;
    const engine::Vector2 pos = ship != nullptr ? ship->Pos() : engine::Vector2{0.0f, 0.0f};
    const float angle = ship != nullptr ? ship->Rotation().eulerAngles().z : 0.0f;
    m_mineItem->transform()->SetLocalPosition({pos.x * factor, pos.y * factor, 0.0f});
    m_mineItem->transform()->SetLocalRotation(engine::Quaternion::Euler(0.0f, 0.0f, angle));
}

// Static pieces get a marker but no row, so nothing in the two lists stands for them.
void UIGalaxyBuildingResourceView::CreateStatic() {
    HOTFIX_HOOK(Method::CreateStatic, void, this);
    if (!m_galaxyCfg) return;
    for (std::int32_t id : List(m_galaxyCfg->iListStaticid)) {
        const auto conf = CSV::CSVQuiesceConfig::Get(id);
        if (!conf) continue;
        // Counted only after the table row was found, so an id without one uses up no index.
        m_indexID += 1;
        auto object = std::make_shared<game::GalaxyStatic>();
        object->SetConf(conf);
        if (UIGalaxyUIMapItem* marker = NewMarker()) {
            marker->SetSaticData(object, m_indexID);
            marker->RefreshShow();
        }
    }
}

// Clears the last fill before the next one. m_indexID is deliberately not set back: a marker that
// stays keeps its index, and new objects must not receive the same one. If 3 statics took 1 to 3
// and a fill of 10 objects took 4 to 13, the next fill starts at 14.
void UIGalaxyBuildingResourceView::ClearFill() {
    DestroyAll(galaxyItems);
    DestroyAll(galaxyResItems);
    // The predicate also does the destroying. That works because remove_if calls it exactly once
    // per element, so no marker is destroyed twice. Markers whose m_type is 6 survive, and null
    // references are simply kept.
    auto kept = std::remove_if(mapItems.begin(), mapItems.end(), [](engine::Ref<UIGalaxyUIMapItem>& marker) {
        if (!marker || marker->m_type == 6) return false;
        engine::Object::Destroy(marker->gameObject());
        return true;
    });
    mapItems.erase(kept, mapItems.end());
}

// Takes its data from the live room, so it needs no server reply. ClearFill has to come first,
// since the Create methods only append. Their order sets the order of the rows: static ports, then
// gens ports with the gates, then player ports in one list; sun, planets and mines in the other.
void UIGalaxyBuildingResourceView::UpdateInfoByRoom() {
    HOTFIX_HOOK(Method::UpdateInfoByRoom, void, this);
    ClearFill();
    RefreshResidentShow();
    game::IGalaxyHudWorld& world = game::GalaxyHudServices::World();
    // The own ship's id goes to most rows' RefreshShow; 0 stands in when there is no ship. The sun
    // and the player ports are given 0 in either case.
    const std::int64_t myId = world.OwnShip() != nullptr ? world.OwnShip()->UID() : 0;
    const game::HudRoomObjects objects = world.RoomObjects();
    std::vector<std::shared_ptr<pb::ProtoStarPortInfo>> ports;
    // Objects without data are dropped here because CreateGalaxyStaticPort reads info->id()
    // without a null test. The same holds for the planet and mine lists below.
    for (const game::GalaxyPort* port : objects.ports)
        if (port != nullptr && port->Data) ports.push_back(port->Data);
    CreateGalaxyStaticPort(ports, myId);
    std::vector<std::shared_ptr<pb::ProtoStarPortGensInfo>> gensPorts;
    for (const game::GensGalaxyPort* port : objects.gensPorts)
        if (port != nullptr && port->Data) gensPorts.push_back(port->Data);
    CreateGalaxyGensPort(gensPorts, myId);
    // Only the first sun is shown, even if the room holds several.
    if (!objects.suns.empty() && objects.suns.front() != nullptr) CreateGalaxySun(objects.suns.front()->Data, 0);
    for (const game::PlayerStarPort* port : objects.playerPorts)
        if (port != nullptr) CreatePlayerPort(port->Data, 0);
    std::vector<std::shared_ptr<pb::ProtoPlanetInfo>> planets;
    for (const game::GalaxyPlanet* planet : objects.planets)
        if (planet != nullptr && planet->Data) planets.push_back(planet->Data);
    CreateGalaxyPlanet(planets, myId);
    std::vector<std::shared_ptr<pb::ProtoGalaxyMineInfo>> mines;
    for (const game::GalaxyMine* mine : objects.mines)
        if (mine != nullptr && mine->Data) mines.push_back(mine->Data);
    CreateGalaxyMine(mines, myId);
}

void UIGalaxyBuildingResourceView::UpdateInfoByEvent(Reply ret) {
    HOTFIX_HOOK(Method::UpdateInfoByEvent, void, this, hotfix::Opaque(ret.get()));
    // A null reply leaves the screen as it is, since the test comes before ClearFill.
    if (!ret) return;
    ClearFill();
    RefreshResidentShow();
    CreateGalaxyStaticPort(Shared(ret->starPorts()), 0);
    CreateGalaxyGensPort(Shared(ret->gensStarPorts()), 0);
    if (!ret->sunInfos().empty()) {
        // The reply comes first; only when it names no sun is one made up from the first id in the
        // galaxy's iListStar. If both are empty, the galaxy is shown without a sun.
        CreateGalaxySun(std::make_shared<pb::ProtoSunInfo>(ret->sunInfos().front()), 0);
    } else if (m_galaxyCfg && !List(m_galaxyCfg->iListStar).empty()) {
        auto sun = std::make_shared<pb::ProtoSunInfo>();
        sun->SetSunId(List(m_galaxyCfg->iListStar).front());
        CreateGalaxySun(sun, 0);
    }
    for (const auto& port : ret->playerStarPorts())
        CreatePlayerPort(std::make_shared<pb::ProtoPlayerStarPortInfo>(port), 0);
    std::vector<std::shared_ptr<pb::ProtoPlanetInfo>> planets = Shared(ret->planetInfos());
    // The table stands in only when the reply has no planets at all; a partial list is not topped
    // up. Ids without a planet row are skipped.
    if (planets.empty() && m_galaxyCfg) {
        for (std::int32_t id : List(m_galaxyCfg->iListPlanetID)) {
            const auto conf = CSV::CSVGalaxyPlanetConfig::Get(id);
            if (!conf) continue;
            auto planet = std::make_shared<pb::ProtoPlanetInfo>();
            planet->SetPlanetId(id);
            planet->SetGalaxyId(m_tempGalaxyID);
            pb::Pos& pos = planet->MutablePos();
            // Both coordinates are used or neither: a list with fewer than two numbers puts the
            // planet at (0, 0).
            const bool hasCoordinate = List(conf->iListCoordinate).size() >= 2;
            pos.SetX(hasCoordinate ? static_cast<float>(List(conf->iListCoordinate)[0]) : 0.0f);
            pos.SetY(hasCoordinate ? static_cast<float>(List(conf->iListCoordinate)[1]) : 0.0f);
            planets.push_back(std::move(planet));
        }
    }
    CreateGalaxyPlanet(planets, 0);
    std::vector<std::shared_ptr<pb::ProtoGalaxyMineInfo>> mines = Shared(ret->mineInfos());
    if (mines.empty() && m_galaxyCfg) {
        for (std::int32_t id : List(m_galaxyCfg->iListMineID)) {
            const auto conf = CSV::CSVGalaxyMineConfig::Get(id);
            if (!conf) continue;
            auto mine = std::make_shared<pb::ProtoGalaxyMineInfo>();
            mine->SetId(id);
            // A mine built from the table has no server count behind it and carries -1 instead.
            mine->SetLeftCnt(-1);
            pb::Pos& pos = mine->MutablePos();
            pos.SetX(0.0f);
            pos.SetY(0.0f);
            if (!Text(conf->sCoordinate).empty()) {
                const std::vector<std::string> parts = game::Split(Text(conf->sCoordinate), ';');
                float x = 0.0f;
                float y = 0.0f;
                // Both parts are parsed before either is stored, so a bad text never gives half a
                // position. "120.5;-40" becomes x 120.5 and y -40; "120" or "a;5" is logged and
                // the mine stays at (0, 0). An empty text also means (0, 0), but without a log
                // entry.
                if (parts.size() >= 2 && game::TryParseFloat(parts[0], x) && game::TryParseFloat(parts[1], y)) {
                    pos.SetX(x);
                    pos.SetY(y);
                } else {
                    game::Log::err(
                        fmt::format("星系信息: 矿 {0} 的坐标 \"{1}\" 不是两个数", id, Text(conf->sCoordinate)));
                }
            }
            mines.push_back(std::move(mine));
        }
    }
    CreateGalaxyMine(mines, 0);
}

// True picks the list of ports and gates, false the list of suns, planets and mines. The row is
// entered in the matching vector, which is what lets ClearFill, OnClose and the selection find it;
// a row made elsewhere would never be removed.
UIGalaxyProtalItem* UIGalaxyBuildingResourceView::NewRow(bool galaxyTab) {
    UIGalaxyProtalItem* row = CloneAs<UIGalaxyProtalItem>(galaxyTab ? m_galaxyItem : m_galaxyResItem,
                                                          galaxyTab ? m_galaxyParent.get() : m_galaxyResParent.get());
    if (row == nullptr) return nullptr;
    row->InitCom();
    (galaxyTab ? galaxyItems : galaxyResItems).emplace_back(row);
    return row;
}

// InitCom must run before any of the Set calls the Create methods make. The new marker is recorded
// in mapItems at once, so it is cleaned up even if it never gets its data.
UIGalaxyUIMapItem* UIGalaxyBuildingResourceView::NewMarker() {
    UIGalaxyUIMapItem* marker = CloneAs<UIGalaxyUIMapItem>(m_mapItem, m_galaxyBg ? m_galaxyBg->transform() : nullptr);
    if (marker == nullptr) return nullptr;
    marker->InitCom();
    mapItems.emplace_back(marker);
    return marker;
}

void UIGalaxyBuildingResourceView::CreateGalaxyStaticPort(
    const std::vector<std::shared_ptr<pb::ProtoStarPortInfo>>& list, std::int64_t myId) {
    for (const auto& info : list) {
        // Taken once per object and given to both row and marker, so that selecting one also
        // reaches the other. It advances even if a clone fails, which leaves a gap but never a
        // duplicate.
        m_indexID += 1;
        if (UIGalaxyProtalItem* row = NewRow(true)) {
            row->SetProtData(info, m_indexID);
            row->RefreshShow(myId);
        }
        // This port object is not part of the room; it is made here to hand the marker its config,
        // and nothing else refers to it.
        auto port = std::make_shared<game::GalaxyPort>();
        port->SetConf(CSV::CSVGalaxyPortConfig::Get(info->id()));
        if (UIGalaxyUIMapItem* marker = NewMarker()) {
            marker->SetGalaxyPortData(port, m_indexID);
            marker->RefreshShow();
        }
    }
    // The template is a sibling of the rows it was cloned into, so left visible it would look like
    // one more row.
    if (!list.empty()) SetShown(m_galaxyItem, false);
}

// Also adds the galaxy's gates, so both fills must call it even when the list of gens ports is
// empty.
void UIGalaxyBuildingResourceView::CreateGalaxyGensPort(
    const std::vector<std::shared_ptr<pb::ProtoStarPortGensInfo>>& list, std::int64_t myId) {
    for (const auto& info : list) {
        m_indexID += 1;
        if (UIGalaxyProtalItem* row = NewRow(true)) {
            row->SetGensProtData(info, m_indexID);
            row->RefreshShow(myId);
        }
        auto port = std::make_shared<game::GensGalaxyPort>();
        port->SetData(info);
        if (UIGalaxyUIMapItem* marker = NewMarker()) {
            marker->SetGensGalaxyPortData(port, m_indexID);
            marker->RefreshShow();
        }
    }
    if (!list.empty()) SetShown(m_galaxyItem, false);
    // The gates come from the room's door table in both fills; the reply carries none.
    for (const auto& door : game::UniverseScreensServices::World().DoorsOf(m_tempGalaxyID)) {
        m_indexID += 1;
        // Row and marker share this one portal object, whereas for the ports the row gets the
        // message and the marker an object built from it.
        auto portal = std::make_shared<game::GalaxyPortal>();
        portal->SetData(door);
        if (UIGalaxyProtalItem* row = NewRow(true)) {
            row->SetProtalData(portal, m_indexID);
            row->RefreshShow(myId);
        }
        if (UIGalaxyUIMapItem* marker = NewMarker()) {
            marker->SetGalaxyPortalData(portal, m_indexID);
            marker->RefreshShow();
        }
    }
}

void UIGalaxyBuildingResourceView::CreateGalaxySun(std::shared_ptr<pb::ProtoSunInfo> info, std::int64_t myId) {
    // Tested before the index is taken, so a sun without data leaves no trace. The room fill
    // relies on this, as it passes the first sun's data on untested.
    if (!info) return;
    m_indexID += 1;
    if (UIGalaxyProtalItem* row = NewRow(false)) {
        row->SetSunData(info, m_indexID);
        row->RefreshShow(myId);
    }
    auto sun = std::make_shared<game::GalaxySun>();
    sun->SetData(info);
    if (UIGalaxyUIMapItem* marker = NewMarker()) {
        marker->SetSunData(sun, m_indexID);
        marker->RefreshShow();
    }
    SetShown(m_galaxyResItem, false);
}

void UIGalaxyBuildingResourceView::CreatePlayerPort(std::shared_ptr<pb::ProtoPlayerStarPortInfo> info,
                                                    std::int64_t myId) {
    // Player ports arrive one at a time, so the null test that the list fills make beforehand is
    // made here.
    if (!info) return;
    m_indexID += 1;
    if (UIGalaxyProtalItem* row = NewRow(true)) {
        row->SetPlayerPortData(info, m_indexID);
        row->RefreshShow(myId);
    }
    auto port = std::make_shared<game::PlayerStarPort>();
    port->SetData(info);
    if (UIGalaxyUIMapItem* marker = NewMarker()) {
        marker->SetPlayerPortData(port, m_indexID);
        marker->RefreshShow();
    }
    SetShown(m_galaxyItem, false);
}

// The planet object receives both the table row and the message, because the marker needs what the
// config says as well as this planet's own record.
void UIGalaxyBuildingResourceView::CreateGalaxyPlanet(const std::vector<std::shared_ptr<pb::ProtoPlanetInfo>>& list,
                                                      std::int64_t myId) {
    for (const auto& info : list) {
        m_indexID += 1;
        if (UIGalaxyProtalItem* row = NewRow(false)) {
            row->SetPlanetData(info, m_indexID);
            row->RefreshShow(myId);
        }
        auto planet = std::make_shared<game::GalaxyPlanet>();
        planet->SetConfData(CSV::CSVGalaxyPlanetConfig::Get(info->planetId()), info);
        if (UIGalaxyUIMapItem* marker = NewMarker()) {
            marker->SetPlanetData(planet, m_indexID);
            marker->RefreshShow();
        }
    }
    SetShown(m_galaxyResItem, false);
}

void UIGalaxyBuildingResourceView::CreateGalaxyMine(const std::vector<std::shared_ptr<pb::ProtoGalaxyMineInfo>>& list,
                                                    std::int64_t myId) {
    if (list.empty()) return;
    for (const auto& info : list) {
        m_indexID += 1;
        if (UIGalaxyProtalItem* row = NewRow(false)) {
            row->SetMineData(info, m_indexID);
            row->RefreshShow(myId);
        }
        const auto conf = CSV::CSVGalaxyMineConfig::Get(info->id());
        // A mine with no table row or no map icon is listed but gets no marker. Its index is
        // already used by the row, so selecting it changes the list and leaves the map alone.
        if (!conf || Text(conf->sMapIcon).empty()) continue;
        auto mine = std::make_shared<game::GalaxyMine>();
        mine->SetConfData(conf, info);
        if (UIGalaxyUIMapItem* marker = NewMarker()) {
            marker->SetMinesData(mine, m_indexID);
            marker->RefreshShow();
        }
    }
    SetShown(m_galaxyResItem, false);
}

// Handles a choice made on the map or in a list. Every marker is given the index and compares it
// with its own; of the rows, only those in the list that holds this kind of object are told. The
// object's ids and position are then kept until OnClickGoTo uses them.
void UIGalaxyBuildingResourceView::OnRefreshSelectShow(std::int32_t index, GalaxyItemType itemType, std::int32_t confId,
                                                       std::int64_t lConfId, engine::Vector2 coordinate) {
    HOTFIX_HOOK(Method::OnRefreshSelectShow, void, this, index, static_cast<std::int32_t>(itemType), confId, lConfId,
                coordinate);
    for (auto& marker : mapItems)
        if (marker) marker->CheckIsPlayEffect(index);
    Rows* rows = nullptr;
    switch (itemType) {
        case GalaxyItemType::Protal:
        case GalaxyItemType::StaticPort:
        case GalaxyItemType::GensPort:
        case GalaxyItemType::PlayerPort: rows = &galaxyItems; break;
        case GalaxyItemType::Sun:
        case GalaxyItemType::Planet:
        case GalaxyItemType::Mine: rows = &galaxyResItems; break;
        // Kinds that have no row leave `rows` null; the markers and the stored choice are still
        // updated.
        default: break;
    }
    if (rows != nullptr)
        for (auto& row : *rows)
            if (row) row->OnRefreshSelectShow(index);
    m_itemType = itemType;
    m_confId = confId;
    m_lConfId = lConfId;
    m_Coordinate = coordinate;
    if (m_txt_coord) {
        // floor rounds down on both sides of zero, where a bare cast would round toward it: (12.7,
        // -3.2) reads "X 12 Y -4", not "Y -3".
        m_txt_coord->SetText(fmt::format("X {0} Y {1}", static_cast<std::int64_t>(std::floor(coordinate.x)),
                                         static_cast<std::int64_t>(std::floor(coordinate.y))));
        SetShown(m_txt_coord, true);
    }
}

void UIGalaxyBuildingResourceView::OnClickGalaxy() {
    HOTFIX_HOOK(Method::OnClickGalaxy, void, this);
    m_selectType = 1;
    RefreshSelectTypeShow();
}

void UIGalaxyBuildingResourceView::OnClickBattle() {
    HOTFIX_HOOK(Method::OnClickBattle, void, this);
    m_selectType = 2;
    RefreshSelectTypeShow();
}

void UIGalaxyBuildingResourceView::OnClickRisk() {
    HOTFIX_HOOK(Method::OnClickRisk, void, this);
    SetShown(m_riskItem, true);
}

void UIGalaxyBuildingResourceView::OnClickRiskClose() {
    HOTFIX_HOOK(Method::OnClickRiskClose, void, this);
    SetShown(m_riskItem, false);
}

// Has two routes. Inside the galaxy it steers the ship to the chosen object; from the universe map
// it must enter the galaxy first, so it hands over the target position and requests entry.
void UIGalaxyBuildingResourceView::OnClickGoTo() {
    HOTFIX_HOOK(Method::OnClickGoTo, void, this);
    // A leader id of 1 or more means the player is following someone and may not steer; the screen
    // stays open with a message.
    if (game::GalaxyHudServices::World().LeaderPlayerId() >= 1) {
        game::LuaScriptManager::Instance().Toast(Lang(std::string("FollowUnableOperate")));
        return;
    }
    game::IUniverseScreensWorld& world = game::UniverseScreensServices::World();
    if (m_room == nullptr) {
        // The target is set before entry is requested, so it is already in place when the room is
        // entered. Here the position alone is passed on, not the kind of object or its id.
        world.SetAutoRunto(m_tempGalaxyID, m_Coordinate);
        world.ReqEnterRoomFromUniversal();
        OnClickClose();
        return;
    }
    switch (m_itemType) {
        // With nothing chosen the screen stays open. Every other kind, including one without a
        // travel call of its own, falls through to the close below.
        case GalaxyItemType::None: return;
        case GalaxyItemType::Protal: world.GotoPortal(m_confId); break;
        case GalaxyItemType::StaticPort: world.GotoPort(m_confId, 0); break;
        // Gens ports, planets and player ports are found by the 64-bit id, the other kinds by the
        // 32-bit config id. Mixing up the two would look for the wrong object without any compile
        // error.
        case GalaxyItemType::GensPort: world.GotoGensGalaxyPort(m_lConfId); break;
        case GalaxyItemType::Sun: world.GotoSun(m_confId); break;
        case GalaxyItemType::Planet: world.GotoPlanet(m_lConfId); break;
        case GalaxyItemType::Mine: world.GotoMine(m_confId, 0); break;
        case GalaxyItemType::PlayerPort: world.GotoPlayerPort(m_lConfId); break;
        default: break;
    }
    OnClickClose();
}

void UIGalaxyBuildingResourceView::OnClickClose() {
    HOTFIX_HOOK(Method::OnClickClose, void, this);
    game::UIBatteManager::Instance().DisposePop<UIGalaxyBuildingResourceView>();
}

void UIGalaxyBuildingResourceView::UniversalClick() {
    HOTFIX_HOOK(Method::UniversalClick, void, this);
    // After the close only the world service is used and no member of this screen, so the order
    // holds even if closing disposes of the screen at once. Code added below must keep to that.
    OnClickClose();
    game::GalaxyHudServices::World().ReqExitRoom2Universal();
}

void UIGalaxyBuildingResourceView::OnClickGMQuickTrans() {
    HOTFIX_HOOK(Method::OnClickGMQuickTrans, void, this);
    // The jump works only from the universe map; inside a galaxy it shows a message and leaves the
    // screen open.
    if (m_room != nullptr) {
        game::LuaScriptManager::Instance().Toast(std::string("此GM功能在星系内不能使用"));
        return;
    }
    // Sent before closing because it still reads m_tempGalaxyID.
    game::UniverseScreensServices::World().ReqEnterRoom(m_tempGalaxyID, 0, 0, 0, false);
    OnClickClose();
}

// Reveals the defeat loss percentage that RefreshResidentShow wrote; the release handler hides it
// again.
void UIGalaxyBuildingResourceView::OnPointerDownSafeState() {
    HOTFIX_HOOK(Method::OnPointerDownSafeState, void, this);
    SetShown(mImgHPGo, true);
}

void UIGalaxyBuildingResourceView::OnPointerUpSafeState() {
    HOTFIX_HOOK(Method::OnPointerUpSafeState, void, this);
    SetShown(mImgHPGo, false);
}

// The text shown was set by OnShow, and the button that leads here is hidden when there is no buff
// to explain.
void UIGalaxyBuildingResourceView::OnPointerDownGalaxyBuffTip() {
    HOTFIX_HOOK(Method::OnPointerDownGalaxyBuffTip, void, this);
    SetShown(mGalaxyBuffTip, true);
}

void UIGalaxyBuildingResourceView::OnPointerUpGalaxyBuffTip() {
    HOTFIX_HOOK(Method::OnPointerUpGalaxyBuffTip, void, this);
    SetShown(mGalaxyBuffTip, false);
}

// Runs only when the player flips the mark, as OnShow sets the toggle silently.
void UIGalaxyBuildingResourceView::TogMark(bool isOn) {
    HOTFIX_HOOK(Method::TogMark, void, this, isOn);
    game::IUniverseScreensWorld& world = game::UniverseScreensServices::World();
    if (isOn)
        world.AddGalaxyMark(m_tempGalaxyID);
    else
        world.RemoveGalaxyMark(m_tempGalaxyID);
    pb::C2SGalaxyMark request;
    // The request carries the whole list, not the change, so the local list has to be updated
    // first. With 3 and 7 marked, marking 9 sends all three ids; read before the update, the list
    // would lack the new one.
    request.markGalaxyId() = world.GalaxyMarkList();
    game::GalaxyServers::SendLogic(&game::LogicServerProxy::C2SGalaxyMark, request);
}

}  // namespace UI
