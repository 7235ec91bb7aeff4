/*
 * Drives the universe panel through its life: OnInit finds the template's nodes and wires their
 * listeners, OnShow subscribes to game events and aims the locate arrow, OnClose unsubscribes, and
 * OnDispose also withdraws the locator. Legend switches go through StoreLegend, which saves the
 * state and then posts it as an event. The selector's choice sits in choiceUniverse, which
 * SetColorText renders and OnClickResource hands to Lua. The function row is a separate component
 * that reaches the panel through the GalaxyBackToMain event, so it needs no pointer to it.
 * Template parts are optional, so a missing node leaves a null member that later code tests.
 */
#include "ui/galaxy/UIUniverseView.h"

#include <fmt/format.h>

#include "battle/core/BattlePlayerPrefs.h"
#include "core/events/GameEventCenter.h"
#include "core/log/Log.h"
#include "core/lua/CSCalLuaEventCenter.h"
#include "core/lua/LuaScriptManager.h"
#include "core/ui/GameTools.h"
#include "galaxy/objects/GalaxyPlayerManager.h"
#include "galaxy/world/UniverseMapNodes.h"
#include "platform/engine/ComponentFactory.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Time.h"
#include "platform/hotfix/PatchRegistry.h"
#include "ui/battle/LangText.h"
#include "ui/battle/NodeLookup.h"
#include "ui/galaxy/GalaxyCells.h"
#include "ui/framework/IUniversalLocator.h"
#include "ui/framework/UIScreenTable.h"
#include "ui/galaxy/GalaxyHudServices.h"
#include "ui/galaxy/UIGalaxyBuildingResourceView.h"
#include "ui/galaxy/UIUniverseToggleInfoWidget.h"
#include "ui/galaxy/UniverseScreensMethodNumbers.h"
#include "ui/galaxy/UniverseScreensServices.h"

