/*
 * Builds and drives the nodes of the universe map: galaxies with name, star icon, link lines,
 * position marker and union badge, and the constellation labels. Init creates the root object,
 * places it and starts loading the model; OnLoadComplete then fills in the model's children, which
 * ModelChild cannot find earlier. The name and union toggles are stored in the node, so one set
 * early still applies once its label or badge exists. Sprites load asynchronously, and the
 * coroutines check after the wait that their target still exists. Clear drops the event and click
 * subscriptions before it destroys the root.
 */
#include "galaxy/world/UniverseMapNodes.h"

#include <cmath>
#include <vector>

#include <fmt/format.h>

#include "config/tables/CSVUnionFlag.h"
#include "core/assets/AssetsManager.h"
#include "core/events/GameEventCenter.h"
#include "core/log/Log.h"
#include "core/lua/LuaScriptManager.h"
#include "galaxy/objects/GalaxyPlayerManager.h"
#include "galaxy/objects/IGalaxyWorld.h"
#include "galaxy/world/UniverseMapEventClick.h"
#include "galaxy/world/UniverseMapMethodNumbers.h"
#include "galaxy/world/UniverseMapScene.h"
#include "network/PlayerManager.h"
#include "platform/engine/Object.h"
#include "platform/engine/Random.h"
#include "platform/engine/template/ObjectTemplate.h"
#include "platform/hotfix/PatchRegistry.h"
#include "ui/framework/UIBatteManager.h"

