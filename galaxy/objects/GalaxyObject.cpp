/*
 * Holds a map object's coordinate and trigger radius, and ties a loaded model to the scene object
 * that stands for it. Load is a coroutine: it waits for the prefab, then compares m_LoadGeneration
 * with the value taken at the start to see whether the object is still the one that asked. Placing
 * and loading may finish in either order, so SetParent and Load both apply the layer, and
 * SetParent reapplies the loaded scale. The scene object must be set before a load can deliver,
 * and Clear readies the object for reuse.
 */
#include "galaxy/objects/GalaxyObject.h"

#include <fmt/format.h>

#include "config/tables/CSVAssetConfig.h"
#include "core/assets/AssetsManager.h"
#include "core/log/Log.h"
#include "galaxy/objects/GalaxyObjectsMethodNumbers.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/hotfix/PatchRegistry.h"
#include "platform/tasks/CompletionSource.h"

namespace game {

using Method = methods::GalaxyObject;

GalaxyObject::~GalaxyObject() = default;

engine::Vector2 GalaxyObject::Coord() const {
    HOTFIX_HOOK(Method::Coord, engine::Vector2, this);
    return {m_Coord3D.x, m_Coord3D.y};
}

void GalaxyObject::SetCoord(engine::Vector2 value) {
    HOTFIX_HOOK(Method::SetCoord, void, this, value);
    m_Coord3D = engine::Vector3(value.x, value.y, 0.0f);
}

engine::Vector3 GalaxyObject::Coord3D() const {
    HOTFIX_HOOK(Method::Coord3D, engine::Vector3, this);
    return m_Coord3D;
}

void GalaxyObject::SetCoord3D(engine::Vector3 value) {
    HOTFIX_HOOK(Method::SetCoord3D, void, this, value);
    m_Coord3D = value;
}

float GalaxyObject::radius() const {
    HOTFIX_HOOK(Method::radius, float, this);
    return m_radius;
}

void GalaxyObject::SetRadius(float value) {
    HOTFIX_HOOK(Method::SetRadius, void, this, value);
    m_radius = value;
}

engine::GameObject* GalaxyObject::gameObject() const {
    HOTFIX_HOOK(Method::gameObject, engine::GameObject*, this);
    return m_gameObject.get();
}

void GalaxyObject::SetGameObject(engine::GameObject* value) {
    HOTFIX_HOOK(Method::SetGameObject, void, this, value);
    m_gameObject = value;
}

// 0 still wins a free notice, since the triggers accept a candidate at or above the holder's
// priority and count no holder as 0; it cannot displace a holder of priority 1.
std::int32_t GalaxyObject::Priority() const {
    HOTFIX_HOOK(Method::Priority, std::int32_t, this);
    return 0;
}

void GalaxyObject::ShowNotice(GalaxyPlayerManager& state, bool bShow) {
    HOTFIX_HOOK(Method::ShowNotice, void, this, hotfix::Opaque(&state), bShow);
}

void GalaxyObject::SetParent(engine::GameObject* parent) {
    HOTFIX_HOOK(Method::SetParent, void, this, parent);
    engine::GameObject* own = m_gameObject.get();
    if (parent == nullptr || own == nullptr) return;
    engine::Transform* transform = own->transform();
    transform->SetParent(parent->transform(), false);
    SetLayer(transform, parent->layer());
    transform->SetLocalScale(engine::Vector3::one() * m_LoadedScale);
    transform->SetLocalRotation(engine::Quaternion::identity());
    // Set last and in world space, so the parent's own offset does not shift the object off its
    // map coordinate.
    transform->SetPosition(m_Coord3D);
}

void GalaxyObject::SetLayer(engine::Transform* node, std::int32_t layer) {
    HOTFIX_HOOK(Method::SetLayer, void, node, layer);
    if (node == nullptr) return;
    node->gameObject()->SetLayer(layer);
    for (std::int32_t i = 0; i < node->childCount(); ++i) {
        SetLayer(node->GetChild(i), layer);
    }
}

void GalaxyObject::SetActive(bool active) {
    HOTFIX_HOOK(Method::SetActive, void, this, active);
    if (engine::GameObject* own = m_gameObject.get(); own != nullptr && own->activeSelf() != active) {
        own->SetActive(active);
    }
}

void GalaxyObject::Clear() {
    HOTFIX_HOOK(Method::Clear, void, this);
    // A load begun at generation 4 now sees 5 when it resumes, and destroys what it loaded instead
    // of attaching it.
    ++m_LoadGeneration;
    m_isModelLoading = false;
    m_LoadedScale = 1.0f;
    if (engine::GameObject* model = m_model.get()) {
        engine::Object::Destroy(model);
    }
    m_model = nullptr;
}

tasks::Task<> GalaxyObject::Load(std::int32_t resourceId) {
    const CSV::CSVAssetConfig::Ptr row = CSV::CSVAssetConfig::Get(resourceId);
    if (!row) {
        Log::err(fmt::format("星系物体模型资源 {0} 不存在", resourceId));
        return tasks::CompletedTask();
    }
    return Load(row->sPath.value_or(""));
}

tasks::Task<> GalaxyObject::Load(std::string path) {
    m_isModelLoading = true;
    // Read before the wait; taken after it, it would match even when Clear had run.
    const std::uint32_t generation = m_LoadGeneration;
    engine::GameObject* own = m_gameObject.get();
    engine::Ref<engine::GameObject> instance =
        co_await AssetsManager::Instance().LoadPrefab(std::move(path), own != nullptr ? own->transform() : nullptr, 0);
    if (generation != m_LoadGeneration) {
        // Cleared meanwhile: the object is off the map or serves another record now.
        if (instance) AssetsManager::Instance().DestroyPrefab(instance.get());
        // m_model and m_isModelLoading are left alone, as they may already belong to a newer load.
        co_return;
    }
    m_model = instance;
    m_isModelLoading = false;
    // The scene object may have been destroyed during the wait, so the pointer from before it
    // cannot be used.
    own = m_gameObject.get();
    if (own == nullptr) {
        if (instance) AssetsManager::Instance().DestroyPrefab(instance.get());
        m_model = nullptr;
        co_return;
    }
    // A prefab that did not load ends here with the loading flag down, and OnLoadComplete is not
    // called.
    if (!instance) co_return;
    engine::Transform* transform = instance->transform();
    transform->SetParent(own->transform(), true);
    transform->SetLocalScale(engine::Vector3::one());
    transform->SetLocalRotation(engine::Quaternion::identity());
    transform->SetLocalPosition(engine::Vector3::zero());
    SetLayer(transform, own->layer());
    OnLoadComplete();
}

void GalaxyObject::SetLoadedScale(float scale) {
    HOTFIX_HOOK(Method::SetLoadedScale, void, this, scale);
    m_LoadedScale = scale;
    if (engine::GameObject* own = m_gameObject.get()) own->transform()->SetLocalScale(engine::Vector3::one() * scale);
}

void GalaxyObject::OnLoadComplete() { HOTFIX_HOOK(Method::OnLoadComplete, void, this); }

}  // namespace game
