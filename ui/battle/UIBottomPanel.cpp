/*
 * Builds the battle panel's lower strip from child nodes found by name, then turns button clicks
 * and the ship-death event into calls on the battle camera, the info panel and the joystick.
 * UIBottomPanel::Init makes the parts first, sets which buttons show and registers the listeners
 * last, so a handler finds the parts in place; Dispose goes the other way and takes the listeners
 * off first. The battle type and level must be set in AirShipBattleMgr before Init, since they are
 * not read again later. UIAirShipInfo and UIPropertySlider are separate wrappers around sliders.
 */
#include "ui/battle/UIBottomPanel.h"

#include <cmath>

#include "battle/core/AirShipBattleMgr.h"
#include "battle/core/IBattleCameraFollow.h"
#include "battle/view/SceneCameraState.h"
#include "config/tables/CSVLevelDataConfig.h"
#include "core/events/GameEventCenter.h"
#include "core/ui/GameTools.h"
#include "platform/engine/math/Mathf.h"
#include "platform/hotfix/PatchRegistry.h"
#include "ui/battle/NodeLookup.h"
#include "ui/battle/UiBattleMethodNumbers.h"

namespace UI {
namespace {

using game::AirShipBattleMgr;
using game::GameEventCenter;
using game::GameEventID;

// The cast gives null when there is no camera controller or the current one does not support
// following, so each caller tests the result before use.
game::IBattleCameraFollow* BattleCamera() {
    return dynamic_cast<game::IBattleCameraFollow*>(AirShipBattleMgr::Instance().GetBattleCameraCtrl());
}

bool IsFreedom() { return AirShipBattleMgr::Instance().BattleType() == game::EBattleType::Freedom; }

// A free battle whose level allows reinforcements.
bool ReinforceOpen() {
    // Tested first, so the level row is looked up only for free battles. A level without a row
    // counts as closed.
    if (!IsFreedom()) return false;
    const auto level = game::CSV::CSVLevelDataConfig::Get(AirShipBattleMgr::Instance().DungeonID());
    return level && level->iReinforce == 1;
}

}  // namespace

// ---- UIInfoPanel

void UIInfoPanel::Init(engine::Transform* node) {
    HOTFIX_HOOK(game::methods::UIInfoPanel::Init, void, this);
    m_PanelTrans = node;
    uIFightDataPanel = std::make_unique<UIFightDataPanel>();
    uIFightDataPanel->Init(node);
    com_MechaIconPart = std::make_unique<UIMechaIconPart>();
    com_MechaIconPart->Init(NodeAt(node, "mechaPart"));
    // Outside free battles the two aid parts are not made and their pointers stay null, which is
    // why the other methods test them before use.
    if (!IsFreedom()) return;
    com_AidShipPart = std::make_unique<UIAidShipPart>();
    com_AidShipPart->Init(NodeAt(node, "aidPart"));
    com_AidInfoPart = std::make_unique<UIAidInfoPart>();
    com_AidInfoPart->Init(NodeAt(node, "aidInfo"));
    // The aid info part exists in every free battle but starts hidden unless the level row has
    // iReinforce at 1.
    com_AidInfoPart->SetActive(ReinforceOpen());
}

void UIInfoPanel::Update() {
    HOTFIX_HOOK(game::methods::UIInfoPanel::Update, void, this);
    if (uIFightDataPanel) uIFightDataPanel->Update();
}

// Only shows the list and does not toggle it, so a second click on the aid button does not close
// it.
void UIInfoPanel::ShowAidPart() {
    HOTFIX_HOOK(game::methods::UIInfoPanel::ShowAidPart, void, this);
    if (com_AidShipPart) com_AidShipPart->SetActive(true);
}

void UIInfoPanel::SetActive(bool active) {
    HOTFIX_HOOK(game::methods::UIInfoPanel::SetActive, void, this, active);
    if (m_PanelTrans) m_PanelTrans->gameObject()->SetActive(active);
}

// Each part is disposed before its pointer is dropped, and the null tests let a second call pass
// without effect. m_PanelTrans is kept, so SetActive still reaches the node afterwards.
void UIInfoPanel::Dispose() {
    HOTFIX_HOOK(game::methods::UIInfoPanel::Dispose, void, this);
    if (uIFightDataPanel) uIFightDataPanel->Dispose();
    uIFightDataPanel.reset();
    if (com_MechaIconPart) com_MechaIconPart->Dispose();
    com_MechaIconPart.reset();
    if (com_AidShipPart) com_AidShipPart->Dispose();
    com_AidShipPart.reset();
    if (com_AidInfoPart) com_AidInfoPart->Dispose();
    com_AidInfoPart.reset();
}

// ---- UIBottomPanel

void UIBottomPanel::Init(engine::Transform* node) {
    HOTFIX_HOOK(game::methods::UIBottomPanel::Init, void, this);
    // InitShow and Register work on the button references that InitCom fills; a reference still
    // null in Register would get no listener.
    InitCom(node);
    InitShow();
    Register();
}

void UIBottomPanel::InitCom(engine::Transform* node) {
    HOTFIX_HOOK(game::methods::UIBottomPanel::InitCom, void, this);
    btn_FollowBtn = ComponentAt<engine::Button>(node, "followBtn");
    btn_DefaultBtn = ComponentAt<engine::Button>(node, "defaultBtn");
    btn_SwitchBtn = ComponentAt<engine::Button>(node, "switchBtn");
    btn_ShowAidBtn = ComponentAt<engine::Button>(node, "showAidBtn");
    trans_AirshipInfo = NodeAt(node, "airshipInfo");
    com_InfoPanel = std::make_unique<UIInfoPanel>();
    com_InfoPanel->Init(NodeAt(node, "infoPanel"));
    AirShipBattleMgr& mgr = AirShipBattleMgr::Instance();
    com_UICameraSizePart = std::make_unique<UICameraSizePart>();
    game::IBattleFieldRender* render = mgr.GetBattleFieldRender();
    com_UICameraSizePart->SetSceneMapID(render != nullptr ? render->SceneMapID() : std::nullopt);
    // A camera controller that is not an ISceneCameraCtrl becomes null here, so the zoom part can
    // be handed no camera at all.
    com_UICameraSizePart->SetCameraCtrl(dynamic_cast<game::ISceneCameraCtrl*>(mgr.GetBattleCameraCtrl()));
    com_UICameraSizePart->Init(NodeAt(node, "camareSizePart"));
    com_Joystick = std::make_unique<UIJoystickPanel>();
    com_Joystick->Init(NodeAt(node, "joystick"));
    com_Joystick->SetActive(false);
}

void UIBottomPanel::InitShow() {
    HOTFIX_HOOK(game::methods::UIBottomPanel::InitShow, void, this);
    const game::EBattleType type = AirShipBattleMgr::Instance().BattleType();
    // Stepping from ship to ship is offered in PVP and free battles only.
    SetShown(btn_SwitchBtn, type == game::EBattleType::PVP || type == game::EBattleType::Freedom);
    SetShown(btn_ShowAidBtn, ReinforceOpen());
}

void UIBottomPanel::Register() {
    HOTFIX_HOOK(game::methods::UIBottomPanel::Register, void, this);
    GameEventCenter::Instance().RegisterEvent(GameEventID::AirShipDead,
                                              ENGINE_DELEGATE(this, &UIBottomPanel::AirShipDead));
    // The three camera handlers are static and go in as plain functions. The aid handler reads
    // com_InfoPanel, so it needs a delegate bound to this panel.
    if (btn_FollowBtn) btn_FollowBtn->onClick().AddListener(&UIBottomPanel::FollowBtnClick);
    if (btn_DefaultBtn) btn_DefaultBtn->onClick().AddListener(&UIBottomPanel::DefaultBtnClick);
    if (btn_SwitchBtn) btn_SwitchBtn->onClick().AddListener(&UIBottomPanel::SwitchBtnClick);
    if (btn_ShowAidBtn) btn_ShowAidBtn->onClick().AddListener(ENGINE_DELEGATE(this, &UIBottomPanel::ShowAidBtnClick));
}

void UIBottomPanel::UnRegister() {
    HOTFIX_HOOK(game::methods::UIBottomPanel::UnRegister, void, this);
    // Names the same object and method as in Register, so the entry made there can be matched; one
    // left behind would point at a panel that is gone.
    GameEventCenter::Instance().UnRegisterEvent(GameEventID::AirShipDead,
                                                ENGINE_DELEGATE(this, &UIBottomPanel::AirShipDead));
    // RemoveAllListeners does not pick out the handlers from Register: a listener added to one of
    // these buttons by other code goes too.
    for (const engine::Ref<engine::Button>& button : {btn_FollowBtn, btn_DefaultBtn, btn_SwitchBtn, btn_ShowAidBtn}) {
        if (button) button->onClick().RemoveAllListeners();
    }
}

void UIBottomPanel::Update() {
    HOTFIX_HOOK(game::methods::UIBottomPanel::Update, void, this);
    if (com_InfoPanel) com_InfoPanel->Update();
    if (com_UICameraSizePart) com_UICameraSizePart->Update();
}

void UIBottomPanel::Dispose() {
    HOTFIX_HOOK(game::methods::UIBottomPanel::Dispose, void, this);
    // Comes first, so a ship death cannot reach the panel while its parts are being torn down.
    UnRegister();
    if (com_InfoPanel) com_InfoPanel->Dispose();
    com_InfoPanel.reset();
    if (com_UICameraSizePart) com_UICameraSizePart->Dispose();
    com_UICameraSizePart.reset();
    if (com_Joystick) com_Joystick->Dispose();
    com_Joystick.reset();
}

void UIBottomPanel::AirShipDead(uint32_t srl, game::EFactionType faction) {
    HOTFIX_HOOK(game::methods::UIBottomPanel::AirShipDead, void, this, srl);
    // Deaths on other sides are dropped before any lookup, and so is a death that arrives when
    // there is no joystick.
    if (faction != game::EFactionType::Defense || !com_Joystick) return;
    const game::BattleData* data = AirShipBattleMgr::Instance().GetBattleData();
    const game::AirShipInfo* main = data != nullptr ? data->SelfMainAirShipInfo : nullptr;
    // Matching by serial keeps the joystick when another defending ship is lost: with the main
    // ship at serial 7, the death of 9 changes nothing and the death of 7 hides it.
    if (main != nullptr && main->Srl == srl) com_Joystick->SetActive(false);
}

void UIBottomPanel::FollowBtnClick() {
    HOTFIX_HOOK(game::methods::UIBottomPanel::FollowBtnClick, void);
    const game::AirShipInfo* own = AirShipBattleMgr::Instance().SelfAirShipInfo();
    // With no own ship the serial falls back to 0, the value DefaultBtnClick passes, so the click
    // then acts as a return to the default view.
    if (game::IBattleCameraFollow* camera = BattleCamera()) camera->SetFollowShipSrl(own != nullptr ? own->Srl : 0);
}

void UIBottomPanel::DefaultBtnClick() {
    HOTFIX_HOOK(game::methods::UIBottomPanel::DefaultBtnClick, void);
    if (game::IBattleCameraFollow* camera = BattleCamera()) camera->SetFollowShipSrl(0);
}

void UIBottomPanel::SwitchBtnClick() {
    HOTFIX_HOOK(game::methods::UIBottomPanel::SwitchBtnClick, void);
    game::IBattleCameraFollow* camera = BattleCamera();
    if (camera == nullptr) return;
    if (AirShipBattleMgr::Instance().FreedomSubType() == game::EFreedomSubType::MultiPlayer) {
        camera->FollowMultiPlayerNextShip();
    } else {
        camera->FollowNextShip();
    }
}

void UIBottomPanel::ShowAidBtnClick() {
    HOTFIX_HOOK(game::methods::UIBottomPanel::ShowAidBtnClick, void, this);
    if (com_InfoPanel) com_InfoPanel->ShowAidPart();
}

// ---- UIAirShipInfo

void UIAirShipInfo::Init(engine::Transform* node) {
    HOTFIX_HOOK(game::methods::UIAirShipInfo::Init, void, this);
    trans_AirshipInfo = node;
    tex_HpNum = ComponentAt<engine::Text>(node, "hpNum");
    sd_HpSlider = ComponentAt<engine::Slider>(node, "hpSlider");
}

// Reads the node's own flag, so it stays true while only a parent is hidden. Without a node it is
// false.
bool UIAirShipInfo::IsActive() const {
    HOTFIX_HOOK(game::methods::UIAirShipInfo::IsActive, bool, const_cast<UIAirShipInfo*>(this));
    return trans_AirshipInfo && trans_AirshipInfo->gameObject()->activeSelf();
}

void UIAirShipInfo::SetActive(bool active) {
    HOTFIX_HOOK(game::methods::UIAirShipInfo::SetActive, void, this, active);
    if (trans_AirshipInfo) trans_AirshipInfo->gameObject()->SetActive(active);
}

void UIAirShipInfo::SetHpNum(float hp) {
    HOTFIX_HOOK(game::methods::UIAirShipInfo::SetHpNum, void, this, hp);
    // Keeps hp as given, fraction included, so CurValue can differ from the number on screen.
    m_CurValue = hp;
    if (sd_HpSlider) sd_HpSlider->SetValue(hp);
    if (tex_HpNum) {
        // Rounded down before formatting: 1234.9 is passed on as 1234, and 0.4 as 0.
        tex_HpNum->SetText(game::GameTools::GameTools::FormatNumber(engine::Mathf::ToInt32Truncate(std::floor(hp))));
    }
}

void UIAirShipInfo::SetHpMax(float max) {
    HOTFIX_HOOK(game::methods::UIAirShipInfo::SetHpMax, void, this, max);
    if (!sd_HpSlider) return;
    sd_HpSlider->SetRange(sd_HpSlider->minValue(), max);
    if (tex_HpNum) {
        // Read from the slider after the range change and not from m_CurValue, so an adjustment
        // the new range makes to the value appears here too. A value of 850.7 gives "850".
        tex_HpNum->SetText(std::to_string(engine::Mathf::ToInt32Truncate(std::floor(sd_HpSlider->value()))));
    }
}

// The node reference is kept, so SetActive and IsActive still work after this, while SetHpNum only
// stores its value.
void UIAirShipInfo::Dispose() {
    HOTFIX_HOOK(game::methods::UIAirShipInfo::Dispose, void, this);
    tex_HpNum = nullptr;
    sd_HpSlider = nullptr;
}

// ---- UIPropertySlider

void UIPropertySlider::Init(engine::Transform* node) {
    HOTFIX_HOOK(game::methods::UIPropertySlider::Init, void, this);
    sd_InternalProperty = ComponentAt<engine::Slider>(node, "internalProperty");
    sd_ExternalProperty = ComponentAt<engine::Slider>(node, "externalProperty");
}

void UIPropertySlider::SetInternalPropertyValue(int32_t value) {
    HOTFIX_HOOK(game::methods::UIPropertySlider::SetInternalPropertyValue, void, this, value);
    if (sd_InternalProperty) sd_InternalProperty->SetValue(static_cast<float>(value));
}

void UIPropertySlider::SetExternalPropertyValue(int32_t value) {
    HOTFIX_HOOK(game::methods::UIPropertySlider::SetExternalPropertyValue, void, this, value);
    if (sd_ExternalProperty) sd_ExternalProperty->SetValue(static_cast<float>(value));
}

// Both sliders get the same maximum, which keeps the overlaid bars on one scale: with a minimum of
// 0 and a maximum of 200, values of 50 and 100 fill a quarter and a half.
void UIPropertySlider::SetPropertyMaxValue(int32_t value) {
    HOTFIX_HOOK(game::methods::UIPropertySlider::SetPropertyMaxValue, void, this, value);
    for (const engine::Ref<engine::Slider>& slider : {sd_ExternalProperty, sd_InternalProperty}) {
        if (slider) slider->SetRange(slider->minValue(), static_cast<float>(value));
    }
}

void UIPropertySlider::Dispose() {
    HOTFIX_HOOK(game::methods::UIPropertySlider::Dispose, void, this);
    sd_InternalProperty = nullptr;
    sd_ExternalProperty = nullptr;
}

}  // namespace UI
