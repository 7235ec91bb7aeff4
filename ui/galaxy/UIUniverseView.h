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
#include "platform/engine/ui/Button.h"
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

class UIUniverseView final : public game::UIBattleBase {
public:
    static constexpr const char* kTemplateName = "galaxy/universe_panel";

    UIUniverseView();
    ~UIUniverseView() override;

    bool IsAdaptiveFullScreen() const override { return true; }
    void OnInit() override;
    void OnShow() override;
    void OnUpdate() override;
    void OnClose() override;
    void OnDispose() override;

    void InitCom();
    void InitDropdown();
    void InitUIUniversalOnekeyLocate();
    void Register();
    void UnRegister();
    void TogUnion(bool isOn);
    void TogConstellation(bool isOn);
    void TogGalaxy(bool isOn);
    void ShowmShowLegengManageGroup();
    // The selector has no engine control: its entry index and texts are the panel's.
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
    // The selector's texts as SetColorText writes them: each entry's, then the caption.
    std::vector<std::string> optionTexts;
    std::string captionText;

private:
    std::unique_ptr<UIToggleCommon> m_togUnion, m_togConstellation, m_togGalaxy;
    engine::Ref<engine::Text> m_dropdownCaption;
};

}  // namespace UI
