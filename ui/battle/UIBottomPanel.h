#pragma once

// The lower strip of the battle panel: the camera buttons (follow the own main ship, the
// default view, the next ship), the button that opens the aid-ship list, the zoom part,
// the joystick part (hidden as soon as it is made, and again when the own main ship dies)
// and the info panel with the fight statistics, the mecha icons and, in free battles, the
// aid bar. The
// battle panel forwards its frame to it, and it to the info panel and the zoom part.

#include <cstdint>
#include <memory>

#include "battle/core/EFactionType.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Slider.h"
#include "platform/engine/ui/Text.h"
#include "ui/battle/UIAidInfoPart.h"
#include "ui/battle/UIAidShipPart.h"
#include "ui/battle/UICameraSizePart.h"
#include "ui/battle/UIFightDataPanel.h"
#include "ui/battle/UIJoystickPanel.h"
#include "ui/battle/UIMechaIconPart.h"

namespace UI {

class UIInfoPanel {
public:
    UIInfoPanel() = default;
    UIInfoPanel(const UIInfoPanel&) = delete;
    UIInfoPanel& operator=(const UIInfoPanel&) = delete;

    void Init(engine::Transform* node);
    void Update();
    // Shows the aid-ship list when the battle has one (free battles only).
    void ShowAidPart();
    void SetActive(bool active);
    void Dispose();

    engine::Transform* PanelTrans() const { return m_PanelTrans.get(); }
    uint32_t SelectedAirshipSrl() const { return m_SelectedAirshipSrl; }
    void SetSelectedAirshipSrl(uint32_t srl) { m_SelectedAirshipSrl = srl; }
    UIFightDataPanel* FightDataPanel() const { return uIFightDataPanel.get(); }
    UIMechaIconPart* MechaIconPart() const { return com_MechaIconPart.get(); }
    UIAidShipPart* AidShipPart() const { return com_AidShipPart.get(); }
    UIAidInfoPart* AidInfoPart() const { return com_AidInfoPart.get(); }

private:
    engine::Ref<engine::Transform> m_PanelTrans;
    uint32_t m_SelectedAirshipSrl = 0;
    std::unique_ptr<UIFightDataPanel> uIFightDataPanel;
    std::unique_ptr<UIMechaIconPart> com_MechaIconPart;
    std::unique_ptr<UIAidShipPart> com_AidShipPart;
    std::unique_ptr<UIAidInfoPart> com_AidInfoPart;
};

class UIBottomPanel {
public:
    UIBottomPanel() = default;
    UIBottomPanel(const UIBottomPanel&) = delete;
    UIBottomPanel& operator=(const UIBottomPanel&) = delete;

    void Init(engine::Transform* node);
    void Update();
    void Dispose();
    void AirShipDead(uint32_t srl, game::EFactionType faction);

    UIInfoPanel* InfoPanel() const { return com_InfoPanel.get(); }
    UICameraSizePart* CameraSizePart() const { return com_UICameraSizePart.get(); }
    UIJoystickPanel* Joystick() const { return com_Joystick.get(); }

    // The camera buttons' handlers: they act on the running battle's camera, not on a panel.
    static void FollowBtnClick();
    static void DefaultBtnClick();
    static void SwitchBtnClick();

private:
    void InitCom(engine::Transform* node);
    void InitShow();
    void Register();
    void UnRegister();
    void ShowAidBtnClick();

    engine::Ref<engine::Transform> trans_AirshipInfo;
    engine::Ref<engine::Button> btn_FollowBtn;
    engine::Ref<engine::Button> btn_DefaultBtn;
    engine::Ref<engine::Button> btn_SwitchBtn;
    engine::Ref<engine::Button> btn_ShowAidBtn;
    std::unique_ptr<UIInfoPanel> com_InfoPanel;
    std::unique_ptr<UICameraSizePart> com_UICameraSizePart;
    std::unique_ptr<UIJoystickPanel> com_Joystick;
};

// An hp slider with its number ("hpNum", "hpSlider").
class UIAirShipInfo {
public:
    void Init(engine::Transform* node);
    bool IsActive() const;
    void SetActive(bool active);
    // The number in the general short form (GameTools::FormatNumber).
    void SetHpNum(float hp);
    // The slider's maximum; the number becomes the slider's value in plain digits.
    void SetHpMax(float max);
    void Dispose();
    float CurValue() const { return m_CurValue; }

private:
    engine::Ref<engine::Text> tex_HpNum;
    engine::Ref<engine::Slider> sd_HpSlider;
    engine::Ref<engine::Transform> trans_AirshipInfo;
    float m_CurValue = 0.0f;
};

// Two overlaid sliders ("internalProperty", "externalProperty").
class UIPropertySlider {
public:
    void Init(engine::Transform* node);
    void SetInternalPropertyValue(int32_t value);
    void SetExternalPropertyValue(int32_t value);
    void SetPropertyMaxValue(int32_t value);
    void Dispose();

private:
    engine::Ref<engine::Slider> sd_InternalProperty;
    engine::Ref<engine::Slider> sd_ExternalProperty;
};

}  // namespace UI
