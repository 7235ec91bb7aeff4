/*
 * Stands between the tutorial guide's Lua scripts and its C++ panel. Lua hands over its table and
 * starts the loads; once the panel exists, SetGuideInfo or SetGuideId gives it a step and
 * ShowGuideUI displays it. In the other direction the panel calls LuaSetGuideId, LuaClickArea,
 * SendFinish and GetComponentInfo, which run functions of that table. A load can finish later than
 * the call that starts it, so m_panel and m_touchPanel are tested before use.
 */
#include "ui/framework/GuideManager.h"

#include <algorithm>

#include "core/log/Log.h"
#include "network/ServerTimeUtil.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/hotfix/PatchRegistry.h"
#include "ui/framework/UIBatteManager.h"
#include "ui/framework/UIRoot.h"
#include "ui/framework/UiFrameworkMethodNumbers.h"

namespace UI {
namespace {

using Method = game::methods::GuideManager;
using game::CSV::CSVGuideConfig;

engine::Transform* GuideLayer() {
    game::UIRoot* root = game::UIRoot::GetInstance();
    return root != nullptr ? root->transform()->Find("GuideLayer") : nullptr;
}

// Loads a prefab as a child of the guide layer. With no layer the returned task is already
// complete and holds an empty reference, so a caller must test the result before using it.
tasks::Task<engine::Ref<engine::GameObject>> LoadUnderGuideLayer(std::string path) {
    engine::Ref<engine::Transform> layer = GuideLayer();
    if (!layer) {
        game::Log::err("GuideManager: the UI root has no GuideLayer for " + path);
        return tasks::FromResult(engine::Ref<engine::GameObject>());
    }
    return game::UIBatteManager::Instantiate(std::move(path), layer);
}

}  // namespace

void GuideManager::SetLuaTable(const lua::Table& table) {
    HOTFIX_HOOK(Method::SetLuaTable, void, this, table);
    // Functions already fetched stay in their fields; later calls pass them the new table as first
    // argument.
    guidePanelLua = table;
}

void GuideManager::InitGuidePanel() {
    HOTFIX_HOOK(Method::InitGuidePanel, void, this);
    tasks::Forget(LoadGuidePanel());
    InitTouchPanel();
}

void GuideManager::InitTouchPanel() {
    HOTFIX_HOOK(Method::InitTouchPanel, void, this);
    tasks::Forget(LoadTouchPanel());
}

tasks::Task<> GuideManager::LoadGuidePanel() {
    if (m_panel) co_return;
    // The manager may be destroyed while the load runs, so self is tested after the await, before
    // any member is touched.
    engine::Ref<GuideManager> self(this);
    engine::Ref<engine::GameObject> instance = co_await LoadUnderGuideLayer(panelPath);
    if (!self || !instance) co_return;
    if (auto* rect = dynamic_cast<engine::RectTransform*>(instance->transform())) {
        rect->SetAnchorMin({0.5f, 0.5f});
        rect->SetAnchorMax({0.5f, 0.5f});
        rect->SetPivot({0.5f, 0.5f});
        rect->SetAnchoredPosition({0.0f, 0.0f});
        engine::Vector2 area;
        // The layer's grandparent supplies the available area. An area of 1600 by 2400 gives a
        // panel of 1420 by 2400, while one of 1080 by 2400 is used whole.
        const auto* uiArea = dynamic_cast<const engine::RectTransform*>(GuideLayer()->parent()->parent());
        if (uiArea != nullptr) area = uiArea->rect().size();
        rect->SetSizeDelta({std::min(area.x, kMaxPanelWidth), std::min(area.y, kMaxPanelHeight)});
    }
    m_panel = instance->GetComponent<GuidePanel>();
    // Hide switches off only the content child, so IsGuiding answers false until a step is shown.
    if (m_panel) m_panel->Hide();
}

tasks::Task<> GuideManager::LoadTouchPanel() {
    if (m_touchPanel) co_return;
    engine::Ref<GuideManager> self(this);
    engine::Ref<engine::GameObject> instance = co_await LoadUnderGuideLayer(touchPanelPath);
    if (!self || !instance) co_return;
    m_touchPanel = instance->GetComponent<UITouchPanel>();
}

void GuideManager::SetContinue(bool value) {
    HOTFIX_HOOK(Method::SetContinue, void, this, value);
    continueGuide = value;
}

void GuideManager::AddGuideId(int32_t guideId) {
    HOTFIX_HOOK(Method::AddGuideId, void, this, guideId);
    // An id without a row, or a row already listed, leaves the list unchanged, so repeated calls
    // with one id add it once.
    Row row = CSVGuideConfig::Get(guideId);
    if (row && std::find(guides.begin(), guides.end(), row) == guides.end()) guides.push_back(row);
}

// Chooses the step a check group starts from and gives it to the panel without showing it. The
// first listed row whose iCheck matches and whose iNextID is not 0 decides: with iCheck 5 and
// iNextID 12, a call with 5 sets CurGuideId to 12. Otherwise the row from
// GetConfgByGroup(dungeonId, 1) is the start. With neither, CurGuideId and guideStartTime keep
// their values.
void GuideManager::SetGuideInfo(int32_t dungeonId) {
    HOTFIX_HOOK(Method::SetGuideInfo, void, this, dungeonId);
    // continueGuide blocks the choice, so the step already set stays.
    if (continueGuide) return;
    auto reached = std::find_if(guides.begin(), guides.end(),
                                [dungeonId](const Row& row) { return row->iCheck == dungeonId && row->iNextID != 0; });
    if (reached != guides.end()) {
        CurGuideId = (*reached)->iNextID;
    } else if (Row first = CSVGuideConfig::GetConfgByGroup(dungeonId, 1)) {
        CurGuideId = first->iID;
    } else {
        return;
    }
    guideStartTime = game::ServerTimeUtil::Instance().GetLocalTime();
    // CurGuideId and the start time are stored even when no panel is there to take the step.
    if (m_panel) m_panel->SetGuideData(CurGuideId);
}

// Gives the panel a step and shows it at once. CurGuideId and guideStartTime are left alone: they
// describe the start chosen by SetGuideInfo, while GetCurGuideId asks the panel.
void GuideManager::SetGuideId(int32_t guideId) {
    HOTFIX_HOOK(Method::SetGuideId, void, this, guideId);
    if (!m_panel) return;
    m_panel->SetGuideData(guideId);
    ShowGuideUI();
}

void GuideManager::ShowGuideUI() {
    HOTFIX_HOOK(Method::ShowGuideUI, void, this);
    if (!m_panel) return;
    // Both calls are needed: Show switches the content on, while the panel's ShowGuideUI only lays
    // out the step inside it.
    m_panel->Show();
    m_panel->ShowGuideUI();
}

void GuideManager::HideGuide() {
    HOTFIX_HOOK(Method::HideGuide, void, this);
    if (m_panel) m_panel->Hide();
}

void GuideManager::ClearGuide() {
    HOTFIX_HOOK(Method::ClearGuide, void, this);
    if (m_panel) m_panel->ClearGuide();
}

// Judged by the content object's own active flag, which the panel's Show and Hide switch, and not
// by whether a step is set.
bool GuideManager::IsGuiding() {
    HOTFIX_HOOK(Method::IsGuiding, bool, this);
    engine::GameObject* content = m_panel ? m_panel->contentObj() : nullptr;
    return content != nullptr && content->activeSelf();
}

// Without a panel these queries answer false, 0 or an empty list, so scripts can ask before the
// load has ended.
bool GuideManager::GetState() { return m_panel && m_panel->GetState(); }
bool GuideManager::GetChapterState() { return m_panel && m_panel->GetChapterState(); }
int32_t GuideManager::GetCurGuideId() { return m_panel ? m_panel->GetCurGuideId() : 0; }
int32_t GuideManager::GetTriggerType() { return m_panel ? m_panel->GetTriggerType() : 0; }
std::vector<int32_t> GuideManager::GetTriggerParam() {
    return m_panel ? m_panel->GetTriggerParam() : std::vector<int32_t>{};
}
int32_t GuideManager::GetFinishType() { return m_panel ? m_panel->GetFinishType() : 0; }
std::vector<int32_t> GuideManager::GetFinishParam() {
    return m_panel ? m_panel->GetFinishParam() : std::vector<int32_t>{};
}

void GuideManager::TouchPanelShowGuide(bool isShow, float x, float y) {
    HOTFIX_HOOK(Method::TouchPanelShowGuide, void, this, isShow, x, y);
    if (m_touchPanel) m_touchPanel->SetHandEffectShow(isShow, x, y);
}

// Looks a function up only while its cache is empty and returns the cache itself by reference. The
// result is still empty when no table is set, so callers test it before calling; an empty cache is
// looked up again next time.
lua::Function& GuideManager::Fetch(lua::Function& cache, const char* name) {
    if (!cache && guidePanelLua) cache = guidePanelLua.Get<lua::Function>(name);
    return cache;
}

void GuideManager::GetComponentInfo(int32_t guideId, const std::string& componentPath, engine::Vector3& pos,
                                    engine::Vector2& size) {
    HOTFIX_HOOK(Method::GetComponentInfo, void, this, guideId, componentPath);
    // Reset first, so the caller gets default values and not old ones when a Lua function is
    // absent. The two lookups are independent: one may be answered without the other.
    pos = {};
    size = {};
    if (Fetch(getComponentPos, "GetComponentPos")) {
        pos = getComponentPos.Call<engine::Vector3>(guidePanelLua, guideId, componentPath);
    }
    if (Fetch(getComponentSize, "GetComponentSize")) {
        size = getComponentSize.Call<engine::Vector2>(guidePanelLua, guideId, componentPath);
    }
}

void GuideManager::LuaClickArea() {
    HOTFIX_HOOK(Method::LuaClickArea, void, this);
    // The table goes first, as the self argument of a Lua method.
    if (Fetch(onClickArea, "ClickArea")) onClickArea.Call(guidePanelLua);
}

void GuideManager::LuaSetGuideId(int32_t guideId) {
    HOTFIX_HOOK(Method::LuaSetGuideId, void, this, guideId);
    if (Fetch(m_LuaSetGuideId, "CSSetGuideId")) m_LuaSetGuideId.Call(guidePanelLua, guideId);
}

void GuideManager::SendFinish(int32_t guideId) {
    HOTFIX_HOOK(Method::SendFinish, void, this, guideId);
    if (Fetch(sendFinish, "SendFinish")) sendFinish.Call(guidePanelLua, guideId);
}

void GuideManager::FinishGuide() {
    HOTFIX_HOOK(Method::FinishGuide, void, this);
    Fetch(finishGuide, "FinishCurGuide");
}

void GuideManager::Clear() {
    HOTFIX_HOOK(Method::Clear, void, this);
    guides.clear();
}

}  // namespace UI

