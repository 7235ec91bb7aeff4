/*
 * Turns a player port's record and config row into a scaled model with the owner's name on its
 * title. Init sets Data and Conf, then starts two loads without waiting for either: the model,
 * whose size is applied in OnLoadComplete, and the title template, which leads to LoadTitleFinish.
 * The port may have changed by then, so both steps test the scene object and the record or row
 * again. Later records come through SysncData, which moves the port without reloading anything.
 */
#include "galaxy/objects/PlayerStarPort.h"

#include <fmt/format.h>

#include "core/assets/AssetsManager.h"
#include "core/log/Log.h"
#include "galaxy/objects/GalaxyObjectsMethodNumbers.h"
#include "galaxy/objects/GalaxyPlayerManager.h"
#include "galaxy/objects/PortTitles.h"
#include "platform/engine/ui/Text.h"
#include "platform/hotfix/PatchRegistry.h"
#include "platform/tasks/Task.h"

namespace game {

using Method = methods::PlayerStarPort;

std::int32_t PlayerStarPort::Priority() const {
    HOTFIX_HOOK(Method::Priority, std::int32_t, this);
    return 1;
}

bool PlayerStarPort::Init(const pb::ProtoPlayerStarPortInfo& data) {
    HOTFIX_HOOK(Method::Init, bool, this, data);
    CSV::CSVGalaxyPlayerPortConfig::Ptr conf = CSV::CSVGalaxyPlayerPortConfig::Get(data.portId());
    if (!conf) {
        Log::err(fmt::format("玩家星港 {0} 的类型 {1} 没有配置, 不显示", data.srlId(), data.portId()));
        return false;
    }
    Data = std::make_shared<pb::ProtoPlayerStarPortInfo>(data);
    Conf = std::move(conf);
    SetGameObject(engine::GameObject::Create(fmt::format("playerStarPort_{0}", data.portId())));
    SetCoord(engine::Vector2(data.x(), data.y()));
    SetRadius(static_cast<float>(Conf->iRadius));
    // Conf and the scene object are set before the loads start, since the steps that finish them
    // read both.
    tasks::Forget(Load(Conf->iModle));
    LoadTitle(kTitlePath);
    return true;
}

void PlayerStarPort::LoadTitle(const std::string& path) {
    HOTFIX_HOOK(Method::LoadTitle, void, this, path);
    LoadPortTitle(*this, path, [this](engine::ObjectTemplate* titleTemplate, engine::Transform* parent) {
        LoadTitleFinish(titleTemplate, parent);
    });
}

// Stops at the first thing missing, so a template without a text component still leaves a placed
// title. A record with an empty name keeps the text the template came with.
void PlayerStarPort::LoadTitleFinish(const engine::ObjectTemplate* titleTemplate, engine::Transform* parent) {
    HOTFIX_HOOK(Method::LoadTitleFinish, void, this, titleTemplate, parent);
    if (titleTemplate == nullptr || gameObject() == nullptr) return;
    m_TitleObj = titleTemplate->Instantiate(parent);
    engine::GameObject* title = m_TitleObj.get();
    if (title == nullptr) return;
    engine::Text* text = PortTitleText(*PlacePortTitle(*title, *gameObject(), 0.2f, 16.0f));
    if (text == nullptr) return;
    // The record's name says a name was given; the owner's name is what the title shows.
    if (Data && !Data->name().empty()) text->SetText(Data->playerName());
}

void PlayerStarPort::SetData(std::shared_ptr<pb::ProtoPlayerStarPortInfo> data) {
    HOTFIX_HOOK(Method::SetData, void, this, hotfix::Opaque(data.get()));
    Data = std::move(data);
    // Null data clears the row as well; no scene object, radius or title is made or changed here.
    Conf = Data ? CSV::CSVGalaxyPlayerPortConfig::Get(Data->portId()) : nullptr;
}

void PlayerStarPort::SysncData(const pb::ProtoPlayerStarPortInfo& data) {
    HOTFIX_HOOK(Method::SysncData, void, this, data);
    Data = std::make_shared<pb::ProtoPlayerStarPortInfo>(data);
    SetCoord(engine::Vector2(data.x(), data.y()));
    // The coordinate above is updated even without a scene object; with one, both move together.
    if (engine::GameObject* own = gameObject()) {
        own->transform()->SetPosition(engine::Vector3(data.x(), data.y(), 0.0f));
    }
}

void PlayerStarPort::OnLoadComplete() {
    HOTFIX_HOOK(Method::OnLoadComplete, void, this);
    // The size multiplies a unit scale, so a row size of 2 gives (2, 2, 2). Conf can be null here
    // after SetData without a record.
    if (engine::GameObject* own = gameObject(); own != nullptr && Conf) {
        own->transform()->SetLocalScale(engine::Vector3::one() * Conf->fModelSize);
    }
}

engine::Vector2 PlayerStarPort::GetPortPos() const {
    HOTFIX_HOOK(Method::GetPortPos, engine::Vector2, this);
    return Data ? engine::Vector2(Data->x(), Data->y()) : engine::Vector2::zero();
}

void PlayerStarPort::Clear() {
    HOTFIX_HOOK(Method::Clear, void, this);
    GalaxyObject::Clear();
    DestroyPortTitle(m_TitleObj);
}

void PlayerStarPort::ShowNotice(GalaxyPlayerManager& state, bool bShow) {
    HOTFIX_HOOK(Method::ShowNotice, void, this, hotfix::Opaque(&state), bShow);
    state.ShowPlayerPort(bShow, Data);
}

}  // namespace game
