#include "ui/galaxy/GalaxyMiniMapViews.h"

#include <cmath>

#include "config/CSVGlobalParam.h"
#include "config/tables/CSVFactionTypeConfig.h"
#include "core/assets/AssetsManager.h"
#include "galaxy/objects/GalaxyMine.h"
#include "galaxy/objects/GalaxyPlanet.h"
#include "galaxy/objects/GalaxyPlayerManager.h"
#include "galaxy/objects/GalaxyPort.h"
#include "galaxy/objects/GalaxyPortal.h"
#include "galaxy/objects/GalaxyScenery.h"
#include "galaxy/objects/GalaxySun.h"
#include "galaxy/objects/GensGalaxyPort.h"
#include "galaxy/objects/PlayerStarPort.h"
#include "galaxy/objects/SunMonster.h"
#include "platform/engine/Screen.h"
#include "platform/engine/bundle/Sprite.h"
#include "platform/engine/math/ColorUtility.h"
#include "platform/engine/math/Mathf.h"
#include "platform/engine/template/ObjectTemplate.h"
#include "platform/engine/ui/Image.h"
#include "platform/hotfix/PatchRegistry.h"
#include "platform/tasks/Task.h"
#include "ui/galaxy/UiGalaxyMethodNumbers.h"

namespace game {
namespace {

constexpr float kPortalScale = 0.35f;
constexpr const char* kWhite = "#FFFFFF";

IGalaxyHudWorld& World() { return GalaxyHudServices::World(); }

void Tint(engine::GameObject* marker, const std::string& htmlColor) {
    if (marker == nullptr) return;
    auto* image = marker->GetComponent<engine::Image>();
    engine::Color color;
    if (image != nullptr && engine::ColorUtility::TryParseHtmlString(htmlColor, color)) image->SetColor(color);
}

std::optional<std::string> FactionColor(std::int32_t factionId) {
    CSV::CSVFactionTypeConfig::Ptr faction = CSV::CSVFactionTypeConfig::Get(factionId);
    if (!faction) return std::nullopt;
    return "#" + faction->sStarringColor.value_or("");
}

tasks::Task<> LoadIcon(engine::Ref<engine::Image> image, std::string path) {
    engine::Ref<engine::Sprite> sprite =
        co_await AssetsManager::Instance().LoadAsset<engine::Sprite>(std::move(path), image.get(), 0);
    if (!image || !sprite) co_return;
    image->SetSprite(sprite.get());
    if (auto* rect = dynamic_cast<engine::RectTransform*>(image->transform())) {
        rect->SetSizeDelta(engine::Vector2(sprite->rect().width, sprite->rect().height));
    }
}

engine::Vector3 Local(engine::Vector2 coord, float k) { return engine::Vector3(coord.x * k, coord.y * k, 0.0f); }

}  // namespace

// ---- base

void GalaxyMiniMapBaseView::Init(engine::Transform* trans) {
    HOTFIX_HOOK(methods::GalaxyMiniMapBaseView::Init, void, this, trans);
    parent = trans;
    prefab = trans != nullptr && trans->childCount() > 0 ? trans->GetChild(0)->gameObject() : nullptr;
}

void GalaxyMiniMapBaseView::Show() { HOTFIX_HOOK(methods::GalaxyMiniMapBaseView::Show, void, this); }

void GalaxyMiniMapBaseView::Hide() {
    HOTFIX_HOOK(methods::GalaxyMiniMapBaseView::Hide, void, this);
    for (const engine::Ref<engine::GameObject>& marker : list) {
        if (marker) engine::Object::Destroy(marker.get());
    }
    list.clear();
}

void GalaxyMiniMapBaseView::SyncPos(float x, float y) {
    HOTFIX_HOOK(methods::GalaxyMiniMapBaseView::SyncPos, void, this, x, y);
    if (parent) parent->SetLocalPosition(engine::Vector3(x, y, 0.0f));
}

void GalaxyMiniMapBaseView::SetIcon(engine::GameObject* go, const std::optional<std::string>& iconPath) {
    HOTFIX_HOOK(methods::GalaxyMiniMapBaseView::SetIcon, void, go, iconPath);
    if (go == nullptr) return;
    if (!iconPath || iconPath->empty()) {
        go->SetActive(false);
        return;
    }
    go->SetActive(true);
    if (auto* image = go->GetComponent<engine::Image>())
        tasks::Forget(LoadIcon(engine::Ref<engine::Image>(image), *iconPath));
}

engine::GameObject* GalaxyMiniMapBaseView::CreateMarker(engine::Vector2 coord, std::optional<float> scale) {
    HOTFIX_HOOK(methods::GalaxyMiniMapBaseView::CreateMarker, engine::GameObject*, this, coord, scale);
    if (!prefab || !parent) return nullptr;
    engine::GameObject* marker = engine::ObjectTemplate::Clone(*prefab, parent.get());
    if (marker == nullptr) return nullptr;
    marker->SetActive(true);
    engine::Transform* transform = marker->transform();
    transform->SetLocalRotation(engine::Quaternion::identity());
    if (scale) transform->SetLocalScale(engine::Vector3(*scale, *scale, *scale));
    transform->SetLocalPosition(Local(coord, MinMap()));
    return marker;
}

float GalaxyMiniMapBaseView::MinMap() {
    HOTFIX_HOOK(methods::GalaxyMiniMapBaseView::MinMap, float);
    CSV::CSVGalaxyConfig::Ptr conf = World().RoomConf();
    return conf ? conf->fMinMap : 0.0f;
}

float GalaxyMiniMapBaseView::MinMap2() {
    HOTFIX_HOOK(methods::GalaxyMiniMapBaseView::MinMap2, float);
    CSV::CSVGalaxyConfig::Ptr conf = World().RoomConf();
    return conf ? conf->fMinMap2 : 0.0f;
}

template <class K>
void GalaxyMiniMapBaseView::DestroyAll(Dictionary<K, engine::Ref<engine::Transform>>& markers) {
    for (const auto& [key, marker] : markers) {
        if (marker) engine::Object::Destroy(marker->gameObject());
    }
    markers.Clear();
}

template <class K>
engine::GameObject* GalaxyMiniMapBaseView::AddKeyedMarker(Dictionary<K, engine::Ref<engine::Transform>>& markers, K key,
                                                          engine::Vector2 coord) {
    if (markers.ContainsKey(key)) return nullptr;
    engine::GameObject* marker = CreateMarker(coord);
    if (marker != nullptr) markers[key] = marker->transform();
    return marker;
}

template <class K>
void GalaxyMiniMapBaseView::RemoveKeyedMarker(Dictionary<K, engine::Ref<engine::Transform>>& markers, K key) {
    engine::Ref<engine::Transform> marker;
    if (markers.Remove(key, marker) && marker) engine::Object::Destroy(marker->gameObject());
}

template <class K>
void GalaxyMiniMapBaseView::PlaceKeyedMarker(Dictionary<K, engine::Ref<engine::Transform>>& markers, K key,
                                             engine::Vector3 local, engine::Quaternion rotation) {
    engine::Ref<engine::Transform>* marker = markers.Find(key);
    if (marker == nullptr || !*marker) return;
    (*marker)->SetLocalPosition(local);
    (*marker)->SetRotation(rotation);
}

template <class K>
void GalaxyMiniMapBaseView::HideKeyed(Dictionary<K, engine::Ref<engine::Transform>>& markers, bool& shown) {
    GalaxyMiniMapBaseView::Hide();
    DestroyAll(markers);
    shown = false;
}

template <class K>
bool GalaxyMiniMapBaseView::StartKeyed(Dictionary<K, engine::Ref<engine::Transform>>& markers, bool& shown) {
    if (!World().RoomIsOn()) return false;
    shown = true;
    markers.Clear();
    return true;
}

template <class Object>
void GalaxyMiniMapBaseView::AddObjectMarker(Dictionary<std::int64_t, engine::Ref<engine::Transform>>& markers,
                                            Object* object) {
    if (object == nullptr || !object->Data) return;
    if (engine::GameObject* marker = AddKeyedMarker(markers, object->Data->srlId(), object->Coord())) {
        SetIcon(marker, object->Conf ? object->Conf->sMapIcon : std::nullopt);
    }
}

template <class Object>
void GalaxyMiniMapBaseView::RemoveObjectMarker(Dictionary<std::int64_t, engine::Ref<engine::Transform>>& markers,
                                               Object* object) {
    if (object != nullptr && object->Data) RemoveKeyedMarker(markers, object->Data->srlId());
}

// ---- fleets

void GalaxyShipView::Show() {
    HOTFIX_HOOK(methods::GalaxyShipView::Show, void, this);
    if (!StartKeyed(dict, galaxyDict)) return;
    for (const auto& [playerId, fleet] : World().Fleets()) {
        if (fleet != nullptr) AddShipPoint(fleet->Main());
    }
}

void GalaxyShipView::Hide() {
    HOTFIX_HOOK(methods::GalaxyShipView::Hide, void, this);
    HideKeyed(dict, galaxyDict);
}

void GalaxyShipView::AddShipPoint(IHudShip* ship) {
    HOTFIX_HOOK(methods::GalaxyShipView::AddShipPoint, void, this, ship);
    if (ship == nullptr) return;
    if (engine::GameObject* marker = AddKeyedMarker(dict, ship->UID(), ship->Pos())) Tint(marker, ShipColor(*ship));
}

std::string GalaxyShipView::ShipColor(const IHudShip& ship) {
    HOTFIX_HOOK(methods::GalaxyShipView::ShipColor, std::string, &ship);
    const pb::ProtoFighterInfo* data = ship.Data();
    if (&ship == World().OwnShip() && data != nullptr &&
        data->playerId() == GalaxyPlayerManager::Instance().PlayerId()) {
        return kWhite;
    }
    if (data == nullptr) return kWhite;
    return FactionColor(data->gensCampId()).value_or(kWhite);
}

void GalaxyShipView::DelShipPoint(IHudShip* ship) {
    HOTFIX_HOOK(methods::GalaxyShipView::DelShipPoint, void, this, ship);
    if (ship != nullptr) RemoveKeyedMarker(dict, ship->UID());
}

engine::Vector2 GalaxyShipView::SyncShipPos() {
    HOTFIX_HOOK(methods::GalaxyShipView::SyncShipPos, engine::Vector2, this);
    if (!galaxyDict) return engine::Vector2::zero();
    const float k = MinMap();
    engine::Vector2 own = engine::Vector2::zero();
    for (const auto& [playerId, fleet] : World().Fleets()) {
        IHudShip* ship = fleet != nullptr ? fleet->Main() : nullptr;
        if (ship == nullptr) continue;
        if (ship->IsOwnMainShip()) own = ship->Pos();
        PlaceKeyedMarker(dict, ship->UID(), Local(ship->Pos(), k), ship->Rotation());
    }
    return own;
}

void GalaxyNpcView::Show() {
    HOTFIX_HOOK(methods::GalaxyNpcView::Show, void, this);
    if (!StartKeyed(dict, galaxyDict)) return;
    for (IHudFleet* npc : World().Npcs()) {
        if (npc != nullptr) AddNpcPoint(npc->Main());
    }
}

void GalaxyNpcView::Hide() {
    HOTFIX_HOOK(methods::GalaxyNpcView::Hide, void, this);
    HideKeyed(dict, galaxyDict);
}

void GalaxyNpcView::AddNpcPoint(IHudShip* ship) {
    HOTFIX_HOOK(methods::GalaxyNpcView::AddNpcPoint, void, this, ship);
    if (ship == nullptr) return;
    if (engine::GameObject* marker = AddKeyedMarker(dict, ship->UID(), ship->Pos())) Tint(marker, NpcColor(*ship));
}

std::string GalaxyNpcView::NpcColor(const IHudShip& ship) {
    HOTFIX_HOOK(methods::GalaxyNpcView::NpcColor, std::string, &ship);
    constexpr std::int32_t kInsectNpc = 4;
    CSV::CSVNPCConfig::Ptr npc = ship.NpcConf();
    if (npc && npc->iType == kInsectNpc) {
        CSV::CSVGlobalParam::StringList colors = CSV::CSVGlobalParam::GetStringListByKey("InsectMineralColor");
        return colors && colors->size() > 1 ? "#" + (*colors)[1] : kWhite;
    }
    std::string color = ship.CircleColor();
    if (CSV::CSVGalaxyConfig::Ptr galaxy = CSV::CSVGalaxyConfig::Get(World().CurGalaxyId())) {
        color = FactionColor(galaxy->iType).value_or(color);
    }
    return color;
}

void GalaxyNpcView::DelNpcPoint(IHudShip* ship) {
    HOTFIX_HOOK(methods::GalaxyNpcView::DelNpcPoint, void, this, ship);
    if (ship != nullptr) RemoveKeyedMarker(dict, ship->UID());
}

void GalaxyNpcView::SyncPos() {
    HOTFIX_HOOK(methods::GalaxyNpcView::SyncPos, void, this);
    if (!galaxyDict) return;
    const float k = MinMap();
    for (IHudFleet* npc : World().Npcs()) {
        IHudShip* ship = npc != nullptr ? npc->Main() : nullptr;
        if (ship != nullptr) PlaceKeyedMarker(dict, ship->UID(), Local(ship->Pos(), k), ship->Rotation());
    }
}

// ---- objects laid out on Show

void GalaxyPortView::Show() {
    HOTFIX_HOOK(methods::GalaxyPortView::Show, void, this);
    if (!World().RoomIsOn()) return;
    const HudRoomObjects objects = World().RoomObjects();
    for (GalaxyPort* port : objects.ports) {
        if (port == nullptr) continue;
        engine::GameObject* marker =
            CreateMarker(port->Coord(), port->Conf ? std::optional<float>(port->Conf->fSize) : std::nullopt);
        if (marker == nullptr) continue;
        list.emplace_back(marker);
        if (port->Conf) Tint(marker, "#" + port->Conf->sColour.value_or(""));
    }
    for (GensGalaxyPort* port : objects.gensPorts) {
        if (port == nullptr) continue;
        engine::GameObject* marker =
            CreateMarker(port->Coord(), port->Conf ? std::optional<float>(port->Conf->fSize) : std::nullopt);
        if (marker == nullptr) continue;
        list.emplace_back(marker);
        if (port->Conf) Tint(marker, "#" + port->Conf->sColour.value_or(""));
    }
}

void GalaxyPortalView::Show() {
    HOTFIX_HOOK(methods::GalaxyPortalView::Show, void, this);
    if (!World().RoomIsOn()) return;
    CSV::CSVGalaxyConfig::Ptr galaxy = CSV::CSVGalaxyConfig::Get(World().CurGalaxyId());
    for (GalaxyPortal* portal : World().RoomObjects().portals) {
        if (portal == nullptr) continue;
        engine::GameObject* marker = CreateMarker(portal->Coord());
        if (marker == nullptr) continue;
        list.emplace_back(marker);
        SetIcon(marker, galaxy ? galaxy->sStarGateIcon : std::nullopt);
        const float scale = galaxy ? kPortalScale : 1.0f;
        marker->transform()->SetLocalScale(engine::Vector3(scale, scale, scale));
    }
}

void GalaxyStaticView::Show() {
    HOTFIX_HOOK(methods::GalaxyStaticView::Show, void, this);
    if (!World().RoomIsOn()) return;
    for (GalaxyStatic* object : World().RoomObjects().statics) {
        if (object == nullptr) continue;
        engine::GameObject* marker =
            CreateMarker(object->Coord(), object->Conf ? std::optional<float>(object->Conf->fSize) : std::nullopt);
        if (marker == nullptr) continue;
        list.emplace_back(marker);
        SetIcon(marker, object->Conf ? object->Conf->sIconPath : std::nullopt);
    }
}

void GalaxyMineView::Show() {
    HOTFIX_HOOK(methods::GalaxyMineView::Show, void, this);
    if (!World().RoomIsOn()) return;
    mMineGoDic.Clear();
    for (GalaxyMine* mine : World().RoomObjects().mines) {
        if (mine == nullptr || !mine->Data) continue;
        engine::GameObject* marker = CreateMarker(mine->Coord(), MinMap2());
        if (marker == nullptr) continue;
        list.emplace_back(marker);
        mMineGoDic[mine->Data->srlId()] = marker;
        SetIcon(marker, mine->Conf ? mine->Conf->sMapIcon : std::nullopt);
    }
}

void GalaxyMineView::Hide() {
    HOTFIX_HOOK(methods::GalaxyMineView::Hide, void, this);
    GalaxyMiniMapBaseView::Hide();
    mMineGoDic.Clear();
}

void GalaxyMineView::DelMinePoint(GalaxyMine* mine) {
    HOTFIX_HOOK(methods::GalaxyMineView::DelMinePoint, void, this, mine);
    if (mine == nullptr || !mine->Data) return;
    engine::Ref<engine::GameObject> marker;
    if (!mMineGoDic.Remove(mine->Data->srlId(), marker)) return;
    std::erase(list, marker);
    if (marker) engine::Object::Destroy(marker.get());
}

void GalaxySunView::Show() {
    HOTFIX_HOOK(methods::GalaxySunView::Show, void, this);
    if (!World().RoomIsOn()) return;
    for (GalaxySun* sun : World().RoomObjects().suns) {
        if (sun == nullptr) continue;
        engine::GameObject* marker =
            CreateMarker(sun->Coord(), sun->Conf ? std::optional<float>(sun->Conf->fSize) : std::nullopt);
        if (marker == nullptr) continue;
        list.emplace_back(marker);
        SetIcon(marker, sun->Conf ? sun->Conf->sIconPath : std::nullopt);
    }
}

void GalaxyRockbeltView::Show() {
    HOTFIX_HOOK(methods::GalaxyRockbeltView::Show, void, this);
    if (!World().RoomIsOn()) return;
    for (GalaxyRockbelt* belt : World().RoomObjects().rockbelts) {
        if (belt == nullptr) continue;
        engine::GameObject* marker =
            CreateMarker(belt->Coord(), belt->Data ? std::optional<float>(belt->Data->scale()) : std::nullopt);
        if (marker == nullptr) continue;
        list.emplace_back(marker);
        SetIcon(marker, belt->Conf ? belt->Conf->sIconPath : std::nullopt);
    }
}

void GalaxyNebulaView::Show() {
    HOTFIX_HOOK(methods::GalaxyNebulaView::Show, void, this);
    if (!World().RoomIsOn()) return;
    for (GalaxyNebula* nebula : World().RoomObjects().nebulas) {
        if (nebula == nullptr) continue;
        if (engine::GameObject* marker = CreateMarker(nebula->Coord())) list.emplace_back(marker);
    }
}

void GalaxyPlanetView::Show() {
    HOTFIX_HOOK(methods::GalaxyPlanetView::Show, void, this);
    if (!World().RoomIsOn()) return;
    for (GalaxyPlanet* planet : World().RoomObjects().planets) {
        if (planet == nullptr) continue;
        engine::GameObject* marker = CreateMarker(planet->Coord(), MinMap2());
        if (marker == nullptr) continue;
        list.emplace_back(marker);
        SetIcon(marker, planet->Conf ? planet->Conf->sMapIcon : std::nullopt);
    }
}

// ---- objects that come and go by events

void SunMonsterView::Show() {
    HOTFIX_HOOK(methods::SunMonsterView::Show, void, this);
    if (!StartKeyed(dict, galaxyDict)) return;
    for (SunMonster* monster : World().RoomObjects().sunMonsters) AddSunMonster(monster);
}

void SunMonsterView::Hide() {
    HOTFIX_HOOK(methods::SunMonsterView::Hide, void, this);
    HideKeyed(dict, galaxyDict);
}

void SunMonsterView::AddSunMonster(SunMonster* monster) {
    HOTFIX_HOOK(methods::SunMonsterView::AddSunMonster, void, this, monster);
    AddObjectMarker(dict, monster);
}

void SunMonsterView::RemoveSunMonster(SunMonster* monster) {
    HOTFIX_HOOK(methods::SunMonsterView::RemoveSunMonster, void, this, monster);
    RemoveObjectMarker(dict, monster);
}

void SunMonsterView::SyncPos(SunMonster* monster) {
    HOTFIX_HOOK(methods::SunMonsterView::SyncPos, void, this, monster);
    if (monster == nullptr || !monster->Data) return;
    engine::Ref<engine::Transform>* marker = dict.Find(monster->Data->srlId());
    if (marker == nullptr || !*marker) return;
    engine::GameObject* scene = monster->gameObject();
    const engine::Vector2 coord =
        scene != nullptr ? engine::Vector2(scene->transform()->position().x, scene->transform()->position().y)
                         : monster->Coord();
    (*marker)->SetLocalPosition(Local(coord, MinMap()));
    if (scene != nullptr) (*marker)->SetRotation(scene->transform()->rotation());
}

void PlayerPortView::Show() {
    HOTFIX_HOOK(methods::PlayerPortView::Show, void, this);
    if (!StartKeyed(dict, galaxyDict)) return;
    for (PlayerStarPort* port : World().RoomObjects().playerPorts) AddPlayerPort(port);
}

void PlayerPortView::Hide() {
    HOTFIX_HOOK(methods::PlayerPortView::Hide, void, this);
    HideKeyed(dict, galaxyDict);
}

void PlayerPortView::AddPlayerPort(PlayerStarPort* port) {
    HOTFIX_HOOK(methods::PlayerPortView::AddPlayerPort, void, this, port);
    AddObjectMarker(dict, port);
}

void PlayerPortView::RemovePlayerPort(PlayerStarPort* port) {
    HOTFIX_HOOK(methods::PlayerPortView::RemovePlayerPort, void, this, port);
    RemoveObjectMarker(dict, port);
}

// ---- boss indicators

BossMonsterView::BossMonsterView()
    : line0(0.0f, 0.0f),
      line1(0.0f, static_cast<float>(engine::Screen::height())),
      line2(static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height())),
      line3(static_cast<float>(engine::Screen::width()), 0.0f) {}

