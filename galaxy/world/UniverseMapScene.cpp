/*
 * Builds the universe map, switches its names on and off and takes it down again. Init creates the
 * root, waits for the scene and both templates, then has BuildMap fill the two dictionaries, which
 * the event handlers walk later. m_GameObject decides whether the map exists: BuildMap and the
 * handlers do nothing without it. DisposeMap undoes the build and is reached from Dispose as well
 * as the destructor, so it has to bear a second run.
 */
#include "galaxy/world/UniverseMapScene.h"

#include <string>

#include "battle/core/BattlePlayerPrefs.h"
#include "core/assets/AssetsManager.h"
#include "core/events/GameEventCenter.h"
#include "core/pool/ObjectPoolManager.h"
#include "galaxy/world/GalaxyWorldMethodNumbers.h"
#include "galaxy/world/UniverseMapMethodNumbers.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Object.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

using Method = methods::UniverseMap;

namespace {

BrennoAsset::ObjectPoolManager& Pools() { return BrennoAsset::ObjectPoolManager::Instance(); }

// A stored toggle: shown when nothing is stored, and only for a stored 1.
bool StoredToggle(const std::string& key) { return engine::PlayerPrefs::GetInt(key, 1) == 1; }

}  // namespace

UniverseSceneCtrl::~UniverseSceneCtrl() { DisposeMap(); }

// The id argument is ignored: the scene loaded is UNIVERSE_MAP_ID whatever the caller passes.
tasks::Task<> UniverseSceneCtrl::Init(int32_t, tasks::CancellationToken token) {
    m_GameObject = engine::GameObject::Create("Universe");
    co_await InitScene(UNIVERSE_MAP_ID, token);
    // Read only after the wait, since a DisposeMap in the meantime clears m_GameObject; the
    // templates are then loaded with a null transform and BuildMap leaves at once.
    engine::Transform* tie = m_GameObject ? m_GameObject->transform() : nullptr;
    co_await AssetsManager::Instance().LoadAsset<engine::ObjectTemplate>(GalaxyPoint::kModelPath, tie, 0);
    const engine::Ref<engine::ObjectTemplate> lines =
        co_await AssetsManager::Instance().LoadAsset<engine::ObjectTemplate>(kLinePath, tie, 0);
    // Has to precede BuildMap: until it has run, LineTemplate answers null for every line id.
    SetLineAsset(lines.get());
    BuildMap();
}

void UniverseSceneCtrl::BuildMap() {
    HOTFIX_HOOK(Method::BuildMap, void, this);
    engine::GameObject* root = m_GameObject.get();
    if (root == nullptr) return;
    galaxyDict.Clear();
    for (const CSV::CSVGalaxyConfig::Ptr& row : CSV::CSVGalaxyConfig::DataList) {
        GalaxyPoint* node = Pools().SpawnClass<GalaxyPoint>();
        node->Init(this, row);
        node->SetParent(root);
        galaxyDict[row->iGalaxyID] = node;
    }
    constellationDict.Clear();
    for (const CSV::CSVConstellationConfig::Ptr& row : CSV::CSVConstellationConfig::DataList) {
        Constellation* label = Pools().SpawnClass<Constellation>();
        label->Init(this, row);
        label->SetParent(root);
        constellationDict[row->iID] = label;
    }
    GameEventCenter& events = GameEventCenter::Instance();
    events.RegisterEvent(GameEventID::SetGalaxyNameActive,
                         ENGINE_DELEGATE(this, &UniverseSceneCtrl::OnGalaxyNameActiveHandler));
    events.RegisterEvent(GameEventID::SetConstellationNameActive,
                         ENGINE_DELEGATE(this, &UniverseSceneCtrl::OnConstellationNameActiveHandler));
    events.RegisterEvent(GameEventID::SetUnionNameActive,
                         ENGINE_DELEGATE(this, &UniverseSceneCtrl::OnUnionNameActiveHandler));
    // Tells DisposeMap that there are handlers to take off; a build that stopped at the missing
    // root leaves it false.
    m_Subscribed = true;
    // Comes last because the toggle handlers walk both dictionaries; run earlier, they would reach
    // no nodes or labels.
    ApplyStoredToggles();
}

// Calls the event handlers directly, so a stored choice and a later toggle event take the same
// path. With nothing stored GetInt gives 1 and the names show; a stored 0 hides them, and so would
// a stored 2.
void UniverseSceneCtrl::ApplyStoredToggles() {
    HOTFIX_HOOK(Method::ApplyStoredToggles, void, this);
    OnUnionNameActiveHandler(StoredToggle(BattlePlayerPrefs::UniversalUnionPlayerPrefsKey));
    OnGalaxyNameActiveHandler(StoredToggle(BattlePlayerPrefs::UniversalGalaxyPlayerPrefsKey));
    OnConstellationNameActiveHandler(StoredToggle(BattlePlayerPrefs::UniversalConstellationPlayerPrefsKey));
}

void UniverseSceneCtrl::PlayMapBgm() { HOTFIX_HOOK(methods::UniverseSceneCtrl::PlayMapBgm, void, this); }

void UniverseSceneCtrl::Dispose() {
    HOTFIX_HOOK(methods::UniverseSceneCtrl::Dispose, void, this);
    SceneCtrlBase::Dispose();
    DisposeMap();
}

