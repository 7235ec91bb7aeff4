/*
 * Drives the overlay shown while the player is inside a galaxy room: joystick, mini-map, boss
 * panel, gate prompt, travel and follow labels, and a progress bar for each player declaring
 * battle. InitCom finds the nodes, OnShow subscribes to the event centre, OnUpdate advances the
 * sub-views and bars, OnClose unsubscribes and OnDispose drops the panels. Most changes arrive as
 * events and end in showing or hiding a node; clicks are checked here and then passed to World(),
 * which carries out the room and fleet work. The bars live in playerDecalares, keyed by player id,
 * and whoever removes one must call its Destroy first or right after taking it out.
 */
#include "ui/galaxy/UIGalaxyCtrlResident.h"

#include <cmath>

#include <fmt/format.h>

#include "config/CSVGlobalParam.h"
#include "config/tables/CSVGalaxyConfig.h"
#include "core/events/GameEventCenter.h"
#include "galaxy/objects/GalaxyMine.h"
#include "galaxy/objects/PlayerStarPort.h"
#include "galaxy/objects/SunMonster.h"
#include "core/lua/CSCalLuaEventCenter.h"
#include "core/lua/LuaScriptManager.h"
#include "core/ui/GameTools.h"
#include "galaxy/objects/GalaxyPlayerManager.h"
#include "network/PlayerManager.h"
#include "platform/engine/ComponentFactory.h"
#include "platform/engine/Time.h"
#include "platform/engine/template/ObjectTemplate.h"
#include "platform/hotfix/PatchRegistry.h"
#include "ui/battle/LangText.h"
#include "ui/battle/NodeLookup.h"
#include "ui/framework/UIScreenTable.h"
#include "ui/galaxy/UIGalaxyOreView.h"
#include "ui/galaxy/UiGalaxyMethodNumbers.h"