void BossMonsterView::Show() {
    HOTFIX_HOOK(methods::BossMonsterView::Show, void, this);
    if (!World().RoomIsOn()) return;
    dict.Clear();
    m_curPos = engine::Vector2::zero();
    m_RectTransform = parent ? dynamic_cast<engine::RectTransform*>(parent.get()) : nullptr;
    if (World().SceneType() == EGalaxySceneType::StellarWarfare) CreateBossIcon();
}

void BossMonsterView::Hide() {
    HOTFIX_HOOK(methods::BossMonsterView::Hide, void, this);
    GalaxyMiniMapBaseView::Hide();
    DestroyAll(dict);
}

void BossMonsterView::CreateBossIcon() {
    HOTFIX_HOOK(methods::BossMonsterView::CreateBossIcon, void, this);
    IHudShip* own = World().OwnShip();
    if (own == nullptr) return;
    const engine::Vector2 o = own->Pos();
    const engine::Vector2 so = ToScreen(o);
    for (SunMonster* monster : World().BossMonsters()) Place(monster, o, so);
}

void BossMonsterView::Update() {
    HOTFIX_HOOK(methods::BossMonsterView::Update, void, this);
    if (World().SceneType() != EGalaxySceneType::StellarWarfare) return;
    IHudShip* own = World().OwnShip();
    if (own == nullptr) return;
    const engine::Vector2 o = own->Pos();
    if ((o - m_curPos).sqrMagnitude() < kMoved * kMoved) return;
    m_curPos = o;
    const engine::Vector2 so = ToScreen(o);
    for (SunMonster* monster : World().BossMonsters()) Place(monster, o, so);
}

