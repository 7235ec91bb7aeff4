/*
 * Builds a union port's view from two members, the protocol record in Data and the config row in
 * Conf. Init fills both and calls Build, which creates the scene object and starts the model and
 * title loads; LoadTitle leads to LoadTitleFinish, which writes the union's name and then waits
 * for the flag sprite. UpdateGensPort repeats Clear and Build when the model path changes. Conf
 * has to be set before Build and SetParent, which take the model path and the scale from it.
 */
#include "galaxy/objects/GensGalaxyPort.h"

#include <fmt/format.h>

#include "config/tables/CSVUnionFlag.h"
#include "core/assets/AssetsManager.h"
#include "core/log/Log.h"
#include "galaxy/objects/GalaxyObjectsMethodNumbers.h"
#include "galaxy/objects/GalaxyPlayerManager.h"
#include "galaxy/objects/PortTitles.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/bundle/Sprite.h"
#include "platform/engine/ui/Text.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

using Method = methods::GensGalaxyPort;

namespace {

engine::Vector2 PosOf(const pb::ProtoStarPortGensInfo& data) {
    const pb::Pos* pos = data.pos();
    return pos != nullptr ? engine::Vector2(pos->x(), pos->y()) : engine::Vector2::zero();
}

}  // namespace

std::int32_t GensGalaxyPort::Priority() const {
    HOTFIX_HOOK(Method::Priority, std::int32_t, this);
    return 1;
}

bool GensGalaxyPort::Init(const pb::ProtoStarPortGensInfo& data) {
    HOTFIX_HOOK(Method::Init, bool, this, data);
    // The row is looked up before any member is written, so a failed Init leaves the port as it
    // was.
    CSV::CSVUnionGalaxyPortConfig::Ptr conf = CSV::CSVUnionGalaxyPortConfig::Get(data.gensPortId());
    if (!conf) {
        Log::err(fmt::format("联盟星港 {0} 的类型 {1} 没有配置, 不显示", data.srlId(), data.gensPortId()));
        return false;
    }
    Data = std::make_shared<pb::ProtoStarPortGensInfo>(data);
    Conf = std::move(conf);
    SetRadius(static_cast<float>(Conf->iRadius));
    Build(data);
    return true;
}

void GensGalaxyPort::Build(const pb::ProtoStarPortGensInfo& data) {
    HOTFIX_HOOK(Method::Build, void, this, data);
    SetGameObject(engine::GameObject::Create(fmt::format("gens_port_{0}", data.srlId())));
    SetCoord(PosOf(data));
    tasks::Forget(Load(Conf ? Conf->sModelPath.value_or("") : std::string()));
    LoadTitle(kTitlePath);
}

void GensGalaxyPort::LoadTitle(const std::string& path) {
    HOTFIX_HOOK(Method::LoadTitle, void, this, path);
    LoadPortTitle(*this, path, [this](engine::ObjectTemplate* titleTemplate, engine::Transform* parent) {
        tasks::Forget(LoadTitleFinish(titleTemplate, parent));
    });
}

tasks::Task<> GensGalaxyPort::LoadTitleFinish(const engine::ObjectTemplate* titleTemplate, engine::Transform* parent) {
    if (titleTemplate == nullptr || gameObject() == nullptr) co_return;
    m_TitleObj = titleTemplate->Instantiate(parent);
    // This second reference lives in the coroutine across the flag load, so the title made here
    // can be compared with whatever m_TitleObj holds by then.
    const engine::Ref<engine::GameObject> title = m_TitleObj;
    if (!title) co_return;
    engine::Transform* transform = PlacePortTitle(*title, *gameObject(), 0.05f, 3.0f);
    if (!Data || Data->unionInfo() == nullptr) co_return;
    const pb::ProtoGalaxyUnionInfo union_ = *Data->unionInfo();
    // Used when the title has no text component; the flag then lands at x = 3 * 0.5 + 3 = 4.5.
    float width = 3.0f;
    if (engine::Text* text = PortTitleText(*transform)) {
        text->SetText(union_.unionName().value_or(""));
        width = text->preferredWidth();
    }
    const CSV::CSVUnionFlag::Ptr flag = CSV::CSVUnionFlag::Get(union_.iconId());
    if (!flag) {
        Log::err(fmt::format("联盟旗帜 {0} 没有配置", union_.iconId()));
        co_return;
    }
    const engine::Ref<engine::Sprite> sprite =
        co_await AssetsManager::Instance().LoadAsset<engine::Sprite>(flag->sIconPath.value_or(""), transform, 0);
    // The port may have been cleared, or given another title, while the flag loaded.
    if (!title || title.get() != m_TitleObj.get()) co_return;
    engine::Transform* image = title->transform()->Find("Image");
    engine::SpriteRenderer* renderer =
        image != nullptr ? image->gameObject()->GetComponent<engine::SpriteRenderer>() : nullptr;
    if (renderer == nullptr || !sprite) co_return;
    renderer->SetSprite(sprite.get());
    // x grows with half the name's width, so a longer name pushes the flag further out: width 10
    // gives 8, width 20 gives 13.
    image->SetLocalPosition(engine::Vector3(width * 0.5f + 3.0f, 7.3f, 0.0f));
}

