/*
 * Builds the map's suns from protocol records: the manager passes each record with a nonzero id to
 * Build, and a sun's Init joins its record with the design row and creates its scene object. The
 * model load is started last, and OnLoadComplete sizes the result from that row.
 */
#include "galaxy/objects/GalaxySun.h"

#include <fmt/format.h>

#include "core/log/Log.h"
#include "galaxy/objects/GalaxyObjectsMethodNumbers2.h"
#include "galaxy/objects/GalaxyPlayerManager.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

std::int32_t GalaxySun::Priority() const {
    HOTFIX_HOOK(methods::GalaxySun::Priority, std::int32_t, this);
    return 0;
}

bool GalaxySun::Init(const pb::ProtoSunInfo& data) {
    HOTFIX_HOOK(methods::GalaxySun::Init, bool, this, data);
    // The row is checked before any member changes, so a failed Init leaves Data, Conf and the
    // scene object as they were.
    CSV::CSVGalaxySunConfig::Ptr conf = CSV::CSVGalaxySunConfig::Get(data.sunId());
    if (!conf) {
        Log::err(fmt::format("恒星 {0} 没有配置, 不显示", data.sunId()));
        return false;
    }
    Data = std::make_shared<pb::ProtoSunInfo>(data);
    Conf = std::move(conf);
    SetGameObject(engine::GameObject::Create(fmt::format("sun_{0}", Conf->iStarID)));
    SetCoord(engine::Vector2());
    SetRadius(static_cast<float>(Conf->iRadius));
    tasks::Forget(Load(Conf->iResourceID));
    return true;
}

void GalaxySun::SetData(std::shared_ptr<pb::ProtoSunInfo> data) {
    HOTFIX_HOOK(methods::GalaxySun::SetData, void, this, hotfix::Opaque(data.get()));
    // Swaps only the record and its row; the scene object, radius and model stay as Init set them.
    // Null data clears both.
    Data = std::move(data);
    Conf = Data ? CSV::CSVGalaxySunConfig::Get(Data->sunId()) : nullptr;
}

void GalaxySun::OnLoadComplete() {
    HOTFIX_HOOK(methods::GalaxySun::OnLoadComplete, void, this);
    SetLoadedScale(Conf ? Conf->fResourceSize : 1.0f);
}

void GalaxySun::ShowNotice(GalaxyPlayerManager& state, bool bShow) {
    HOTFIX_HOOK(methods::GalaxySun::ShowNotice, void, this, hotfix::Opaque(&state), bShow);
    state.ShowGalaxyStellar(bShow, Data);
}

void GalaxySunManager::Init(const std::vector<pb::ProtoSunInfo>& list) {
    HOTFIX_HOOK(methods::GalaxySunManager::Init, void, this, list);
    CreateParent("GalaxySun");
    MakeTrigger();
    for (const pb::ProtoSunInfo& record : list) {
        if (record.sunId() != 0) Build(record.sunId(), record);
    }
}

void GalaxySunManager::Refresh(const std::vector<pb::ProtoSunInfo>& list) {
    HOTFIX_HOOK(methods::GalaxySunManager::Refresh, void, this, list);
    // The old suns go back first, so an empty list leaves none; the parent and trigger come from
    // Init and are not made again here.
    ReturnAll();
    for (const pb::ProtoSunInfo& record : list) {
        if (record.sunId() != 0) Build(record.sunId(), record);
    }
}

}  // namespace game
