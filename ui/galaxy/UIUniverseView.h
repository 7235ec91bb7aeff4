#pragma once

// The universe panel ("galaxy/universe_panel"), laid over the universe map: the legend
// switches of the galaxy, constellation and union names (kept per player), the universe
// selector, the one-key-locate arrow towards the current galaxy, the information widget
// and the way back into the current galaxy. The galaxy scene manager opens it on the
// switch to the universe scene and closes it on the switch away. Also the row of seven
// function buttons whose fourth posts GalaxyBackToMain.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/math/Color32.h"
#include "platform/engine/template/SerializedFields.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Dropdown.h"
#include "platform/engine/ui/Text.h"
#include "ui/framework/UIScreenBase.h"
#include "ui/framework/UIToggleCommon.h"
#include "ui/framework/UIUniversalOnekeyLocate.h"

namespace UI {

class UIUniverseToggleInfoWidget;

class UIGalaxyFuncButtonsItem final : public engine::Behaviour {
public:
    static constexpr engine::Color32 HI_LIGHT{214, 213, 139, 255};
    static constexpr engine::Color32 NORMAL_LIGHT{226, 238, 242, 255};

    void InitButtonGroup();
    void OnSelectFuncClick(std::int32_t i);
    void setFuncSelected(std::int32_t i);

    std::map<std::int32_t, engine::Ref<engine::Button>> dict;
    std::int32_t m_selcet_func = 0;
};

class UIUniverseView final : public game::UIBattleBase, public engine::ISerializedFields {
public:
    static constexpr const char* kTemplateName = "galaxy/universe_panel";
    // The template's buttons of the two handlers it binds itself.
    static constexpr const char* kGalaxyEventButton = "panel/btn_galaxyEventItem";
    static constexpr const char* kResourceButton = "panel/btn_resource";

    UIUniverseView();
    ~UIUniverseView() override;

    bool IsAdaptiveFullScreen() const override { return true; }
    void OnInit() override;
    void OnShow() override;
    void OnUpdate() override;
    void OnClose() override;
    void OnDispose() override;
    // {"btnSelectFuncGroup": {"object": path}}: the function row the template refers to.
    void ReadFields(const engine::FieldReader& fields) override;

    void InitCom();
    void InitDropdown();
    void InitUIUniversalOnekeyLocate();
    void Register();
    void UnRegister();
    void TogUnion(bool isOn);
    void TogConstellation(bool isOn);
    void TogGalaxy(bool isOn);
    void ShowmShowLegengManageGroup();
    // The selector's value-changed listener: the index of the entry chosen.
    void DropdownValueChanged(std::int32_t index);
    void SetColorText();
    void FollowCameraSizeChanged(float size);
    void OnClickExit();
    void SetOnekeyLocateTarget();
    void OnClickOpenGalaxyEventItem();
    void OnClickResource();

    engine::Ref<engine::GameObject> btn_exit;
    engine::Ref<UIGalaxyFuncButtonsItem> btnSelectFuncGroup;
    std::unique_ptr<UIUniverseToggleInfoWidget> mUIUniverseToggleInfoWidget;
    engine::Ref<engine::Transform> mOnekeyLocate;
    engine::Ref<engine::GameObject> mLegengManageGroupGo;
    bool mShowLegengManageGroup = false;
    float InitTime = 0.0f;
    bool m_isRegister = false;
    std::unique_ptr<game::UIUniversalOnekeyLocate> mUIUniversalOnekeyLocate;
    float switchSceneTime = 0.0f;
    float m_clickTime = 2.0f;
    float m_clickInitTime = 2.0f;
    bool m_clickTimeCheck = false;
    bool m_isCanClickBranching = true;
    std::int32_t choiceUniverse = 0;
    std::vector<std::string> options{"第一宇宙"};
    // The caption as SetColorText writes it.
    std::string captionText;

private:
    std::unique_ptr<UIToggleCommon> m_togUnion, m_togConstellation, m_togGalaxy;
    engine::Ref<engine::Dropdown> m_dropdown;
    engine::Ref<engine::Text> m_dropdownCaption;
};

}  // namespace UI