void GensGalaxyPort::SetData(std::shared_ptr<pb::ProtoStarPortGensInfo> data) {
    HOTFIX_HOOK(Method::SetData, void, this, hotfix::Opaque(data.get()));
    Data = std::move(data);
    // Scene object, radius and title are untouched. Unlike in UpdateGensPort, a missing row here
    // replaces the old Conf.
    Conf = Data ? CSV::CSVUnionGalaxyPortConfig::Get(Data->gensPortId()) : nullptr;
}

bool GensGalaxyPort::UpdateGensPort(const pb::ProtoStarPortGensInfo& newData) {
    HOTFIX_HOOK(Method::UpdateGensPort, bool, this, newData);
    CSV::CSVUnionGalaxyPortConfig::Ptr row = CSV::CSVUnionGalaxyPortConfig::Get(newData.gensPortId());
    if (!row) {
        Log::err(fmt::format("联盟星港 {0} 的新类型 {1} 没有配置", newData.srlId(), newData.gensPortId()));
        return false;
    }
    // Compared before Conf is overwritten below, since afterwards the old path is gone. A port
    // without a row counts as changed.
    const bool otherModel = !Conf || row->sModelPath != Conf->sModelPath;
    Conf = std::move(row);
    Data = std::make_shared<pb::ProtoStarPortGensInfo>(newData);
    // False thus covers two cases: no row, where nothing changed, and an equal path, where Data
    // and Conf are new but the view stays.
    if (!otherModel) return false;
    Clear();
    if (engine::GameObject* own = gameObject()) engine::Object::Destroy(own);
    SetGameObject(nullptr);
    Build(newData);
    return true;
}

void GensGalaxyPort::SetParent(engine::GameObject* parent) {
    HOTFIX_HOOK(Method::SetParent, void, this, parent);
    if (parent == nullptr) return;
    GalaxyObject::SetParent(parent);
    // Scaled after the base call, so the row's size is the last scale written. OnLoadComplete does
    // no scaling, so a rebuilt port gets its size only by coming through here again.
    if (engine::GameObject* own = gameObject(); own != nullptr && Conf) {
        own->transform()->SetLocalScale(engine::Vector3::one() * Conf->fModelSize);
    }
}

engine::Vector2 GensGalaxyPort::GetPortPos() const {
    HOTFIX_HOOK(Method::GetPortPos, engine::Vector2, this);
    return Data ? PosOf(*Data) : engine::Vector2::zero();
}

void GensGalaxyPort::OnLoadComplete() { HOTFIX_HOOK(Method::OnLoadComplete, void, this); }

// UpdateGensPort calls this in the middle of a rebuild, so Data and Conf must survive it: Build
// reads Conf right after.
void GensGalaxyPort::Clear() {
    HOTFIX_HOOK(Method::Clear, void, this);
    GalaxyObject::Clear();
    DestroyPortTitle(m_TitleObj);
}

void GensGalaxyPort::ShowNotice(GalaxyPlayerManager& state, bool bShow) {
    HOTFIX_HOOK(Method::ShowNotice, void, this, hotfix::Opaque(&state), bShow);
    state.ShowGensGalaxyBattle(bShow, Data);
}

}  // namespace game