namespace UI {
namespace {

using Method = game::methods::UIUniverseView;
using FuncMethod = game::methods::UIGalaxyFuncButtonsItem;

// The lambda is called on the spot to initialise the constant, so registration happens during
// static initialisation and needs no caller. The two components are registered under their class
// names, while the screen table is keyed by the template name.
const bool kRegistered = [] {
    engine::ComponentFactory::Register<UIGalaxyFuncButtonsItem>("UIGalaxyFuncButtonsItem");
    engine::ComponentFactory::Register<UIUniverseView>("UIUniverseView");
    game::UIScreenTable::Register<UIUniverseView>(UIUniverseView::kTemplateName);
    return true;
}();

// The locate arrow's way to the current room: the galaxy mode's UniversalLocate.
class RoomLocator final : public game::IUniversalLocator {
public:
    // The locator holds no state and forwards straight to the world service, so it depends on no
    // panel instance.
    void UniversalLocate() override {
        HOTFIX_HOOK(game::methods::UniverseRoomLocator::UniversalLocate, void, this);
        game::UniverseScreensServices::World().UniversalLocate();
    }
};
// Static storage keeps the installed pointer valid whatever happens to a panel, and gives
// OnDispose a fixed address to compare against.
RoomLocator s_Locator;

// A legend switch reads 1 (shown) when its key is absent.
bool LegendOn(const std::string& key) { return engine::PlayerPrefs::GetInt(key, 1) == 1; }

// The preference is written before the event is posted, so a listener that reads the key back
// through LegendOn finds the new state and not the previous one.
void StoreLegend(const std::string& key, bool isOn, game::GameEventID eventId) {
    engine::PlayerPrefs::SetInt(key, isOn ? 1 : 0);
    game::GameEventCenter::Instance().Post(eventId, isOn);
}

}  // namespace

// Fills dict with the buttons that exist under btn_0 to btn_6. A missing one is skipped and gets
// no entry, so keys can have gaps and dict must not be treated as a dense list. Listeners are
// added without removing earlier ones, so this belongs to one-time setup.
void UIGalaxyFuncButtonsItem::InitButtonGroup() {
    HOTFIX_HOOK(FuncMethod::InitButtonGroup, void, this);
    for (std::int32_t i = 0; i <= 6; ++i) {
        const std::string path = "btnGroup/btn_" + std::to_string(i);
        auto button = ComponentAt<engine::Button>(transform(), path.c_str());
        if (!button) continue;
        // The index is captured by value, so each button reports its own number after the loop
        // variable has moved on.
        button->onClick().AddListener([this, i] { OnSelectFuncClick(i); });
        dict[i] = button;
    }
}

// Only index 3 has an effect. Its event reaches OnClickExit while the panel is registered. The
// highlight is left alone, since only setFuncSelected changes it.
void UIGalaxyFuncButtonsItem::OnSelectFuncClick(std::int32_t i) {
    HOTFIX_HOOK(FuncMethod::OnSelectFuncClick, void, this, i);
    if (i == 3) game::GameEventCenter::Instance().Post(game::GameEventID::GalaxyBackToMain);
}

// Repaints the whole row on each call, so the previous selection needs no separate reset. With i =
// 2, the image and label of button 2 get HI_LIGHT and the others NORMAL_LIGHT. An index without a
// button is still stored and leaves the row without a highlight.
void UIGalaxyFuncButtonsItem::setFuncSelected(std::int32_t i) {
    HOTFIX_HOOK(FuncMethod::setFuncSelected, void, this, i);
    m_selcet_func = i;
    for (auto& [index, button] : dict) {
        if (!button) continue;
        const engine::Color32 color = index == i ? engine::Color32(HI_LIGHT) : engine::Color32(NORMAL_LIGHT);
        if (auto* image = button->GetComponent<engine::Image>()) image->SetColor(color);
        if (auto label = ComponentAt<engine::Text>(button->transform(), "txt_btn")) label->SetColor(color);
    }
}

// Constructor and destructor are defined here because the header only forward-declares
// UIUniverseToggleInfoWidget, and destroying a unique_ptr to it needs the complete type that this
// file includes.
UIUniverseView::UIUniverseView() = default;
UIUniverseView::~UIUniverseView() = default;

// InitCom must come first, because InitUIUniversalOnekeyLocate builds on the mOnekeyLocate node it
// finds.
void UIUniverseView::OnInit() {
    HOTFIX_HOOK(Method::OnInit, void, this);
    InitCom();
    InitDropdown();
    InitUIUniversalOnekeyLocate();
    // The universe map's galaxies open the information pop; the arrow reaches the room.
    game::GalaxyPoint::InstallGalaxyInfoPop([](const std::string&, std::int32_t galaxyId) {
        // The id travels in a std::any as std::int32_t, and any_cast demands that exact type, so
        // changing it here means changing the reader as well. The callback captures nothing and so
        // does not depend on this panel's lifetime.
        game::UIScreenTable::Open(UIGalaxyBuildingResourceView::kTemplateName, game::ScreenParams{std::any(galaxyId)});
    });
    game::IUniversalLocator::Install(&s_Locator);
}

void UIUniverseView::InitCom() {
    HOTFIX_HOOK(Method::InitCom, void, this);
    engine::Transform* root = transform();
    btn_exit = ObjectAt(root, "panel/btn_exit");
    mOnekeyLocate = engine::Ref<engine::Transform>(NodeAt(root, "panel/OnekeyLocate"));
    if (engine::Transform* info = NodeAt(root, "panel/Middle/ToggleInfo"))
        mUIUniverseToggleInfoWidget = std::make_unique<UIUniverseToggleInfoWidget>(info);
    mLegengManageGroupGo = ObjectAt(root, "panel/Middle/LegengManageGroup");
    engine::Transform* legend = mLegengManageGroupGo ? mLegengManageGroupGo->transform() : nullptr;
    // Builds one legend switch and aligns it with its stored preference. If the template has it on
    // and the key holds 0, SetIsOn(false) runs the handler, which stores 0 again and posts the
    // matching event with false. If both agree, nothing is posted. A missing toggle still yields a
    // wrapper, but its state is not touched.
    auto wrap = [legend](const char* path, std::function<void(bool)> handler, const std::string& key) {
        auto toggle = ComponentAt<engine::Toggle>(legend, path);
        auto common = std::make_unique<UIToggleCommon>(toggle.get(), std::move(handler));
        // The handler runs only when the stored state differs from the template's.
        if (toggle && toggle->isOn() != LegendOn(key)) common->SetIsOn(LegendOn(key));
        return common;
    };
    m_togUnion = wrap(
        "TogUnion", [this](bool on) { TogUnion(on); }, game::BattlePlayerPrefs::UniversalUnionPlayerPrefsKey);
    m_togConstellation = wrap(
        "TogConstellation", [this](bool on) { TogConstellation(on); },
        game::BattlePlayerPrefs::UniversalConstellationPlayerPrefsKey);
    m_togGalaxy = wrap(
        "TogGalaxy", [this](bool on) { TogGalaxy(on); }, game::BattlePlayerPrefs::UniversalGalaxyPlayerPrefsKey);
    // Each of these buttons is optional: when the template lacks one, only its handler goes
    // unbound.
    if (auto button = ComponentAt<engine::Button>(root, "panel/Middle/BtnLegengManage"))
        button->onClick().AddListener(ENGINE_DELEGATE(this, &UIUniverseView::ShowmShowLegengManageGroup));
    if (auto button = ComponentAt<engine::Button>(root, kGalaxyEventButton))
        button->onClick().AddListener(ENGINE_DELEGATE(this, &UIUniverseView::OnClickOpenGalaxyEventItem));
    if (auto button = ComponentAt<engine::Button>(root, kResourceButton))
        button->onClick().AddListener(ENGINE_DELEGATE(this, &UIUniverseView::OnClickResource));
    // The row comes from ReadFields, so that has to run before OnInit. Otherwise the pointer is
    // still null here and the buttons get no listeners.
    if (btnSelectFuncGroup) btnSelectFuncGroup->InitButtonGroup();
}

void UIUniverseView::ReadFields(const engine::FieldReader& fields) {
    HOTFIX_HOOK(Method::ReadFields, void, this, &fields);
    // Without the field the reference keeps its present value, null by default, and the panel
    // works without a function row.
    if (fields.Has("btnSelectFuncGroup"))
        btnSelectFuncGroup = fields.ComponentField<UIGalaxyFuncButtonsItem>("btnSelectFuncGroup");
}

// Both references are taken before SetColorText, which writes to them. Without a selector the
// choice stays 0 and the caption is still produced.
void UIUniverseView::InitDropdown() {
    HOTFIX_HOOK(Method::InitDropdown, void, this);
    m_dropdownCaption = ComponentAt<engine::Text>(transform(), "panel/top2/Dropdown/Label");
    m_dropdown = ComponentAt<engine::Dropdown>(transform(), "panel/top2/Dropdown");
    choiceUniverse = 0;
    if (m_dropdown) {
        m_dropdown->ClearOptions();
        m_dropdown->AddOptions(options);
        // The value is set silently and the listener added afterwards, so setup does not pass
        // through DropdownValueChanged.
        m_dropdown->SetValueWithoutNotify(0);
        m_dropdown->onValueChanged().AddListener(ENGINE_DELEGATE(this, &UIUniverseView::DropdownValueChanged));
        choiceUniverse = m_dropdown->value();
    } else {
        game::Log::w("宇宙面板: 缺少宇宙选择器 panel/top2/Dropdown");
    }
    SetColorText();
}

void UIUniverseView::InitUIUniversalOnekeyLocate() {
    HOTFIX_HOOK(Method::InitUIUniversalOnekeyLocate, void, this);
    if (mOnekeyLocate) mUIUniversalOnekeyLocate = std::make_unique<game::UIUniversalOnekeyLocate>(mOnekeyLocate.get());
}

void UIUniverseView::OnShow() {
    HOTFIX_HOOK(Method::OnShow, void, this);
    // The flag and the node are reset together, so each showing starts with the legend group
    // closed and the next button press opens it.
    mShowLegengManageGroup = false;
    SetShown(mLegengManageGroupGo, false);
    game::IGalaxyHudWorld& world = game::GalaxyHudServices::World();
    if (world.CheckDeviceLandscape()) game::GameTools::GameTools::SetBlackMaskEnable(false);
    // Subscribing comes before the first SetOnekeyLocateTarget. That call serves a galaxy node
    // that already exists, and GalaxySunGensCompleted repeats it for one that appears later.
    // Register also reaches the information widget, so the widget is registered before its own
    // OnShow.
    Register();
    game::Gameplay::CSCalLuaEventCenter& lua = game::Gameplay::CSCalLuaEventCenter::Instance();
    lua.CallSetAirShipType();
    lua.CallHideGalaxyBattlePanel(0);
    SetOnekeyLocateTarget();
    if (mUIUniverseToggleInfoWidget) mUIUniverseToggleInfoWidget->OnShow();
    // Passing the remembered index back in repaints the row without changing the selection.
    if (btnSelectFuncGroup) btnSelectFuncGroup->setFuncSelected(btnSelectFuncGroup->m_selcet_func);
}

void UIUniverseView::OnUpdate() {
    HOTFIX_HOOK(Method::OnUpdate, void, this);
    if (m_clickTimeCheck) {
        m_clickTime -= engine::Time::deltaTime();
        if (m_clickTime <= 0.0f) {
            m_clickTimeCheck = false;
            m_isCanClickBranching = true;
            m_clickTime = m_clickInitTime;
        }
    }
    if (mUIUniversalOnekeyLocate) mUIUniversalOnekeyLocate->OnUpdate();
}

void UIUniverseView::OnClose() {
    HOTFIX_HOOK(Method::OnClose, void, this);
    if (!game::GalaxyHudServices::World().CheckDeviceLandscape()) game::GameTools::GameTools::SetBlackMaskEnable(true);
    UnRegister();
    m_clickTimeCheck = false;
    m_isCanClickBranching = true;
    m_clickTime = m_clickInitTime;
    game::Gameplay::CSCalLuaEventCenter::Instance().CallCloseGalaxyWorldChatMiniPanel(0);
    if (mUIUniverseToggleInfoWidget) mUIUniverseToggleInfoWidget->OnClose();
}

// May follow OnClose, so UnRegister can run a second time; its flag keeps the event removal from
// repeating. The widget is disposed first and then still receives UnRegister.
void UIUniverseView::OnDispose() {
    HOTFIX_HOOK(Method::OnDispose, void, this);
    if (mUIUniverseToggleInfoWidget) mUIUniverseToggleInfoWidget->OnDispose();
    UnRegister();
    // The locator is withdrawn only if it is still the installed one, so another mode's locator is
    // not wiped out by a late disposal.
    if (game::IUniversalLocator::Current() == &s_Locator) game::IUniversalLocator::Install(nullptr);
}

// The flag makes a repeated call harmless: a second OnShow without an OnClose adds no duplicate
// listeners and does not register the widget again. Every event added here needs its counterpart
// in UnRegister.
void UIUniverseView::Register() {
    HOTFIX_HOOK(Method::Register, void, this);
    if (m_isRegister) return;
    m_isRegister = true;
    game::GameEventCenter& events = game::GameEventCenter::Instance();
    events.RegisterEvent(game::GameEventID::FollowCameraSizeChanged,
                         ENGINE_DELEGATE(this, &UIUniverseView::FollowCameraSizeChanged));
    events.RegisterEvent(game::GameEventID::GalaxyBackToMain, ENGINE_DELEGATE(this, &UIUniverseView::OnClickExit));
    events.RegisterEvent(game::GameEventID::GalaxySunGensCompleted,
                         ENGINE_DELEGATE(this, &UIUniverseView::SetOnekeyLocateTarget));
    if (mUIUniverseToggleInfoWidget) mUIUniverseToggleInfoWidget->Register();
}

void UIUniverseView::UnRegister() {
    HOTFIX_HOOK(Method::UnRegister, void, this);
    if (m_isRegister) {
        m_isRegister = false;
        game::GameEventCenter& events = game::GameEventCenter::Instance();
        events.UnRegisterEvent(game::GameEventID::FollowCameraSizeChanged,
                               ENGINE_DELEGATE(this, &UIUniverseView::FollowCameraSizeChanged));
        events.UnRegisterEvent(game::GameEventID::GalaxyBackToMain,
                               ENGINE_DELEGATE(this, &UIUniverseView::OnClickExit));
        events.UnRegisterEvent(game::GameEventID::GalaxySunGensCompleted,
                               ENGINE_DELEGATE(this, &UIUniverseView::SetOnekeyLocateTarget));
    }
    // This call sits outside the flag check, so the widget's UnRegister runs every time, even when
    // the panel itself was not registered, and has to accept that.
    if (mUIUniverseToggleInfoWidget) mUIUniverseToggleInfoWidget->UnRegister();
}

void UIUniverseView::TogUnion(bool isOn) {
    HOTFIX_HOOK(Method::TogUnion, void, this, isOn);
    StoreLegend(game::BattlePlayerPrefs::UniversalUnionPlayerPrefsKey, isOn, game::GameEventID::SetUnionNameActive);
}

void UIUniverseView::TogConstellation(bool isOn) {
    HOTFIX_HOOK(Method::TogConstellation, void, this, isOn);
    StoreLegend(game::BattlePlayerPrefs::UniversalConstellationPlayerPrefsKey, isOn,
                game::GameEventID::SetConstellationNameActive);
}

void UIUniverseView::TogGalaxy(bool isOn) {
    HOTFIX_HOOK(Method::TogGalaxy, void, this, isOn);
    StoreLegend(game::BattlePlayerPrefs::UniversalGalaxyPlayerPrefsKey, isOn, game::GameEventID::SetGalaxyNameActive);
}

void UIUniverseView::ShowmShowLegengManageGroup() {
    HOTFIX_HOOK(Method::ShowmShowLegengManageGroup, void, this);
    mShowLegengManageGroup = !mShowLegengManageGroup;
    SetShown(mLegengManageGroupGo, mShowLegengManageGroup);
}

// Rejects an index outside options and keeps the earlier choice. With the single default entry, 0
// is accepted while 1 and -1 are logged. This check keeps the unchecked caption lookup in
// SetColorText within range.
void UIUniverseView::DropdownValueChanged(std::int32_t index) {
    HOTFIX_HOOK(Method::DropdownValueChanged, void, this, index);
    if (index < 0 || static_cast<std::size_t>(index) >= options.size()) {
        game::Log::err(fmt::format("宇宙面板: 没有第 {0} 个宇宙", index));
        return;
    }
    choiceUniverse = index;
    SetColorText();
}

// Rebuilds each entry from the plain strings in options, so colour tags do not pile up over
// repeated calls. With two options and choice 1, entry 0 gets #636966 and entry 1 gets #030A11,
// while the caption shows option 1 in #E2EFF3. Requires choiceUniverse to be a valid index into
// options.
void UIUniverseView::SetColorText() {
    HOTFIX_HOOK(Method::SetColorText, void, this);
    if (m_dropdown) {
        std::vector<engine::Dropdown::OptionData>& entries = m_dropdown->options();
        for (std::size_t i = 0; i < entries.size() && i < options.size(); ++i)
            entries[i].text = static_cast<std::int32_t>(i) == choiceUniverse
                                  ? fmt::format("<color=#030A11>{0}</color>", options[i])
                                  : fmt::format("<color=#636966>{0}</color>", options[i]);
    }
    captionText = fmt::format("<color=#E2EFF3>{0}</color>", options[static_cast<std::size_t>(choiceUniverse)]);
    if (m_dropdownCaption) m_dropdownCaption->SetText(captionText);
}

// Lets through at most one size per second and drops the rest without queuing them. After a size
// accepted at 10.0, one at 10.6 is ignored and one at 11.0 is applied. A dropped call does not
// move switchSceneTime, so a steady stream cannot postpone the next update.
void UIUniverseView::FollowCameraSizeChanged(float size) {
    HOTFIX_HOOK(Method::FollowCameraSizeChanged, void, this, size);
    const float now = engine::Time::time();
    if (now - switchSceneTime < 1.0f) return;
    game::UniverseScreensServices::World().SetUniverseCameraSize(size);
    switchSceneTime = now;
}

void UIUniverseView::OnClickExit() {
    HOTFIX_HOOK(Method::OnClickExit, void, this);
    if (engine::Time::time() - InitTime < 1.0f) return;
    game::UniverseScreensServices::World().ReqEnterRoomFromUniversal();
}

void UIUniverseView::SetOnekeyLocateTarget() {
    HOTFIX_HOOK(Method::SetOnekeyLocateTarget, void, this);
    engine::GameObject* node = game::UniverseScreensServices::World().CurrentGalaxyNode();
    // With no current node the arrow keeps its previous target instead of being cleared.
    if (node != nullptr && mUIUniversalOnekeyLocate) mUIUniversalOnekeyLocate->SetGuid(node);
}

// The lifesaving check comes first, so the toast appears even when there is no task. Otherwise a
// CurrTaskId of -1 makes the click do nothing.
void UIUniverseView::OnClickOpenGalaxyEventItem() {
    HOTFIX_HOOK(Method::OnClickOpenGalaxyEventItem, void, this);
    if (game::GalaxyPlayerManager::Instance().IsLifesavingShip) {
        game::LuaScriptManager::Instance().Toast(Lang(std::string("Lifesaving_Mode_Limitation")));
        return;
    }
    game::IGalaxyHudWorld& world = game::GalaxyHudServices::World();
    if (world.CurrTaskId() != -1) world.SendTaskBattle();
}

// Passes the zero-based selector index, so the first entry is sent as 0.
void UIUniverseView::OnClickResource() {
    HOTFIX_HOOK(Method::OnClickResource, void, this);
    game::Gameplay::CSCalLuaEventCenter::Instance().CallShowUniverseResource(choiceUniverse);
}

}  // namespace UI
