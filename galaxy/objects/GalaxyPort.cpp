/*
 * Turns a star-port record and its design row into a placed map object. Init finds the row, keeps
 * both, creates the game object and starts the model load, whose end is handled in OnLoadComplete.
 * The scale waits for SetParent, and ShowNotice hands the stored record to the player manager.
 */
#include "galaxy/objects/GalaxyPort.h"

#include <fmt/format.h>

#include "core/log/Log.h"
#include "galaxy/objects/GalaxyObjectsMethodNumbers.h"
#include "galaxy/objects/GalaxyPlayerManager.h"
#include "platform/hotfix/PatchRegistry.h"
#include "platform/tasks/Task.h"

namespace game {

using Method = methods::GalaxyPort;

std::int32_t GalaxyPort::Priority() const {
    HOTFIX_HOOK(Method::Priority, std::int32_t, this);
    return 1;
}

bool GalaxyPort::Init(const pb::ProtoStarPortInfo& data) {
    HOTFIX_HOOK(Method::Init, bool, this, data);
    // Looked up before any member is written, so a port id without a row leaves the port as it
    // was.
    CSV::CSVGalaxyPortConfig::Ptr conf = CSV::CSVGalaxyPortConfig::Get(data.id());
    if (!conf) {
        Log::err(fmt::format("星港 {0} 没有配置, 不显示", data.id()));
        return false;
    }
    Data = std::make_shared<pb::ProtoStarPortInfo>(data);
    Conf = std::move(conf);
    SetRadius(static_cast<float>(Conf->iRadius));
    SetGameObject(engine::GameObject::Create(fmt::format("port_{0}", Conf->iID)));
    const std::vector<std::int32_t> coordinate = Conf->iListCoordinate.value_or(std::vector<std::int32_t>{});
    // A short list is logged but doesn't stop the port: a list holding only 120 places it at (120,
    // 0), an empty one at (0, 0).
    if (coordinate.size() < 2) Log::err(fmt::format("星港 {0} 的坐标不全", Conf->iID));
    SetCoord(engine::Vector2(coordinate.size() > 0 ? static_cast<float>(coordinate[0]) : 0.0f,
                             coordinate.size() > 1 ? static_cast<float>(coordinate[1]) : 0.0f));
    // Not waited for: a true result means the row was found, not that the model is there.
    tasks::Forget(Load(Conf->sModelPath.value_or("")));
    return true;
}

void GalaxyPort::SetData(std::shared_ptr<pb::ProtoStarPortInfo> data) {
    HOTFIX_HOOK(Method::SetData, void, this, hotfix::Opaque(data.get()));
    Data = std::move(data);
}

void GalaxyPort::SetConf(CSV::CSVGalaxyPortConfig::Ptr conf) {
    HOTFIX_HOOK(Method::SetConf, void, this, hotfix::Opaque(conf.get()));
    Conf = std::move(conf);
}

void GalaxyPort::SetParent(engine::GameObject* parent) {
    HOTFIX_HOOK(Method::SetParent, void, this, parent);
    if (parent == nullptr) return;
    GalaxyObject::SetParent(parent);
    if (engine::GameObject* own = gameObject(); own != nullptr && Conf) {
        own->transform()->SetLocalScale(engine::Vector3::one() * Conf->fModelSize);
    }
}

void GalaxyPort::OnLoadComplete() {
    HOTFIX_HOOK(Method::OnLoadComplete, void, this);
    // With no model, or no sprite renderer found in it, render becomes null and the sorting order
    // is skipped.
    render = model() != nullptr ? model()->GetComponentInChildren<engine::SpriteRenderer>() : nullptr;
    if (engine::SpriteRenderer* found = render.get()) found->SetSortingOrder(0);
}

void GalaxyPort::ShowNotice(GalaxyPlayerManager& state, bool bShow) {
    HOTFIX_HOOK(Method::ShowNotice, void, this, hotfix::Opaque(&state), bShow);
    state.ShowGalaxyBattle(bShow, Data);
}

}  // namespace game
