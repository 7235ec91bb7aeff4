#pragma once

// The pop-up behind the stop button of a multiplayer battle ("multiplayerBattle/
// UIMultipInstruction"): the level's daily rewards, and a choice between leaving the
// battle (back to the scripts' multiplayer screen) and going on. Opened without pausing.

#include "platform/engine/Ref.h"
#include "platform/engine/template/SerializedFields.h"
#include "platform/engine/ui/Button.h"
#include "ui/battle/UIRewardItem.h"
#include "ui/framework/UIScreenBase.h"

namespace UI {

class UIMultipInstruction final : public game::UIPopupBase, public engine::ISerializedFields {
public:
    static constexpr const char* kTemplateName = "multiplayerBattle/UIMultipInstruction";

    void OnBackClick();
    void OnContinueClick();

    // {"btn_Back", "btn_Continue": button, "trans_RewardLayout": node, "com_RewardItem": the inactive cell}.
    void ReadFields(const engine::FieldReader& fields) override;

protected:
    void OnInit() override;
    void OnShow() override;
    void OnClose() override;
    void OnDispose() override;

private:
    void InitRewardItem();

    engine::Ref<engine::Button> btn_Back;
    engine::Ref<engine::Button> btn_Continue;
    engine::Ref<engine::Transform> trans_RewardLayout;
    engine::Ref<UIRewardItem> com_RewardItem;
};

}  // namespace UI