void BossMonsterView::Place(SunMonster* monster, engine::Vector2 own, engine::Vector2 ownScreen) {
    HOTFIX_HOOK(methods::BossMonsterView::Place, void, this, monster, own, ownScreen);
    if (monster == nullptr || !monster->Data) return;
    if ((monster->Coord() - own).sqrMagnitude() < kNearBoss * kNearBoss) {
        RemoveSunMonster(monster);
        return;
    }
    engine::Vector2 crossing;
    int edge = 0;
    if (!TryFindIntersection(ownScreen, ToScreen(monster->Coord()), crossing, edge)) return;
    const engine::Vector2 local = ToLocal(crossing);
    const engine::Vector2 origin = ToLocal(ownScreen);
    if (engine::Ref<engine::Transform>* marked = dict.Find(monster->Data->srlId()); marked != nullptr && *marked) {
        SyncPos(marked->get(), local, edge, origin);
    } else {
        AddSunMonster(monster, local, edge, origin);
    }
}

bool BossMonsterView::TryFindIntersection(engine::Vector2 p1, engine::Vector2 p2, engine::Vector2& point,
                                          int& edge) const {
    HOTFIX_HOOK(methods::BossMonsterView::TryFindIntersection, bool, const_cast<BossMonsterView*>(this), p1, p2, point,
                edge);
    const engine::Vector2 corners[5] = {line0, line1, line2, line3, line0};
    for (int i = 0; i < 4; ++i) {
        const engine::Vector2 r = corners[i];
        const engine::Vector2 s = corners[i + 1];
        const float d = (p2.x - p1.x) * (s.y - r.y) - (p2.y - p1.y) * (s.x - r.x);
        if (d == 0.0f) continue;
        const float u = ((p2.y - p1.y) * (r.x - p1.x) - (p2.x - p1.x) * (r.y - p1.y)) / d;
        const float t = ((r.x - p1.x) * (s.y - r.y) - (r.y - p1.y) * (s.x - r.x)) / d;
        if (u < 0.0f || u > 1.0f || t < 0.0f || t > 1.0f) continue;
        point = p1 + (p2 - p1) * t;
        edge = i + 1;
        return true;
    }
    edge = 0;
    return false;
}

