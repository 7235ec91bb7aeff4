#pragma once

// The full-screen panel over a battle from its start to its result. It is a shell: on
// its first open it builds its parts on children of its template and disposes them with
// itself; its own control is the play mask, a full-screen button that resumes a paused
// battle. Opened by the battle fields through the template name "airship/airShip" and
// disposed by whoever ends the battle, so each battle gets a new panel with new parts.

#include <memory>

#include "platform/engine/Ref.h"
#include "platform/engine/ui/Button.h"
#include "ui/battle/UIBottomPanel.h"
#include "ui/battle/UIRightPanel.h"
#include "ui/battle/UISelectCardPanel.h"
#include "ui/battle/UITopBasePanel.h"
#include "ui/framework/UIScreenBase.h"

namespace UI {

class UIAirShipView final : public game::UIBattleBase {
public:
    static constexpr const char* kTemplateName = "airship/airShip";

    UIAirShipView() { game::PassEmptyFixedSteps(*this); }

    // Pauses the battle whatever the value, then shows or hides the play mask.
    void SetPlayMaskActive(bool isActive);

    UITopBasePanel* TopPanel() const { return com_TopPanel.get(); }
    UIRightPanel* RightPanel() const { return com_RightPanel.get(); }
    UIBottomPanel* BottomPanel() const { return com_BottomPanel.get(); }
    UISelectCardPanel* SelectCardPanel() const { return com_SelectCardPanel.get(); }

protected:
    void OnInit() override;
    void OnShow() override;
    void OnUpdate() override;
    void OnClose() override;
    void OnDispose() override;

private:
    void PlayMaskBtnClick();

    std::unique_ptr<UITopBasePanel> com_TopPanel;
    std::unique_ptr<UIRightPanel> com_RightPanel;
    std::unique_ptr<UIBottomPanel> com_BottomPanel;
    std::unique_ptr<UISelectCardPanel> com_SelectCardPanel;
    engine::Ref<engine::Button> btn_PlayMaks;
};

}  // namespace UI
