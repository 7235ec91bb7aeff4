/*
 * Builds a mine from its server record and config row, then finishes it when the model has loaded.
 * Init sets the data, scene object and position and starts the load without waiting;
 * OnLoadComplete applies the scale and may create the tip. From then on SetData renews the tip's
 * text, TickMove its place, and Clear takes it down.
 */
#include "galaxy/objects/GalaxyMine.h"

#include <fmt/format.h>

#include "core/log/Log.h"
#include "galaxy/objects/GalaxyObjectsMethodNumbers2.h"
#include "galaxy/objects/GalaxyPlayerManager.h"
#include "platform/hotfix/PatchRegistry.h"
#include "ui/framework/WorldTipManager.h"

namespace game {

using Method = methods::GalaxyMine;

std::int32_t GalaxyMine::Priority() const {
    HOTFIX_HOOK(Method::Priority, std::int32_t, this);
    return 0;
}

bool GalaxyMine::Init(const pb::ProtoGalaxyMineInfo& data) {
    HOTFIX_HOOK(Method::Init, bool, this, data);
    // The row is looked up before anything is set, so a refused mine has no data or scene object
    // to undo.
    CSV::CSVGalaxyMineConfig::Ptr conf = CSV::CSVGalaxyMineConfig::Get(data.id());
    if (!conf) {
        Log::err(fmt::format("矿 {0} 没有配置, 不显示", data.id()));
        return false;
    }
    // Keeps its own copy, so later changes to the attempt count do not reach the caller's list. It
    // must precede GetPortPos, which reads the position from Data.
    SetData(std::make_shared<pb::ProtoGalaxyMineInfo>(data));
    Conf = std::move(conf);
    SetGameObject(engine::GameObject::Create(fmt::format("mine_{0}", Conf->iID)));
    SetCoord(GetPortPos());
    tasks::Forget(Load(Conf->sModelPath.value_or("")));
    return true;
}

void GalaxyMine::SetData(std::shared_ptr<pb::ProtoGalaxyMineInfo> data) {
    HOTFIX_HOOK(Method::SetData, void, this, hotfix::Opaque(data.get()));
    Data = std::move(data);
    if (mMineInfoResidentTips) mMineInfoResidentTips->SetTip(GetTip());
}

// Sets data and row only: no scene object is made and no load started.
void GalaxyMine::SetConfData(CSV::CSVGalaxyMineConfig::Ptr conf, std::shared_ptr<pb::ProtoGalaxyMineInfo> data) {
    HOTFIX_HOOK(Method::SetConfData, void, this, hotfix::Opaque(conf.get()), hotfix::Opaque(data.get()));
    SetData(std::move(data));
    Conf = std::move(conf);
}

std::string GalaxyMine::GetTip() const {
    HOTFIX_HOOK(Method::GetTip, std::string, this);
    return fmt::format("剩余次数：{0}次", Data ? Data->leftCnt() : 0);
}

// Falls back to a default vector when there is no data or the record carries no position.
engine::Vector2 GalaxyMine::GetPortPos() const {
    HOTFIX_HOOK(Method::GetPortPos, engine::Vector2, this);
    const pb::Pos* pos = Data ? Data->pos() : nullptr;
    return pos != nullptr ? engine::Vector2(pos->x(), pos->y()) : engine::Vector2();
}

void GalaxyMine::OnLoadComplete() {
    HOTFIX_HOOK(Method::OnLoadComplete, void, this);
    if (!Conf) return;
    SetLoadedScale(Conf->fResourceSize);
    // The check for an existing tip keeps a repeated load from creating a second one. If the
    // returned tip is of another class, the cast gives null and the mine goes on without one.
    if ((Conf->iType == 1 || Conf->iType == 4) && !mMineInfoResidentTips) {
        const engine::Vector2 pos = GetPortPos();
        mMineInfoResidentTips =
            std::dynamic_pointer_cast<MineInfoResidentTips>(WorldTipManager::Instance().ShowWorldTip(
                WoldTipType::MineInfoResidentTip, engine::Vector3(pos.x, pos.y, 0.0f), ScreenParams{GetTip()}));
    }
}

void GalaxyMine::TickMove() {
    HOTFIX_HOOK(Method::TickMove, void, this);
    if (!mMineInfoResidentTips) return;
    const engine::Vector2 pos = GetPortPos();
    mMineInfoResidentTips->RefreshPos(engine::Vector3(pos.x, pos.y, 0.0f));
}

// Dropping the handle after hiding stops TickMove from moving a hidden tip and lets the next
// OnLoadComplete create a new one. Data and Conf are not reset here.
void GalaxyMine::Clear() {
    HOTFIX_HOOK(Method::Clear, void, this);
    GalaxyObject::Clear();
    if (mMineInfoResidentTips) WorldTipManager::Instance().Hide(mMineInfoResidentTips);
    mMineInfoResidentTips = nullptr;
}

void GalaxyMine::ShowNotice(GalaxyPlayerManager& state, bool bShow) {
    HOTFIX_HOOK(Method::ShowNotice, void, this, hotfix::Opaque(&state), bShow);
    state.ShowOre(bShow, Data);
}

}  // namespace game