void BossMonsterView::AddSunMonster(SunMonster* monster, engine::Vector2 local, int edge, engine::Vector2 origin) {
    HOTFIX_HOOK(methods::BossMonsterView::AddSunMonster, void, this, monster, local, edge, origin);
    if (monster == nullptr || !monster->Data || dict.ContainsKey(monster->Data->srlId()) || !prefab || !parent) return;
    engine::GameObject* indicator = engine::ObjectTemplate::Clone(*prefab, parent.get());
    if (indicator == nullptr) return;
    indicator->SetActive(true);
    indicator->transform()->SetLocalRotation(engine::Quaternion::identity());
    dict[monster->Data->srlId()] = indicator->transform();
    SyncPos(indicator->transform(), local, edge, origin);
}

void BossMonsterView::SyncPos(engine::Transform* indicator, engine::Vector2 local, int edge, engine::Vector2 origin) {
    HOTFIX_HOOK(methods::BossMonsterView::SyncPos, void, this, indicator, local, edge, origin);
    switch (edge) {
        case 1: local.x += 40.0f; break;
        case 2: local.y -= 40.0f; break;
        case 3: local.x -= 90.0f; break;
        case 4: local.y += 90.0f; break;
        default: break;
    }
    indicator->SetLocalPosition(engine::Vector3(local.x, local.y, 0.0f));
    if (engine::Transform* arrow = indicator->Find("bossArrow")) {
        float angle = static_cast<float>(std::atan2(static_cast<double>(local.y - origin.y),
                                                    static_cast<double>(local.x - origin.x))) *
                      engine::Mathf::Rad2Deg;
        if (angle < 0.0f) angle += 360.0f;
        arrow->SetLocalRotation(engine::Quaternion::Euler(0.0f, 0.0f, angle));
    }
}