namespace game {
namespace {

using Method = methods::UIGalaxyCtrlResident;
using DeclareMethod = methods::UIDeclare;
using GateMethod = methods::UIPlayerProtalItemView;

// Runs during static initialisation, so no start-up call is needed. The factories are looked up by
// these strings, which do not follow a rename of the C++ classes.
const bool kRegistered = [] {
    engine::ComponentFactory::Register<UIGalaxyCtrlResident>("UIGalaxyCtrlResident");
    engine::ComponentFactory::Register<UIPlayerProtalItemView>("UIPlayerProtalItemView");
    UIScreenTable::Register<UIGalaxyCtrlResident>(UIGalaxyCtrlResident::kTemplateName);
    return true;
}();

// Id of a language text, not a message: OnClickGoTo looks it up and fills in the level the galaxy
// requires.
constexpr std::int32_t kLevelTooLowText = 9980;

// Fetched from the services at each use, so no reference is held from one call to the next.
IGalaxyHudWorld& World() { return GalaxyHudServices::World(); }

// Takes a language key, not finished text. OnClickGoTo relies on this when it passes on the
// refusal returned by the transport call.
void ToastKey(const std::string& key) {
    LuaScriptManager& lua = LuaScriptManager::Instance();
    lua.Toast(lua.GetLang(key));
}

}  // namespace

// ---- declare bars

UIGalaxyCtrlResident::UIDeclare::UIDeclare(engine::RectTransform* root, engine::GameObject* itemTemplate,
                                           std::int64_t playerId)
    : rectTransform(root) {
    // The copy goes under the template's own parent. With no template the bar has no visuals, but
    // it still counts time and finishes like the others, as each later use checks for the missing
    // parts.
    if (itemTemplate != nullptr) {
        declareItem = engine::ObjectTemplate::Clone(*itemTemplate, itemTemplate->transform()->parent());
    }
    if (declareItem) {
        // InitCom hides the template, so the copy has to be switched on here.
        declareItem->SetActive(true);
        txt_declareValue = UI::ComponentAt<engine::Text>(declareItem->transform(), "txt_declareValue");
        declareSlider = declareItem->GetComponent<engine::Slider>();
    }
    Refresh(playerId);
}

// Starts the countdown from zero, both for a new bar and when a player already shown declares
// again. Time, state and length must be set before ShowValue and UpdatePos, which read them.
void UIGalaxyCtrlResident::UIDeclare::Refresh(std::int64_t id) {
    HOTFIX_HOOK(DeclareMethod::Refresh, void, this, id);
    playerId = id;
    // Sampled only here. If the fleet is unknown now, UpdatePos leaves the bar where it is until
    // the next Refresh, even if the fleet turns up meanwhile.
    hasFleet = World().Fleet(id) != nullptr;
    state = 0;
    time = 0.0f;
    showTime = CSV::CSVGlobalParam::GetNumberByKey("StarGuideDeclareTime");
    if (declareSlider) {
        // The slider works in seconds, not percent: its upper end is the full duration, so Update
        // can pass the elapsed time straight in.
        declareSlider->SetRange(declareSlider->minValue(), showTime);
        declareSlider->SetValue(0.0f);
    }
    ShowValue();
    UpdatePos();
}

// Called once a frame by OnUpdate while state is 0.
void UIGalaxyCtrlResident::UIDeclare::Update() {
    HOTFIX_HOOK(DeclareMethod::Update, void, this);
    UpdatePos();
    time += engine::Time::deltaTime();
    if (declareSlider) declareSlider->SetValue(time);
    ShowValue();
    // Only marks the bar as finished. OnUpdate removes it on a later frame, so the full bar is
    // still seen; the comparison is strict, so a time exactly equal to the duration keeps running.
    if (showTime < time) state = 1;
}

void UIGalaxyCtrlResident::UIDeclare::ShowValue() {
    HOTFIX_HOOK(DeclareMethod::PercentText, void, this);
    if (!txt_declareValue) return;
    // A declaration of no length reads as done; the percentage never passes 100.
    const float percent = showTime > 0.0f ? std::floor(time * 100.0f / showTime) : 100.0f;
    txt_declareValue->SetText(fmt::format("{0}%", static_cast<std::int32_t>(std::min(percent, 100.0f))));
}

// Keeps the bar above the player's main ship by going from world to screen to interface
// coordinates. When the camera, fleet or ship is missing, it returns early and the bar stays at
// its last position.
void UIGalaxyCtrlResident::UIDeclare::UpdatePos() {
    HOTFIX_HOOK(DeclareMethod::UpdatePos, void, this);
    engine::Camera* camera = World().MapCamera();
    if (camera == nullptr || !hasFleet || !declareItem || !rectTransform) return;
    // Looked up anew on each call, since the fleet can leave the room after hasFleet was set.
    IHudFleet* fleet = World().Fleet(playerId);
    IHudShip* ship = fleet != nullptr ? fleet->Main() : nullptr;
    if (ship == nullptr) return;
    const engine::Vector2 pos = ship->Pos();
    engine::Vector3 screen = camera->WorldToScreenPoint(engine::Vector3(pos.x, pos.y, 0.0f));
    // The rise is added after the projection, so it is in screen pixels and grows with the fleet's
    // circle size.
    screen.y += fleet->TotalCircleSize() * kDeclareRise;
    engine::Vector2 local;
    // The point is converted into the space of the overlay's root rectangle, then used as a local
    // position under the template's parent, so the two need a common origin. The null camera is
    // the form used for a canvas drawn directly on the screen.
    engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(
        *rectTransform, engine::Vector2(screen.x, screen.y), nullptr, local);
    declareItem->transform()->SetLocalPosition(engine::Vector3(local.x, local.y, 0.0f));
}

// Destroys the cloned object only. The entry in playerDecalares is the caller's to remove.
void UIGalaxyCtrlResident::UIDeclare::Destroy() {
    HOTFIX_HOOK(DeclareMethod::Destroy, void, this);
    if (declareItem) engine::Object::Destroy(declareItem.get());
}

// ---- gate item

void UIPlayerProtalItemView::Awake() {
    // The click handler sits on the button of this same object. OnDestroy must remove the same
    // object and method pair, or the button could call into a destroyed item.
    if (auto* button = GetComponent<engine::Button>()) {
        button->onClick().AddListener(ENGINE_DELEGATE(this, &UIPlayerProtalItemView::OnClickGoTo));
    }
}

void UIPlayerProtalItemView::OnDestroy() {
    if (auto* button = GetComponent<engine::Button>()) {
        button->onClick().RemoveListener(ENGINE_DELEGATE(this, &UIPlayerProtalItemView::OnClickGoTo));
    }
}

void UIPlayerProtalItemView::ReadFields(const engine::FieldReader& fields) {
    HOTFIX_HOOK(GateMethod::ReadFields, void, this, &fields);
    m_txt_name = fields.ComponentField<engine::Text>("m_txt_name");
}

// Stores the target galaxy even when it has no config row. The label then keeps its earlier text,
// and OnClickGoTo stops at its own config check.
void UIPlayerProtalItemView::OnRefreshShow(const pb::ProtoGalaxyDoorInfo& data) {
    HOTFIX_HOOK(GateMethod::OnRefreshShow, void, this, data);
    m_galaxyID = data.toGalaxy();
    CSV::CSVGalaxyConfig::Ptr galaxy = CSV::CSVGalaxyConfig::Get(m_galaxyID);
    if (galaxy && m_txt_name) m_txt_name->SetText("链接星系: " + UI::Lang(galaxy->iName));
}

// Checks run from the cheapest refusal to the request itself: following a leader, unknown galaxy,
// level too low, then whatever the transport call objects to.
void UIPlayerProtalItemView::OnClickGoTo() {
    HOTFIX_HOOK(GateMethod::OnClickGoTo, void, this);
    IGalaxyHudWorld& world = World();
    // A leader id above zero means the player is following someone and may not steer away alone.
    if (world.LeaderPlayerId() > 0) {
        ToastKey("FollowUnableOperate");
        return;
    }
    CSV::CSVGalaxyConfig::Ptr galaxy = CSV::CSVGalaxyConfig::Get(m_galaxyID);
    if (!galaxy) return;
    // The required level itself is enough: for a galaxy of level 10, a level 9 player gets the
    // toast and a level 10 player goes on.
    if (Player::PlayerManager::Instance().GetPlayerLv() < galaxy->iLevel) {
        LuaScriptManager::Instance().Toast(UI::FormatLang(UI::Lang(kLevelTooLowText), galaxy->iLevel));
        return;
    }
    // An empty result means the request was accepted; otherwise it is the language key of the
    // reason.
    const std::string refusal = world.TransportToGalaxy(m_galaxyID, 0, 0, true);
    if (!refusal.empty()) ToastKey(refusal);
}

// ---- overlay

UIGalaxyCtrlResident::UIGalaxyCtrlResident() = default;

// Covers a screen destroyed while still registered, as the event centre would otherwise keep
// delegates to a dead object. After a normal OnClose both calls find nothing to do.
UIGalaxyCtrlResident::~UIGalaxyCtrlResident() {
    UnRegister();
    ClearDeclares();
}

void UIGalaxyCtrlResident::ReadFields(const engine::FieldReader& fields) {
    HOTFIX_HOOK(Method::ReadFields, void, this, &fields);
    playerProtalItemView = fields.ComponentField<UIPlayerProtalItemView>("playerProtalItemView");
    // InitTime and switchSceneTime are points on the engine clock. The click and camera handlers
    // measure their guard period from them.
    fields.Read("InitTime", InitTime);
    fields.Read("switchSceneTime", switchSceneTime);
}

void UIGalaxyCtrlResident::OnInit() {
    HOTFIX_HOOK(Method::OnInit, void, this);
    InitCom();
}

// Finds the nodes by child path and leaves everything hidden that OnShow or an event will reveal.
// A renamed node in the template breaks its path here, and most later uses then skip the missing
// part without a message.
void UIGalaxyCtrlResident::InitCom() {
    HOTFIX_HOOK(Method::InitCom, void, this);
    engine::Transform* root = transform();
    com_joystick = std::make_unique<UI::UIJoystickPanel>();
    com_joystick->Init(UI::NodeAt(root, "panel/bottomPanel/joystick"));
    com_joystick->SetActive(false);
    com_minimap = std::make_unique<UIGalaxyMinMapView>();
    com_minimap->Init(UI::NodeAt(root, "panel/minMap"));
    com_minimap->Hide();
    btn_galaxy = UI::ComponentAt<engine::Button>(root, "panel/btn_galaxy");
    btn_galaxyEventItem = UI::ComponentAt<engine::Button>(root, "panel/galaxyEventBtn");
    UI::SetShown(btn_galaxyEventItem, false);
    galaxyOreView = UI::ComponentAt<UIGalaxyOreView>(root, "panel/ore");
    findPathName = UI::ComponentAt<engine::Text>(root, "findPathName");
    follower = UI::ObjectAt(root, "follower");
    declareItem = UI::ObjectAt(root, "declare/declareItem");
    // This node is only the pattern for the declare bars and is never shown itself; the UIDeclare
    // constructor clones it.
    UI::SetShown(declareItem, false);
    UI::SetShown(galaxyOreView, false);
    if (galaxyOreView) galaxyOreView->Init();
}

void UIGalaxyCtrlResident::OnShow() {
    HOTFIX_HOOK(Method::OnShow, void, this);
    IGalaxyHudWorld& world = World();
    // Must come before any registration: a paused room closes the screen at once, with no handlers
    // added by this call.
    if (world.RoomIsPaused()) {
        Close();
        return;
    }
    UI::SetShown(btn_galaxy, false);
    UI::SetShown(findPathName, false);
    // The mask is lifted only in landscape. OnClose puts it back only when the device is not in
    // landscape.
    if (world.CheckDeviceLandscape()) GameTools::GameTools::SetBlackMaskEnable(false);
    Register();
    Gameplay::CSCalLuaEventCenter::Instance().CallSetAirShipType();
    if (com_minimap) {
        if (com_minimap->transform) com_minimap->transform->gameObject()->SetActive(true);
        // The galaxy is set before Show so that the map opens on the current one. The joystick is
        // switched on in this branch too, so it depends on the mini-map being there.
        com_minimap->SetGalaxyID();
        if (com_joystick) com_joystick->SetActive(true);
        com_minimap->Show();
    }
    if (btn_galaxyEventItem) {
        btn_galaxyEventItem->onClick().AddListener(
            ENGINE_DELEGATE(this, &UIGalaxyCtrlResident::OnClickOpenGalaxyEventItem));
    }
    bossMonsterView.Init(UI::NodeAt(transform(), "boss"));
    bossMonsterView.Show();
    GameEventCenter& events = GameEventCenter::Instance();
    // These handlers, and the event button's listener above, are not covered by m_isRegister.
    // OnClose removes them one by one, so an addition here needs its counterpart there.
    events.RegisterEvent(GameEventID::SunMonsterRemove,
                         ENGINE_DELEGATE(this, &UIGalaxyCtrlResident::OnSunMonsterRemove));
    events.RegisterEvent(GameEventID::RunFindPath, ENGINE_DELEGATE(this, &UIGalaxyCtrlResident::OnRunFindPath));
    events.RegisterEvent(GameEventID::RunFindPathCompleted,
                         ENGINE_DELEGATE(this, &UIGalaxyCtrlResident::OnRunFindPathCompleted));
    events.RegisterEvent(GameEventID::FollowTip, ENGINE_DELEGATE(this, &UIGalaxyCtrlResident::OnFollowTip));
    events.RegisterEvent(GameEventID::FollowCancel, ENGINE_DELEGATE(this, &UIGalaxyCtrlResident::OnFollowCancel));
    events.RegisterEvent(GameEventID::DisconnecFollow, ENGINE_DELEGATE(this, &UIGalaxyCtrlResident::OnDisconnectEvent));
    world.ShowFindPath();
    // Catches up on a follow that began before the screen opened: the label is shown when there is
    // a leader, the follower node when others follow this player. Later changes come through the
    // follow events.
    UI::SetShown(findPathName, world.LeaderPlayerId() > 0);
    UI::SetShown(follower, world.HasFollowers());
}

// Removes at most one finished bar per frame. If two have finished, the second goes on the next
// frame.
void UIGalaxyCtrlResident::OnUpdate() {
    HOTFIX_HOOK(Method::OnUpdate, void, this);
    if (com_minimap) com_minimap->Update();
    bossMonsterView.Update();
    for (const auto& [playerId, bar] : playerDecalares) {
        if (bar->state != 0) {
            // The key is copied because playerId refers into the very entry that Remove deletes.
            const std::int64_t finished = playerId;
            bar->Destroy();
            playerDecalares.Remove(finished);
            // The removal changes the container being walked, so the loop must stop here. Bars not
            // yet reached are updated on the next frame.
            break;
        }
        bar->Update();
    }
}

// Undoes OnShow. Hidden panels are kept for the next showing; only OnDispose releases them.
void UIGalaxyCtrlResident::OnClose() {
    HOTFIX_HOOK(Method::OnClose, void, this);
    if (!World().CheckDeviceLandscape()) GameTools::GameTools::SetBlackMaskEnable(true);
    if (com_minimap) com_minimap->Hide();
    bossMonsterView.Hide();
    UnRegister();
    Gameplay::CSCalLuaEventCenter::Instance().CallCloseGalaxyWorldChatMiniPanel(0);
    if (btn_galaxyEventItem) {
        btn_galaxyEventItem->onClick().RemoveListener(
            ENGINE_DELEGATE(this, &UIGalaxyCtrlResident::OnClickOpenGalaxyEventItem));
    }
    GameEventCenter& events = GameEventCenter::Instance();
    events.UnRegisterEvent(GameEventID::SunMonsterRemove,
                           ENGINE_DELEGATE(this, &UIGalaxyCtrlResident::OnSunMonsterRemove));
    events.UnRegisterEvent(GameEventID::RunFindPath, ENGINE_DELEGATE(this, &UIGalaxyCtrlResident::OnRunFindPath));
    events.UnRegisterEvent(GameEventID::FollowTip, ENGINE_DELEGATE(this, &UIGalaxyCtrlResident::OnFollowTip));
    events.UnRegisterEvent(GameEventID::RunFindPathCompleted,
                           ENGINE_DELEGATE(this, &UIGalaxyCtrlResident::OnRunFindPathCompleted));
    events.UnRegisterEvent(GameEventID::FollowCancel, ENGINE_DELEGATE(this, &UIGalaxyCtrlResident::OnFollowCancel));
    events.UnRegisterEvent(GameEventID::DisconnecFollow,
                           ENGINE_DELEGATE(this, &UIGalaxyCtrlResident::OnDisconnectEvent));
    // Running declarations are dropped, not paused: after reopening, a bar appears only with a new
    // StartDeclareBattle event.
    ClearDeclares();
}

// Each panel is disposed before its pointer is reset. The pointers are null afterwards, which is
// why the other methods test them before use.
void UIGalaxyCtrlResident::OnDispose() {
    HOTFIX_HOOK(Method::OnDispose, void, this);
    if (com_joystick) com_joystick->Dispose();
    com_joystick.reset();
    if (com_minimap) com_minimap->Dispose();
    com_minimap.reset();
}

// The clones are destroyed first, because clearing the map frees the bars that hold the references
// to them.
void UIGalaxyCtrlResident::ClearDeclares() {
    HOTFIX_HOOK(Method::ClearDeclares, void, this);
    for (const auto& [playerId, bar] : playerDecalares) bar->Destroy();
    playerDecalares.Clear();
}

// The flag makes repeated calls harmless, so no handler is added twice. Every entry here needs a
// matching one in UnRegister with the same event and method.
void UIGalaxyCtrlResident::Register() {
    HOTFIX_HOOK(Method::Register, void, this);
    if (m_isRegister) return;
    m_isRegister = true;
    if (btn_galaxy)
        btn_galaxy->onClick().AddListener(ENGINE_DELEGATE(this, &UIGalaxyCtrlResident::OnBtnGalaxyClickHandler));
    GameEventCenter& events = GameEventCenter::Instance();
    events.RegisterEvent(GameEventID::GalaxyProtalShow,
                         ENGINE_DELEGATE(this, &UIGalaxyCtrlResident::OnOpenGalaxyProtal));
    events.RegisterEvent(GameEventID::GalaxyProtalHide,
                         ENGINE_DELEGATE(this, &UIGalaxyCtrlResident::OnHideGalaxyProtal));
    events.RegisterEvent(GameEventID::FollowCameraSizeChanged,
                         ENGINE_DELEGATE(this, &UIGalaxyCtrlResident::FollowCameraSizeChanged));
    events.RegisterEvent(GameEventID::GalaxyEventShow, ENGINE_DELEGATE(this, &UIGalaxyCtrlResident::OnGalaxyEventShow));
    events.RegisterEvent(GameEventID::GalaxyEventHide, ENGINE_DELEGATE(this, &UIGalaxyCtrlResident::OnGalaxyEventHide));
    events.RegisterEvent(GameEventID::GalaxyBackToMain, ENGINE_DELEGATE(this, &UIGalaxyCtrlResident::OnClickExit));
    events.RegisterEvent(GameEventID::StartDeclareBattle,
                         ENGINE_DELEGATE(this, &UIGalaxyCtrlResident::OnStartDeclareBattle));
    events.RegisterEvent(GameEventID::StopDeclareBattle,
                         ENGINE_DELEGATE(this, &UIGalaxyCtrlResident::OnStopDeclareBattle));
}

// Reached from both OnClose and the destructor; the flag lets the second call return at once.
void UIGalaxyCtrlResident::UnRegister() {
    HOTFIX_HOOK(Method::UnRegister, void, this);
    if (!m_isRegister) return;
    m_isRegister = false;
    if (btn_galaxy) {
        btn_galaxy->onClick().RemoveListener(ENGINE_DELEGATE(this, &UIGalaxyCtrlResident::OnBtnGalaxyClickHandler));
    }
    GameEventCenter& events = GameEventCenter::Instance();
    events.UnRegisterEvent(GameEventID::GalaxyProtalShow,
                           ENGINE_DELEGATE(this, &UIGalaxyCtrlResident::OnOpenGalaxyProtal));
    events.UnRegisterEvent(GameEventID::GalaxyProtalHide,
                           ENGINE_DELEGATE(this, &UIGalaxyCtrlResident::OnHideGalaxyProtal));
    events.UnRegisterEvent(GameEventID::FollowCameraSizeChanged,
                           ENGINE_DELEGATE(this, &UIGalaxyCtrlResident::FollowCameraSizeChanged));
    events.UnRegisterEvent(GameEventID::GalaxyEventShow,
                           ENGINE_DELEGATE(this, &UIGalaxyCtrlResident::OnGalaxyEventShow));
    events.UnRegisterEvent(GameEventID::GalaxyEventHide,
                           ENGINE_DELEGATE(this, &UIGalaxyCtrlResident::OnGalaxyEventHide));
    events.UnRegisterEvent(GameEventID::GalaxyBackToMain, ENGINE_DELEGATE(this, &UIGalaxyCtrlResident::OnClickExit));
    events.UnRegisterEvent(GameEventID::StartDeclareBattle,
                           ENGINE_DELEGATE(this, &UIGalaxyCtrlResident::OnStartDeclareBattle));
    events.UnRegisterEvent(GameEventID::StopDeclareBattle,
                           ENGINE_DELEGATE(this, &UIGalaxyCtrlResident::OnStopDeclareBattle));
}

// Shows the prompt for a gate. With null data the panel still opens, but with the name and target
// of the gate shown before.
void UIGalaxyCtrlResident::OnOpenGalaxyProtal(const std::shared_ptr<pb::ProtoGalaxyDoorInfo>& data) {
    HOTFIX_HOOK(Method::OnOpenGalaxyProtal, void, this, data.get());
    if (!playerProtalItemView) return;
    playerProtalItemView->gameObject()->SetActive(true);
    if (data) playerProtalItemView->OnRefreshShow(*data);
}

void UIGalaxyCtrlResident::OnHideGalaxyProtal() {
    HOTFIX_HOOK(Method::OnHideGalaxyProtal, void, this);
    UI::SetShown(playerProtalItemView, false);
}

void UIGalaxyCtrlResident::FollowCameraSizeChanged(float size) {
    HOTFIX_HOOK(Method::FollowCameraSizeChanged, void, this, size);
    // Size changes arriving within kGuardSeconds of the scene switch are dropped, not delayed, so
    // the room camera keeps its size until the next event.
    if (engine::Time::time() - switchSceneTime < kGuardSeconds) return;
    World().SetRoomCameraSize(size);
}

void UIGalaxyCtrlResident::OnGalaxyEventShow() {
    HOTFIX_HOOK(Method::OnGalaxyEventShow, void, this);
    UI::SetShown(btn_galaxyEventItem, true);
}

void UIGalaxyCtrlResident::OnGalaxyEventHide() {
    HOTFIX_HOOK(Method::OnGalaxyEventHide, void, this);
    UI::SetShown(btn_galaxyEventItem, false);
}

// Answers the GalaxyBackToMain event by putting away the joystick and the ore display. It sends no
// request to leave the room; OnBtnGalaxyClickHandler does that.
void UIGalaxyCtrlResident::OnClickExit() {
    HOTFIX_HOOK(Method::OnClickExit, void, this);
    if (engine::Time::time() - InitTime < kGuardSeconds) return;
    if (com_joystick) com_joystick->SetActive(false);
    GalaxyPlayerManager::Instance().ShowOre(false, nullptr);
}

// Starts or restarts one player's bar. The event is ignored when the room is not on or has no
// fleets to attach a bar to.
void UIGalaxyCtrlResident::OnStartDeclareBattle(std::int64_t playerId) {
    HOTFIX_HOOK(Method::OnStartDeclareBattle, void, this, playerId);
    IGalaxyHudWorld& world = World();
    if (!world.RoomIsOn() || !world.HasFleets()) return;
    // One bar per player: a second declaration while the first stands at 60% sends the same bar
    // back to 0% and makes no second clone.
    if (std::unique_ptr<UIDeclare>* bar = playerDecalares.Find(playerId)) {
        (*bar)->Refresh(playerId);
        return;
    }
    // If the root is not a RectTransform the cast gives null. The bar then still counts, but
    // UpdatePos never moves it.
    playerDecalares[playerId] =
        std::make_unique<UIDeclare>(dynamic_cast<engine::RectTransform*>(transform()), declareItem.get(), playerId);
}

void UIGalaxyCtrlResident::OnStopDeclareBattle(std::int64_t playerId) {
    HOTFIX_HOOK(Method::OnStopDeclareBattle, void, this, playerId);
    std::unique_ptr<UIDeclare> bar;
    // Remove hands the bar over to the local pointer, which frees it on return. A stop for a
    // player without a bar, for instance one whose time already ran out, ends here.
    if (!playerDecalares.Remove(playerId, bar)) return;
    bar->Destroy();
}

void UIGalaxyCtrlResident::OnSunMonsterRemove(SunMonster* monster) {
    HOTFIX_HOOK(Method::OnSunMonsterRemove, void, this, monster);
    bossMonsterView.RemoveSunMonster(monster);
}

// Travel and follow messages share this one label, so the later message replaces the earlier one.
void UIGalaxyCtrlResident::ShowTip(const std::string& text) {
    if (!findPathName) return;
    findPathName->gameObject()->SetActive(true);
    findPathName->SetText(text);
}

void UIGalaxyCtrlResident::OnRunFindPath(const std::string& name) {
    HOTFIX_HOOK(Method::OnRunFindPath, void, this, name);
    ShowTip("正在前往" + name);
}

// Hides the shared label whichever message it holds.
void UIGalaxyCtrlResident::OnRunFindPathCompleted() {
    HOTFIX_HOOK(Method::OnRunFindPathCompleted, void, this);
    UI::SetShown(findPathName, false);
}

void UIGalaxyCtrlResident::OnFollowTip(const std::string& name) {
    HOTFIX_HOOK(Method::OnFollowTip, void, this, name);
    ShowTip("正在跟随" + name);
}

// Also runs after OnClickDisconnect, which posts this event instead of hiding the nodes itself.
void UIGalaxyCtrlResident::OnFollowCancel() {
    HOTFIX_HOOK(Method::OnFollowCancel, void, this);
    UI::SetShown(findPathName, false);
    UI::SetShown(follower, false);
}

// Sets only the follower node, by the flag the event carries; the label is left alone.
void UIGalaxyCtrlResident::OnDisconnectEvent(bool show) {
    HOTFIX_HOOK(Method::OnDisconnectEvent, void, this, show);
    UI::SetShown(follower, show);
}

// Clicks within kGuardSeconds of InitTime are ignored, so no exit request goes out right after
// entry.
void UIGalaxyCtrlResident::OnBtnGalaxyClickHandler() {
    HOTFIX_HOOK(Method::OnBtnGalaxyClickHandler, void, this);
    if (engine::Time::time() - InitTime < kGuardSeconds) return;
    World().ReqExitRoom2Universal();
}

// Refused with a toast while the player is in a lifesaving ship.
void UIGalaxyCtrlResident::OnClickOpenGalaxyEventItem() {
    HOTFIX_HOOK(Method::OnClickOpenGalaxyEventItem, void, this);
    if (GalaxyPlayerManager::Instance().IsLifesavingShip) {
        ToastKey("Lifesaving_Mode_Limitation");
        return;
    }
    // A task id of -1 means there is no current task, and the click then does nothing.
    if (World().CurrTaskId() != -1) World().SendTaskBattle();
}

// Posting the event lets every listener react to the end of the follow, this screen included while
// it is shown.
void UIGalaxyCtrlResident::OnClickDisconnect() {
    HOTFIX_HOOK(Method::OnClickDisconnect, void, this);
    GameEventCenter::Instance().Post(GameEventID::FollowCancel);
}

void UIGalaxyCtrlResident::OnClickBranching() { HOTFIX_HOOK(Method::OnClickBranching, void, this); }

}  // namespace game