namespace game {

using Method = methods::GalaxyPoint;
using engine::Vector3;

namespace {

const engine::Color kOwnUnionColor(1.0f, 1.0f, 1.0f, 1.0f);
const engine::Color kOtherUnionColor(0.712f, 0.212f, 0.212f, 1.0f);
// The badge sits 4.81 units higher on the galaxy of the current room than on the others.
const Vector3 kBadgeOnRoomGalaxy(-3.0f, 8.39f, 0.0f);
const Vector3 kBadgeElsewhere(-3.0f, 3.58f, 0.0f);

// A function-local static is built on first use, so installing the opener does not depend on the
// order in which globals are initialised. Until then it is empty and tests false, which
// OnEventClickHandler checks.
GalaxyPoint::InfoPopOpener& InfoPop() {
    static GalaxyPoint::InfoPopOpener opener;
    return opener;
}

// Empty both without a world and when the world has no room; the callers treat the two alike.
std::optional<std::int32_t> RoomGalaxyId() {
    IGalaxyWorld* world = GalaxyObjectsServices::World();
    return world != nullptr ? world->RoomGalaxyId() : std::nullopt;
}

template <class T>
T* ComponentOf(engine::GameObject* object) {
    return object != nullptr ? object->GetComponent<T>() : nullptr;
}

}  // namespace

void GalaxyPoint::Init(UniverseSceneCtrl* scene, CSV::CSVGalaxyConfig::Ptr conf) {
    HOTFIX_HOOK(Method::Init, void, this, hotfix::Opaque(scene), hotfix::Opaque(conf.get()));
    m_Scene = scene;
    m_Conf = std::move(conf);
    engine::GameObject* root = engine::GameObject::Create(fmt::format("galaxy_{0}", m_Conf->iGalaxyID));
    SetGameObject(root);
    // The listener sits on the root, which exists before the model does and receives the clicks
    // that bubble up from its children.
    root->AddComponent<EventClick>()->AddListener(ENGINE_DELEGATE(this, &GalaxyPoint::OnEventClickHandler));
    const std::vector<float> coordinate = m_Conf->fListCoordinate.value_or(std::vector<float>{});
    const auto at = [&coordinate](std::size_t index) { return index < coordinate.size() ? coordinate[index] : 0.0f; };
    // The place has to be set before the load starts, as SetLines reads Coord3D of both ends of a
    // link. Missing entries count as 0, and z is taken only from a list of exactly three: {120,
    // 45} gives (120, 45, 0).
    SetCoord3D(Vector3(at(0), at(1), coordinate.size() == 3 ? coordinate[2] : 0.0f));
    GameEventCenter::Instance().RegisterEvent(GameEventID::GalaxySunGensCompleted,
                                              ENGINE_DELEGATE(this, &GalaxyPoint::ShowBattleSun));
    tasks::Forget(Load(std::string(kModelPath)));
}

void GalaxyPoint::OnLoadComplete() {
    HOTFIX_HOOK(Method::OnLoadComplete, void, this);
    SetName();
    SetLines();
    SetPosActive();
    tasks::Forget(LoadSprite());
    ShowBattleSun();
}

engine::GameObject* GalaxyPoint::ModelChild(const char* path) const {
    engine::GameObject* own = model();
    engine::Transform* child = own != nullptr ? own->transform()->Find(path) : nullptr;
    return child != nullptr ? child->gameObject() : nullptr;
}

void GalaxyPoint::SetName() {
    HOTFIX_HOOK(Method::SetName, void, this);
    m_lbl_name = ComponentOf<engine::Text>(ModelChild("name"));
    if (m_lbl_name) m_lbl_name->SetText(LuaScriptManager::Instance().GetLang(m_Conf->iName).value_or(""));
    // Applies a toggle that arrived before the label existed.
    SetNameActive(m_nameActive);
}

void GalaxyPoint::SetNameActive(bool active) {
    HOTFIX_HOOK(Method::SetNameActive, void, this, active);
    m_nameActive = active;
    if (m_lbl_name) m_lbl_name->gameObject()->SetActive(active);
}

void GalaxyPoint::SetPosActive() {
    HOTFIX_HOOK(Method::SetPosActive, void, this);
    engine::GameObject* marker = ModelChild("pos");
    // Hidden first, so the marker does not show when there is no current room and the method
    // returns early.
    if (marker != nullptr) marker->SetActive(false);
    const std::optional<std::int32_t> roomGalaxy = RoomGalaxyId();
    if (!roomGalaxy) return;
    m_IsCurr = *roomGalaxy == m_Conf->iGalaxyID;
    if (marker != nullptr) marker->SetActive(m_IsCurr);
}

tasks::Task<> GalaxyPoint::LoadSprite() {
    engine::Ref<engine::GameObject> icon(ModelChild("icon"));
    engine::Ref<engine::SpriteRenderer> renderer(ComponentOf<engine::SpriteRenderer>(icon.get()));
    if (!renderer) co_return;
    // The size applies even for the empty star icon, for which no sprite is loaded.
    icon->transform()->SetLocalScale(Vector3::one() * m_Conf->fIconSize);
    const std::string path = m_Conf->sIconPath.value_or("");
    if (path == kEmptyStarIcon) co_return;
    const engine::Ref<engine::Sprite> sprite =
        co_await AssetsManager::Instance().LoadAsset<engine::Sprite>(path, renderer.get(), 0);
    // The node may have been cleared (and its model destroyed) while the sprite loaded.
    if (!sprite || !renderer || gameObject() == nullptr) co_return;
    renderer->SetSprite(sprite.get());
}

// Draws this galaxy's links, one copy of a line prefab per link. The two config lists run in
// parallel: link i takes line id i, and a link without an id is skipped, so three links with two
// ids draw at most the first two. Links the scene has already recorded are passed over.
void GalaxyPoint::SetLines() {
    HOTFIX_HOOK(Method::SetLines, void, this);
    if (m_Scene == nullptr) return;
    engine::GameObject* holder = ModelChild("lines");
    const std::vector<std::int32_t> links = m_Conf->iListConnectedGalaxy.value_or(std::vector<std::int32_t>{});
    const std::vector<std::int32_t> lineIds = m_Conf->iListlineID.value_or(std::vector<std::int32_t>{});
    const Vector3 p = Coord3D();
    const std::int32_t selfId = m_Conf->iGalaxyID;
    for (std::size_t i = 0; i < links.size(); ++i) {
        GalaxyPoint* other = m_Scene->GetGalaxy(links[i]);
        if (other == nullptr || m_Scene->HasDrawnLink(selfId, links[i]) || i >= lineIds.size()) continue;
        engine::GameObject* lineTemplate = m_Scene->LineTemplate(lineIds[i]);
        if (lineTemplate == nullptr) {
            Log::err(fmt::format("不存在lineID:{0}的预制件", lineIds[i]));
            continue;
        }
        engine::GameObject* copy =
            engine::ObjectTemplate::Clone(*lineTemplate, holder != nullptr ? holder->transform() : nullptr);
        if (copy == nullptr) continue;
        copy->transform()->SetLocalScale(Vector3::one());
        copy->transform()->SetLocalPosition(Vector3::zero());
        const Vector3 q = other->Coord3D();
        const bool sameConstellation = other->Conf()->iBelong == m_Conf->iBelong;
        const float length = Vector3::Distance(p, q);
        for (std::int32_t c = 0; c < copy->transform()->childCount(); ++c) {
            engine::Transform* part = copy->transform()->GetChild(c);
            engine::LineRenderer* renderer = part->gameObject()->GetComponent<engine::LineRenderer>();
            if (renderer == nullptr) continue;
            // World space makes the points below independent of the holder's transform. A child's
            // local x shifts both ends alike, which keeps the strands of one template apart: with
            // dx = 2, ends at x 10 and 50 become 12 and 52.
            renderer->SetUseWorldSpace(true);
            const float dx = part->localPosition().x;
            const Vector3 start(p.x + dx, p.y, p.z);
            const Vector3 end(q.x + dx, q.y, q.z);
            if (sameConstellation) {
                renderer->SetPosition(0, start);
                renderer->SetPosition(1, end);
            } else {
                DrawCubicBezierCurve(*renderer, start, end);
            }
            RepeatLineTexture(*renderer, length);
        }
        // Recorded only after a copy was made, so a link whose template is missing stays undrawn
        // in the scene's record.
        m_Scene->RecordLink(selfId, links[i]);
    }
}

void GalaxyPoint::RepeatLineTexture(engine::LineRenderer& renderer, float length) {
    HOTFIX_HOOK(Method::RepeatLineTexture, void, hotfix::Opaque(&renderer), length);
    if (renderer.sharedMaterial() == nullptr) return;
    engine::Material* own = renderer.material();
    const float scale = own->GetTextureScale("_Tex").x;
    if (scale <= 1.0f) return;
    own->SetTextureScale("_Tex", engine::Vector2(std::trunc(scale * length / kLinkTextureLength), 1.0f));
}

// Bends a link into an S: the control points lie at 1/3 and 7/9 of the straight line and are
// pushed to opposite sides, along y when the link is wider than high, otherwise along x. From (0,
// 0) to (90, 30) with r = 6 they start at (30, 10) and (70, 23.3) and end at (30, 4) and (70,
// 29.3).
void GalaxyPoint::DrawCubicBezierCurve(engine::LineRenderer& renderer, Vector3 start, Vector3 end) {
    HOTFIX_HOOK(Method::DrawCubicBezierCurve, void, this, hotfix::Opaque(&renderer), start, end);
    // At least two points, or the division by count - 1 below would be by zero. With 5 points t
    // runs 0, 0.25, 0.5, 0.75, 1.
    const std::int32_t count = std::max(curveResolution, 2);
    const float ax = std::fabs(end.x - start.x);
    const float ay = std::fabs(end.y - start.y);
    // The flip is kept in the member, so the sign carries over to this node's next curve.
    if (engine::Random::Range(1, 10) >= 6) range = -range;
    const Vector3 a = CalculatePointAtFourThirds(start, end, 0.33333334f);
    const Vector3 b = CalculatePointAtFourThirds(start, end, 0.7777778f);
    const float r = static_cast<float>(range);
    const Vector3 c1 = ax > ay ? Vector3(a.x, a.y - r, a.z) : Vector3(a.x - r, a.y, a.z);
    const Vector3 c2 = ax > ay ? Vector3(b.x, b.y + r, b.z) : Vector3(b.x + r, b.y, b.z);
    std::vector<Vector3> points(static_cast<std::size_t>(count));
    for (std::int32_t i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(count - 1);
        points[static_cast<std::size_t>(i)] = CalculateCubicBezierPoint(t, start, c1, c2, end);
    }
    renderer.SetPositions(points);
}

// Plain linear interpolation: t = 0 gives p0, t = 1 gives p1, and t = 1/3 between 0 and 90 gives
// 30.
Vector3 GalaxyPoint::CalculatePointAtFourThirds(Vector3 p0, Vector3 p1, float t) {
    HOTFIX_HOOK(Method::CalculatePointAtFourThirds, Vector3, p0, p1, t);
    return p0 + (p1 - p0) * t;
}

// The four weights add up to 1, so the curve starts at p0 and ends at p3; at t = 0.5 they are
// 0.125, 0.375, 0.375 and 0.125.
Vector3 GalaxyPoint::CalculateCubicBezierPoint(float t, Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3) {
    HOTFIX_HOOK(Method::CalculateCubicBezierPoint, Vector3, t, p0, p1, p2, p3);
    const float u = 1.0f - t;
    return u * u * u * p0 + 3.0f * u * u * t * p1 + 3.0f * u * t * t * p2 + t * t * t * p3;
}

void GalaxyPoint::ShowBattleSun() {
    HOTFIX_HOOK(Method::ShowBattleSun, void, this);
    tasks::Forget(ShowBattleSunAsync());
}

tasks::Task<> GalaxyPoint::ShowBattleSunAsync() {
    engine::GameObject* badgeObject = ModelChild("unionIcon");
    m_unionIcon = ComponentOf<engine::SpriteRenderer>(badgeObject);
    if (badgeObject == nullptr) co_return;
    // Hidden before the lookups, so a galaxy without an owner, or whose flag has no config, shows
    // no badge.
    badgeObject->SetActive(false);
    const pb::ProtoSunInfo* sun = GalaxyPlayerManager::Instance().glaxySunGens.Find(m_Conf->iGalaxyID);
    if (sun == nullptr || sun->gensInfo() == nullptr) co_return;
    const pb::ProtoGalaxyUnionInfo union_ = *sun->gensInfo();
    engine::Transform* nameNode = badgeObject->transform()->Find("unionName");
    if (engine::Text* label = nameNode != nullptr ? nameNode->gameObject()->GetComponent<engine::Text>() : nullptr) {
        label->SetText(union_.unionName().value_or(""));
        label->SetColor(union_.unionUnique() == Player::PlayerManager::Instance().GetGensId() ? kOwnUnionColor
                                                                                              : kOtherUnionColor);
    }
    const CSV::CSVUnionFlag::Ptr flag = CSV::CSVUnionFlag::Get(union_.iconId());
    if (!flag) co_return;
    const engine::Ref<engine::SpriteRenderer> badge = m_unionIcon;
    const engine::Ref<engine::Sprite> sprite =
        co_await AssetsManager::Instance().LoadAsset<engine::Sprite>(flag->sIconPath.value_or(""), badge.get(), 0);
    // The badge may be gone (the node cleared) or replaced (its model loaded again).
    if (!badge || badge.get() != m_unionIcon.get()) co_return;
    // The toggle is read after the wait, so a change made while the sprite loaded counts.
    badge->gameObject()->SetActive(m_unionActive);
    badge->SetSprite(sprite.get());
    if (const std::optional<std::int32_t> roomGalaxy = RoomGalaxyId()) {
        badge->transform()->SetLocalPosition(*roomGalaxy == m_Conf->iGalaxyID ? kBadgeOnRoomGalaxy : kBadgeElsewhere);
    }
}

// The wish is stored even without a badge, for ShowBattleSunAsync to use later. The badge shows
// only when the galaxy also has an entry in glaxySunGens.
void GalaxyPoint::SetUnionName(bool active) {
    HOTFIX_HOOK(Method::SetUnionName, void, this, active);
    m_unionActive = active;
    if (!m_unionIcon) return;
    const bool owned = m_Conf && GalaxyPlayerManager::Instance().glaxySunGens.ContainsKey(m_Conf->iGalaxyID);
    m_unionIcon->gameObject()->SetActive(owned && active);
}

void GalaxyPoint::OnEventClickHandler() {
    HOTFIX_HOOK(Method::OnEventClickHandler, void, this);
    if (m_Conf->iIsOpne == 0) {
        LuaScriptManager::Instance().Toast(std::string("该星系暂未开放"));
        return;
    }
    if (!InfoPop()) {
        Log::err(fmt::format("星系信息弹窗未安装, 星系 {0} 的信息不显示", m_Conf->iGalaxyID));
        return;
    }
    InfoPop()(UIBatteManager::FightPath(kInfoPopTemplate), m_Conf->iGalaxyID);
}

void GalaxyPoint::InstallGalaxyInfoPop(InfoPopOpener opener) {
    HOTFIX_HOOK(Method::InstallGalaxyInfoPop, void, opener);
    InfoPop() = std::move(opener);
}

// Each delegate is built again from the same object and method, since removal goes by equality.
// The null game object set at the end is what LoadSprite tests after its wait.
void GalaxyPoint::Clear() {
    HOTFIX_HOOK(Method::Clear, void, this);
    GalaxyObject::Clear();
    GameEventCenter::Instance().UnRegisterEvent(GameEventID::GalaxySunGensCompleted,
                                                ENGINE_DELEGATE(this, &GalaxyPoint::ShowBattleSun));
    m_lbl_name = nullptr;
    m_unionIcon = nullptr;
    if (engine::GameObject* root = gameObject()) {
        if (EventClick* click = root->GetComponent<EventClick>()) {
            click->RemoveListener(ENGINE_DELEGATE(this, &GalaxyPoint::OnEventClickHandler));
        }
        engine::Object::Destroy(root);
    }
    SetGameObject(nullptr);
}

void Constellation::Init(UniverseSceneCtrl* scene, CSV::CSVConstellationConfig::Ptr conf) {
    HOTFIX_HOOK(methods::Constellation::Init, void, this, hotfix::Opaque(scene), hotfix::Opaque(conf.get()));
    m_Scene = scene;
    m_Conf = std::move(conf);
    SetGameObject(engine::GameObject::Create(fmt::format("constellation{0}", m_Conf->iID)));
    const std::vector<float> coordinate = m_Conf->fListCoordinate.value_or(std::vector<float>{});
    // Unlike a galaxy, a constellation ignores a third coordinate and stays at z = 0.
    SetCoord3D(
        Vector3(coordinate.size() > 0 ? coordinate[0] : 0.0f, coordinate.size() > 1 ? coordinate[1] : 0.0f, 0.0f));
    tasks::Forget(Load(m_Conf->sTxtPath.value_or("")));
}

}  // namespace game