void BossMonsterView::RemoveSunMonster(SunMonster* monster) {
    HOTFIX_HOOK(methods::BossMonsterView::RemoveSunMonster, void, this, monster);
    if (monster == nullptr || !monster->Data) return;
    engine::Ref<engine::Transform> indicator;
    if (dict.Remove(monster->Data->srlId(), indicator) && indicator) engine::Object::Destroy(indicator->gameObject());
}

engine::Vector2 BossMonsterView::ToLocal(engine::Vector2 screen) const {
    HOTFIX_HOOK(methods::BossMonsterView::ToLocal, engine::Vector2, const_cast<BossMonsterView*>(this), screen);
    engine::Vector2 local;
    if (m_RectTransform) {
        engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*m_RectTransform, screen, nullptr, local);
    }
    return local;
}

engine::Vector2 BossMonsterView::ToScreen(engine::Vector2 mapPoint) {
    HOTFIX_HOOK(methods::BossMonsterView::ToScreen, engine::Vector2, mapPoint);
    engine::Camera* camera = World().MapCamera();
    if (camera == nullptr) return mapPoint;
    const engine::Vector3 screen = camera->WorldToScreenPoint(engine::Vector3(mapPoint.x, mapPoint.y, 0.0f));
    return engine::Vector2(screen.x, screen.y);
}

}  // namespace game