LUA_BINDING(GuideManager) {
    using UI::GuideManager;
    // Scripts depend on these names, so renaming one breaks them. GetComponentInfo, LuaClickArea,
    // LuaSetGuideId and SendFinish are not bound: they run from C++ into Lua.
    lua::Class<GuideManager, engine::Behaviour>(state, "UI.GuideManager")
        .StaticProperty("Instance", [] { return &GuideManager::Instance(); })
        .Field("guideStartTime", &GuideManager::guideStartTime)
        .Field("CurGuideId", &GuideManager::CurGuideId)
        .Method<&GuideManager::SetLuaTable>("SetLuaTable")
        .Method<&GuideManager::InitGuidePanel>("InitGuidePanel")
        .Method<&GuideManager::InitTouchPanel>("InitTouchPanel")
        .Property("GuidePanel", &GuideManager::Panel)
        .Property("TouchPanel", &GuideManager::TouchPanel)
        .Property("ContinueGuide", &GuideManager::ContinueGuide)
        .Method<&GuideManager::SetContinue>("SetContinue")
        .Method<&GuideManager::AddGuideId>("AddGuideId")
        .Method<&GuideManager::SetGuideInfo>("SetGuideInfo")
        .Method<&GuideManager::SetGuideId>("SetGuideId")
        .Method<&GuideManager::ShowGuideUI>("ShowGuideUI")
        .Method<&GuideManager::HideGuide>("HideGuide")
        .Method<&GuideManager::ClearGuide>("ClearGuide")
        .Method<&GuideManager::IsGuiding>("IsGuiding")
        .Method<&GuideManager::GetState>("GetState")
        .Method<&GuideManager::GetChapterState>("GetChapterState")
        .Method<&GuideManager::GetCurGuideId>("GetCurGuideId")
        .Method<&GuideManager::GetTriggerType>("GetTriggerType")
        .Method<&GuideManager::GetTriggerParam>("GetTriggerParam")
        .Method<&GuideManager::GetFinishType>("GetFinishType")
        .Method<&GuideManager::GetFinishParam>("GetFinishParam")
        .Method<&GuideManager::CheckDataIsNull>("CheckDataIsNull")
        .Method<&GuideManager::TouchPanelShowGuide>("TouchPanelShowGuide")
        .Method<&GuideManager::FinishGuide>("FinishGuide")
        .Method<&GuideManager::SendContinueFight>("SendContinueFight")
        .Method<&GuideManager::CallLuaBtMethodName>("CallLuaBtMethodName");
}
