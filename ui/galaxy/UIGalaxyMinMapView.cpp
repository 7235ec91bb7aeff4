/*
 * Moves a map of eleven layer views under the own ship and keeps single markers in step with game
 * events. Init has to come first, because it finds the nodes that the other methods write to.
 * Show, Hide and the periodic shift reach the layers through one list of base pointers, while the
 * event handlers address a layer directly. Update works on a timer and takes the shift from the
 * position that the ship layer returns. The flag m_isRegister keeps the subscriptions paired,
 * however often Show, Hide or Dispose are called.
 */
#include "ui/galaxy/UIGalaxyMinMapView.h"

#include <fmt/format.h>

#include "config/tables/CSVGalaxySunConfig.h"
#include "core/events/GameEventCenter.h"
#include "galaxy/objects/GalaxyFleet.h"
#include "galaxy/objects/GalaxyMine.h"
#include "galaxy/objects/GalaxyNpc.h"
#include "galaxy/objects/PlayerStarPort.h"
#include "galaxy/objects/SunMonster.h"
#include "platform/engine/Time.h"
#include "platform/hotfix/PatchRegistry.h"
#include "ui/battle/LangText.h"
#include "ui/battle/NodeLookup.h"
#include "ui/framework/UIScreenTable.h"
#include "ui/galaxy/UiGalaxyMethodNumbers.h"

