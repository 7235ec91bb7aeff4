/*
 * Builds a small ship in two stages: Init looks up the rows and creates an empty root at once,
 * then starts a model load that fills the root later. SetParent needs only the root, so it need
 * not wait for the model, which hangs under that root and moves with it.
 */
#include "galaxy/objects/GalaxySubShip.h"

#include <fmt/format.h>

#include "config/tables/CSVAssetConfig.h"
#include "core/assets/AssetsManager.h"
#include "core/log/Log.h"
#include "galaxy/objects/GalaxyFleetMethodNumbers.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

using Method = methods::GalaxySubShip;
using engine::Vector3;

void GalaxySubShip::Clear() { HOTFIX_HOOK(Method::Clear, void, this); }

bool GalaxySubShip::Init(std::int32_t shipId, std::int32_t subShipId, std::int32_t subSkinId) {
    HOTFIX_HOOK(Method::Init, bool, this, shipId, subShipId, subSkinId);
    ConfigId = shipId;
    Conf = CSV::CSVAirShipConfig::Get(shipId);
    subConf = CSV::CSVSubShipConfig::Get(subShipId);
    if (!Conf || !subConf) {
        Log::err(fmt::format("GalaxySubShip: ship {0} or sub-ship {1} has no row", shipId, subShipId));
        return false;
    }
    m_gameObject = engine::GameObject::Create(fmt::format("galaxysubship_{0}", ConfigId));
    // Clear leaves the last use's model reference in place, so it is dropped here and model()
    // stays null until the new load delivers.
    m_model = nullptr;
    tasks::Forget(LoadModel(subSkinId > 0 ? subSkinId : Conf->iShipMode));
    return true;
}

void GalaxySubShip::SetParent(engine::GameObject* parent) {
    HOTFIX_HOOK(Method::SetParent, void, this, parent);
    engine::GameObject* root = m_gameObject.get();
    if (parent == nullptr || root == nullptr) return;
    root->transform()->SetParent(parent->transform(), false);
    root->transform()->SetLocalScale(Vector3::one());
    root->transform()->SetLocalRotation(engine::Quaternion::identity());
}

tasks::Task<> GalaxySubShip::LoadModel(std::int32_t assetId) {
    const CSV::CSVAssetConfig::Ptr row = CSV::CSVAssetConfig::Get(assetId);
    if (!row) {
        Log::err(fmt::format("GalaxySubShip {0}: model asset {1} has no row", ConfigId, assetId));
        co_return;
    }
    // Init may run again on this pooled object during the await, so the root is remembered to tell
    // on resume whether the load still belongs to it.
    engine::Ref<engine::GameObject> root = m_gameObject;
    engine::Ref<engine::GameObject> loaded =
        co_await AssetsManager::Instance().LoadPrefab(row->sPath.value_or(""), root ? root->transform() : nullptr, 0);
    // A late prefab is destroyed here, or it would show under the root of a later use.
    if (!root || root != m_gameObject) {
        if (engine::GameObject* late = loaded.get()) AssetsManager::Instance().DestroyPrefab(late);
        co_return;
    }
    if (!loaded) co_return;
    const std::vector<float> place = subConf->fListPos.value_or(std::vector<float>{});
    // Missing entries count as 0: {1.5, -2} places the model at (1.5, -2) without turning it; a
    // third entry is the angle about z in degrees.
    auto at = [&place](std::size_t i) { return i < place.size() ? place[i] : 0.0f; };
    engine::Transform* transform = loaded->transform();
    transform->SetParent(root->transform(), false);
    transform->SetLocalScale(Vector3::one());
    transform->SetLocalRotation(engine::Quaternion::Euler(0.0f, 0.0f, at(2)));
    transform->SetLocalPosition(Vector3(at(0), at(1), 0.0f));
    m_model = loaded;
}

}  // namespace game
