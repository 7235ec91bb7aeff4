/*
 * Sets up the three kinds of scenery from a design row, a room record or both. Each Init checks
 * its row, creates a named object, places it and starts the model load without waiting for it.
 * Nebulas and rock belts take their size from the record once the model is there, while a static
 * takes it from its row when it is given a parent.
 */
#include "galaxy/objects/GalaxyScenery.h"

#include <vector>

#include <fmt/format.h>

#include "core/log/Log.h"
#include "galaxy/objects/GalaxyObjectsMethodNumbers2.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

namespace {

engine::Vector2 PosOf(const pb::Pos* pos) {
    return pos != nullptr ? engine::Vector2(pos->x(), pos->y()) : engine::Vector2();
}

}  // namespace

bool GalaxyStatic::Init(const CSV::CSVQuiesceConfig::Ptr& conf) {
    HOTFIX_HOOK(methods::GalaxyStatic::Init, bool, this, hotfix::Opaque(conf.get()));
    if (!conf) return false;
    Conf = conf;
    SetGameObject(engine::GameObject::Create(fmt::format("static_{0}", Conf->iID)));
    const std::vector<float> coordinate = Conf->fListCoordinate.value_or(std::vector<float>{});
    // Missing coordinates are logged but do not stop the setup; each absent one counts as 0.
    if (coordinate.size() < 2) Log::err(fmt::format("静态物体 {0} 的坐标不全", Conf->iID));
    SetCoord(
        engine::Vector2(coordinate.size() > 0 ? coordinate[0] : 0.0f, coordinate.size() > 1 ? coordinate[1] : 0.0f));
    // The load is not awaited, so a true result means the object is set up, not that its model is
    // visible yet.
    tasks::Forget(Load(Conf->iResourceID));
    return true;
}

void GalaxyStatic::SetConf(CSV::CSVQuiesceConfig::Ptr conf) {
    HOTFIX_HOOK(methods::GalaxyStatic::SetConf, void, this, hotfix::Opaque(conf.get()));
    // Swaps the row only. The name, position and model that Init took from the earlier row stay,
    // and the new size applies at the next SetParent.
    Conf = std::move(conf);
}

void GalaxyStatic::SetParent(engine::GameObject* parent) {
    HOTFIX_HOOK(methods::GalaxyStatic::SetParent, void, this, parent);
    if (parent == nullptr) return;
    GalaxyObject::SetParent(parent);
    if (engine::GameObject* own = gameObject(); own != nullptr && Conf) {
        // Set after the base placing so that the row's size has the last word on the local scale.
        own->transform()->SetLocalScale(engine::Vector3::one() * Conf->fResourceSize);
    }
}

bool GalaxyNebula::Init(const pb::ProtoNebulaInfo& data) {
    HOTFIX_HOOK(methods::GalaxyNebula::Init, bool, this, data);
    CSV::CSVGalaxyNebulaConfig::Ptr conf = CSV::CSVGalaxyNebulaConfig::Get(data.nebulaId());
    // Checked before any member is written, so a refused record leaves the object as it was.
    if (!conf) {
        Log::err(fmt::format("星云 {0} 没有配置, 不显示", data.nebulaId()));
        return false;
    }
    // A copy of its own, so the object does not depend on how long the caller's record lives.
    Data = std::make_shared<pb::ProtoNebulaInfo>(data);
    Conf = std::move(conf);
    SetGameObject(engine::GameObject::Create(fmt::format("nebula_{0}", Conf->iID)));
    SetCoord(PosOf(Data->pos()));
    tasks::Forget(Load(Conf->iModle));
    return true;
}

void GalaxyNebula::OnLoadComplete() {
    HOTFIX_HOOK(methods::GalaxyNebula::OnLoadComplete, void, this);
    // The record's scale is applied here because it needs the loaded model; without a record the
    // scale is 1.
    SetLoadedScale(Data ? Data->scale() : 1.0f);
}

bool GalaxyRockbelt::Init(const pb::ProtoRockBeltInfo& data) {
    HOTFIX_HOOK(methods::GalaxyRockbelt::Init, bool, this, data);
    CSV::CSVGalaxyBeltConfig::Ptr conf = CSV::CSVGalaxyBeltConfig::Get(data.rockBeltId());
    if (!conf) {
        Log::err(fmt::format("陨石带 {0} 没有配置, 不显示", data.rockBeltId()));
        return false;
    }
    Data = std::make_shared<pb::ProtoRockBeltInfo>(data);
    Conf = std::move(conf);
    SetGameObject(engine::GameObject::Create(fmt::format("belt_{0}", Conf->iMeteoriteBeltID)));
    SetCoord(PosOf(Data->pos()));
    tasks::Forget(Load(Conf->iResourceID));
    return true;
}

void GalaxyRockbelt::OnLoadComplete() {
    HOTFIX_HOOK(methods::GalaxyRockbelt::OnLoadComplete, void, this);
    SetLoadedScale(Data ? Data->scale() : 1.0f);
}

}  // namespace game