// Each step leaves its field empty or false, so a run after Dispose, or on a map that was never
// built, finds nothing to do.
void UniverseSceneCtrl::DisposeMap() {
    HOTFIX_HOOK(Method::DisposeMap, void, this);
    if (m_Subscribed) {
        GameEventCenter& events = GameEventCenter::Instance();
        events.UnRegisterEvent(GameEventID::SetGalaxyNameActive,
                               ENGINE_DELEGATE(this, &UniverseSceneCtrl::OnGalaxyNameActiveHandler));
        events.UnRegisterEvent(GameEventID::SetConstellationNameActive,
                               ENGINE_DELEGATE(this, &UniverseSceneCtrl::OnConstellationNameActiveHandler));
        events.UnRegisterEvent(GameEventID::SetUnionNameActive,
                               ENGINE_DELEGATE(this, &UniverseSceneCtrl::OnUnionNameActiveHandler));
        m_Subscribed = false;
    }
    // Nodes and labels go back to the pool while their root still exists; pointers taken from
    // GetGalaxy must not be used after this.
    for (const auto& [id, node] : galaxyDict) Pools().DespawnClass(node);
    galaxyDict.Clear();
    for (const auto& [id, label] : constellationDict) Pools().DespawnClass(label);
    constellationDict.Clear();
    if (engine::GameObject* root = m_GameObject.get()) engine::Object::Destroy(root);
    m_GameObject = nullptr;
    // No Destroy of its own is needed: the copy was instantiated under the root and goes with it.
    m_LineSource = nullptr;
    if (engine::ObjectTemplate* lines = m_LineAsset.get()) AssetsManager::Instance().UnloadAsset(lines);
    m_LineAsset = nullptr;
    pointMap.clear();
}

// Looks up without inserting, so an unknown id gives null and leaves the dictionary as it was.
GalaxyPoint* UniverseSceneCtrl::GetGalaxy(int32_t id) const {
    HOTFIX_HOOK(Method::GetGalaxy, GalaxyPoint*, this, id);
    GalaxyPoint* const* found = galaxyDict.Find(id);
    return found != nullptr ? *found : nullptr;
}

void UniverseSceneCtrl::SetLineAsset(engine::ObjectTemplate* asset) {
    HOTFIX_HOOK(Method::SetLineAsset, void, this, hotfix::Opaque(asset));
    if (engine::GameObject* source = m_LineSource.get()) engine::Object::Destroy(source);
    m_LineSource = nullptr;
    // Kept even when there is no root to copy it under, so that DisposeMap can still unload it.
    m_LineAsset = asset;
    engine::GameObject* root = m_GameObject.get();
    if (asset == nullptr || root == nullptr) return;
    m_LineSource = asset->Instantiate(root->transform());
    m_LineSource->SetActive(false);
}

// The child's name is the id in decimal: line id 3 looks for a child called "3".
engine::GameObject* UniverseSceneCtrl::LineTemplate(int32_t lineId) const {
    HOTFIX_HOOK(Method::LineTemplate, engine::GameObject*, this, lineId);
    engine::GameObject* source = m_LineSource.get();
    engine::Transform* child = source != nullptr ? source->transform()->Find(std::to_string(lineId)) : nullptr;
    return child != nullptr ? child->gameObject() : nullptr;
}

// Links are stored in one direction only, so both are tried. After RecordLink(5, 9) the map holds
// 9 under 5, and HasDrawnLink(9, 5) finds it at the first try, HasDrawnLink(5, 9) at the second.
// Using find keeps a mere question from adding empty sets.
bool UniverseSceneCtrl::HasDrawnLink(int32_t galaxyId, int32_t otherId) const {
    HOTFIX_HOOK(Method::HasDrawnLink, bool, this, galaxyId, otherId);
    const auto drawnFrom = [this](int32_t from, int32_t to) {
        auto found = pointMap.find(from);
        return found != pointMap.end() && found->second.contains(to);
    };
    return drawnFrom(otherId, galaxyId) || drawnFrom(galaxyId, otherId);
}

void UniverseSceneCtrl::RecordLink(int32_t galaxyId, int32_t otherId) {
    HOTFIX_HOOK(Method::RecordLink, void, this, galaxyId, otherId);
    pointMap[galaxyId].insert(otherId);
}

void UniverseSceneCtrl::OnUnionNameActiveHandler(bool active) {
    HOTFIX_HOOK(Method::OnUnionNameActiveHandler, void, this, active);
    if (!m_GameObject) return;
    for (const auto& [id, node] : galaxyDict) node->SetUnionName(active);
}

void UniverseSceneCtrl::OnGalaxyNameActiveHandler(bool active) {
    HOTFIX_HOOK(Method::OnGalaxyNameActiveHandler, void, this, active);
    if (!m_GameObject) return;
    engine::Debug::Log("OnGalaxyNameActiveHandler 111");
    for (const auto& [id, node] : galaxyDict) node->SetNameActive(active);
    engine::Debug::Log("OnGalaxyNameActiveHandler 222");
}

void UniverseSceneCtrl::OnConstellationNameActiveHandler(bool active) {
    HOTFIX_HOOK(Method::OnConstellationNameActiveHandler, void, this, active);
    if (!m_GameObject) return;
    engine::Debug::Log("OnConstellationNameActiveHandler 111");
    for (const auto& [id, label] : constellationDict) {
        // Labels without a row, or whose row has iIsOpen 0, are passed over in both directions:
        // the toggle neither shows nor hides them.
        if (label->Conf() && label->Conf()->iIsOpen != 0) label->SetActive(active);
    }
    engine::Debug::Log("OnConstellationNameActiveHandler 222");
}

}  // namespace game