namespace game {
namespace {

using Method = methods::UIGalaxyMinMapView;

IGalaxyHudWorld& World() { return GalaxyHudServices::World(); }

// An empty reference is skipped, so a label that was not bound does not stop the rest of a
// refresh.
void SetText(const engine::Ref<engine::Text>& text, std::string value) {
    if (text) text->SetText(std::move(value));
}

// The containers of the layers, in the order of galaxyMiniMapBaseViews.
constexpr const char* kContainers[] = {"map/ships",   "map/npcs",     "map/ports",      "map/portals",
                                       "map/static",  "map/mine",     "map/suns",       "map/rockbelts",
                                       "map/planets", "map/monsters", "map/playerPorts"};

}  // namespace

// The list holds pointers to members of this same object, which is why the class cannot be copied:
// a copy's list would point into the source object. The order has to match kContainers entry by
// entry.
UIGalaxyMinMapView::UIGalaxyMinMapView()
    : galaxyMiniMapBaseViews{&mShipView, &mNpcView,      &mPortView,   &mPortalView,     &mStaticView,    &mMineView,
                             &mSunView,  &mRockbeltView, &mPlanetView, &mSunMonsterView, &mPlayerPortView} {}

// The registered delegates carry this object's address, so they must be gone before it dies. After
// an earlier Hide the call returns at once.
UIGalaxyMinMapView::~UIGalaxyMinMapView() { Unregister(); }

void UIGalaxyMinMapView::Init(engine::Transform* trans) {
    HOTFIX_HOOK(Method::Init, void, this, trans);
    // InitCom reads its root from this field, so the assignment has to come first.
    transform = trans;
    InitCom();
}

void UIGalaxyMinMapView::InitCom() {
    HOTFIX_HOOK(Method::InitCom, void, this);
    engine::Transform* root = transform.get();
    txtName = UI::ComponentAt<engine::Text>(root, "bg/txt_name");
    txtCoordX = UI::ComponentAt<engine::Text>(root, "bg/coord_x");
    txtCoordY = UI::ComponentAt<engine::Text>(root, "bg/coord_y");
    btnBG = UI::ComponentAt<engine::Button>(root, "map");
    // The index pairs a view with its path: i = 5 binds mMineView to "map/mine". A view added to
    // the list without a path at the same place would read past the end of kContainers.
    for (std::size_t i = 0; i < galaxyMiniMapBaseViews.size(); ++i) {
        galaxyMiniMapBaseViews[i]->Init(UI::NodeAt(root, kContainers[i]));
    }
}

void UIGalaxyMinMapView::SetGalaxyID() {
    HOTFIX_HOOK(Method::SetGalaxyID, void, this);
    IGalaxyHudWorld& world = World();
    // Inside a sun its name takes the label and galaxyID keeps its earlier value; the click
    // handler opens nothing for a positive sun id, so that value is not used there.
    if (world.CurSunId() != 0) {
        CSV::CSVGalaxySunConfig::Ptr sun = CSV::CSVGalaxySunConfig::Get(world.CurSunId());
        if (sun) SetText(txtName, UI::Lang(sun->iName));
        return;
    }
    // Stored before the row lookup, so the pop-up gets the id even when the galaxy has no config
    // row and the label keeps its old text.
    galaxyID = world.CurGalaxyId();
    if (CSV::CSVGalaxyConfig::Ptr galaxy = CSV::CSVGalaxyConfig::Get(galaxyID))
        SetText(txtName, UI::Lang(galaxy->iName));
}

void UIGalaxyMinMapView::Show() {
    HOTFIX_HOOK(Method::Show, void, this);
    // A positive value swaps "bg" for "hideEffect" and ends the call there: it subscribes to
    // nothing, shows no layer and does not restart the timer.
    const bool hidden = World().HideMipMapValue() > 0.0f;
    UI::SetShown(UI::ObjectAt(transform.get(), "hideEffect"), hidden);
    UI::SetShown(UI::ObjectAt(transform.get(), "bg"), !hidden);
    if (hidden) return;
    Register();
    for (GalaxyMiniMapBaseView* view : galaxyMiniMapBaseViews) view->Show();
    // Restarts the interval, so the first sync comes 0.4 seconds after Show and not in the next
    // frame.
    lastTime = engine::Time::time();
}

void UIGalaxyMinMapView::Hide() {
    HOTFIX_HOOK(Method::Hide, void, this);
    // Unsubscribing first means that no handler of this class is still registered while the layers
    // are being hidden.
    Unregister();
    for (GalaxyMiniMapBaseView* view : galaxyMiniMapBaseViews) view->Hide();
}

void UIGalaxyMinMapView::Dispose() {
    HOTFIX_HOOK(Method::Dispose, void, this);
    Hide();
}

void UIGalaxyMinMapView::Update() {
    HOTFIX_HOOK(Method::Update, void, this);
    const float now = engine::Time::time();
    // The timer restarts from the current time and does not catch up. With lastTime at 10.0, a
    // frame at 10.3 is skipped, one at 10.45 syncs, and the next sync is due at 10.85.
    if (now - lastTime < kSyncInterval) return;
    lastTime = now;
    SyncShipPos();
    // The npc layer gets a position sync of its own, after SyncShipPos has given all layers the
    // common shift.
    mNpcView.SyncPos();
}

void UIGalaxyMinMapView::SyncShipPos() {
    HOTFIX_HOOK(Method::SyncShipPos, void, this);
    const engine::Vector2 p = mShipView.SyncShipPos();
    CSV::CSVGalaxyConfig::Ptr conf = World().RoomConf();
    // Without a room row the scale is 0, so the layers get a zero shift while the coordinate
    // labels still show the real position.
    const float k = conf ? conf->fMinMap : 0.0f;
    // The cast drops the fraction toward zero: 12.9 shows as 12 and -0.7 as 0.
    SetText(txtCoordX, fmt::format("X {0}", static_cast<std::int32_t>(p.x)));
    SetText(txtCoordY, fmt::format("Y {0}", static_cast<std::int32_t>(p.y)));
    // The layers move against the ship, which keeps the ship in place on the map. With p = (100,
    // -40) and k = 0.5 they get (-50, 20).
    for (GalaxyMiniMapBaseView* view : galaxyMiniMapBaseViews) view->SyncPos(-p.x * k, -p.y * k);
}

void UIGalaxyMinMapView::OnBtnBGClickHandler() {
    HOTFIX_HOOK(Method::OnBtnBGClickHandler, void, this);
    if (World().CurSunId() > 0) return;
    // The id goes first and the room parameter second. std::any keeps the exact type, so the
    // receiver has to read the id as std::int32_t.
    UIScreenTable::Open(kInfoPopTemplate, ScreenParams{std::any(galaxyID), World().RoomParam()});
}

void UIGalaxyMinMapView::Register() {
    HOTFIX_HOOK(Method::Register, void, this);
    // Without this guard a second Show would add each handler twice, and one event would then be
    // handled twice. An event added below needs its counterpart in Unregister.
    if (m_isRegister) return;
    m_isRegister = true;
    if (btnBG) btnBG->onClick().AddListener(ENGINE_DELEGATE(this, &UIGalaxyMinMapView::OnBtnBGClickHandler));
    GameEventCenter& events = GameEventCenter::Instance();
    events.RegisterEvent(GameEventID::GalaxyPortAddShip, ENGINE_DELEGATE(this, &UIGalaxyMinMapView::OnAddShip));
    events.RegisterEvent(GameEventID::GalaxyPortDelShip, ENGINE_DELEGATE(this, &UIGalaxyMinMapView::OnDelShip));
    events.RegisterEvent(GameEventID::GalaxyPortAddNpc, ENGINE_DELEGATE(this, &UIGalaxyMinMapView::OnAddNpc));
    events.RegisterEvent(GameEventID::GalaxyPortDelNpc, ENGINE_DELEGATE(this, &UIGalaxyMinMapView::OnDelNpc));
    events.RegisterEvent(GameEventID::SunMonsterAdd, ENGINE_DELEGATE(this, &UIGalaxyMinMapView::OnSunMonsterAdd));
    events.RegisterEvent(GameEventID::SunMonsterRemove, ENGINE_DELEGATE(this, &UIGalaxyMinMapView::OnSunMonsterRemove));
    events.RegisterEvent(GameEventID::SunMonsterSync, ENGINE_DELEGATE(this, &UIGalaxyMinMapView::OnSunMonsterSync));
    events.RegisterEvent(GameEventID::GalaxyMineDel, ENGINE_DELEGATE(this, &UIGalaxyMinMapView::OnMineDel));
    events.RegisterEvent(GameEventID::PlayerStarPortAdd, ENGINE_DELEGATE(this, &UIGalaxyMinMapView::OnPlayerPortAdd));
    events.RegisterEvent(GameEventID::PlayerStarPortRemove,
                         ENGINE_DELEGATE(this, &UIGalaxyMinMapView::OnPlayerPortRemove));
}

void UIGalaxyMinMapView::Unregister() {
    HOTFIX_HOOK(Method::Unregister, void, this);
    if (!m_isRegister) return;
    m_isRegister = false;
    // The delegates are built anew here, so removal depends on the same object and method being
    // named as in Register.
    if (btnBG) btnBG->onClick().RemoveListener(ENGINE_DELEGATE(this, &UIGalaxyMinMapView::OnBtnBGClickHandler));
    GameEventCenter& events = GameEventCenter::Instance();
    events.UnRegisterEvent(GameEventID::GalaxyPortAddShip, ENGINE_DELEGATE(this, &UIGalaxyMinMapView::OnAddShip));
    events.UnRegisterEvent(GameEventID::GalaxyPortDelShip, ENGINE_DELEGATE(this, &UIGalaxyMinMapView::OnDelShip));
    events.UnRegisterEvent(GameEventID::GalaxyPortAddNpc, ENGINE_DELEGATE(this, &UIGalaxyMinMapView::OnAddNpc));
    events.UnRegisterEvent(GameEventID::GalaxyPortDelNpc, ENGINE_DELEGATE(this, &UIGalaxyMinMapView::OnDelNpc));
    events.UnRegisterEvent(GameEventID::SunMonsterAdd, ENGINE_DELEGATE(this, &UIGalaxyMinMapView::OnSunMonsterAdd));
    events.UnRegisterEvent(GameEventID::SunMonsterRemove,
                           ENGINE_DELEGATE(this, &UIGalaxyMinMapView::OnSunMonsterRemove));
    events.UnRegisterEvent(GameEventID::SunMonsterSync, ENGINE_DELEGATE(this, &UIGalaxyMinMapView::OnSunMonsterSync));
    events.UnRegisterEvent(GameEventID::GalaxyMineDel, ENGINE_DELEGATE(this, &UIGalaxyMinMapView::OnMineDel));
    events.UnRegisterEvent(GameEventID::PlayerStarPortAdd, ENGINE_DELEGATE(this, &UIGalaxyMinMapView::OnPlayerPortAdd));
    events.UnRegisterEvent(GameEventID::PlayerStarPortRemove,
                           ENGINE_DELEGATE(this, &UIGalaxyMinMapView::OnPlayerPortRemove));
}

void UIGalaxyMinMapView::OnAddShip(GalaxyFleet* fleet) {
    HOTFIX_HOOK(Method::OnAddShip, void, this, fleet);
    // The layer works on the fleet's HUD main object, not on the fleet itself; a fleet without a
    // HUD view is ignored.
    if (IHudFleet* view = World().HudFleetOf(fleet)) mShipView.AddShipPoint(view->Main());
}

void UIGalaxyMinMapView::OnDelShip(GalaxyFleet* fleet) {
    HOTFIX_HOOK(Method::OnDelShip, void, this, fleet);
    // Uses the same lookup as OnAddShip, so the HUD view must still be there when the event
    // arrives for its point to be found.
    if (IHudFleet* view = World().HudFleetOf(fleet)) mShipView.DelShipPoint(view->Main());
}

void UIGalaxyMinMapView::OnAddNpc(GalaxyNpc* npc) {
    HOTFIX_HOOK(Method::OnAddNpc, void, this, npc);
    if (IHudFleet* view = World().HudFleetOf(npc)) mNpcView.AddNpcPoint(view->Main());
}

void UIGalaxyMinMapView::OnDelNpc(GalaxyNpc* npc) {
    HOTFIX_HOOK(Method::OnDelNpc, void, this, npc);
    if (IHudFleet* view = World().HudFleetOf(npc)) mNpcView.DelNpcPoint(view->Main());
}

void UIGalaxyMinMapView::OnSunMonsterAdd(SunMonster* monster) {
    HOTFIX_HOOK(Method::OnSunMonsterAdd, void, this, monster);
    mSunMonsterView.AddSunMonster(monster);
}

void UIGalaxyMinMapView::OnSunMonsterRemove(SunMonster* monster) {
    HOTFIX_HOOK(Method::OnSunMonsterRemove, void, this, monster);
    mSunMonsterView.RemoveSunMonster(monster);
}

void UIGalaxyMinMapView::OnSunMonsterSync(SunMonster* monster) {
    HOTFIX_HOOK(Method::OnSunMonsterSync, void, this, monster);
    // Moves one monster's marker as soon as its event arrives, independent of the 0.4 second timer
    // in Update.
    mSunMonsterView.SyncPos(monster);
}

void UIGalaxyMinMapView::OnMineDel(GalaxyMine* mine) {
    HOTFIX_HOOK(Method::OnMineDel, void, this, mine);
    mMineView.DelMinePoint(mine);
}

void UIGalaxyMinMapView::OnPlayerPortAdd(PlayerStarPort* port) {
    HOTFIX_HOOK(Method::OnPlayerPortAdd, void, this, port);
    mPlayerPortView.AddPlayerPort(port);
}

void UIGalaxyMinMapView::OnPlayerPortRemove(PlayerStarPort* port) {
    HOTFIX_HOOK(Method::OnPlayerPortRemove, void, this, port);
    mPlayerPortView.RemovePlayerPort(port);
}

}  // namespace game
