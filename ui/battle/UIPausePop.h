#pragma once

// The pop-up of the pause button: what the battle would reward, continue (resume) and
// back (give the battle up as a loss). Opened as "airship/pausePop" after the battle was
// paused; each pause makes new reward cells, one per entry of the reward text
// ("item#count;item#count").

#include <cstdint>
#include <string>

#include "platform/engine/Ref.h"
#include "platform/engine/template/SerializedFields.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"
#include "platform/tasks/Task.h"
#include "ui/framework/UIScreenBase.h"

namespace game::CSV {
class CSVRoundConfig;
}

namespace UI {

class UIPausePop final : public game::UIPopupBase, public engine::ISerializedFields {
public:
    static constexpr const char* kTemplateName = "airship/pausePop";

    // The first round of the level, in its order, that is the last one; null when none.
    static std::shared_ptr<game::CSV::CSVRoundConfig> GetMaxRoundConfig();

    void ContinueClickHandler();
    void BackBtnClickHandler();

    void ReadFields(const engine::FieldReader& fields) override;

protected:
    void OnShow() override;
    void OnClose() override;

private:
    void InitRewardItem();
    // The reward text of the battle; empty (logged where a row is missing) when none.
    std::string RewardText();
    static tasks::Task<> MakeCells(engine::Ref<engine::Transform> layout, std::string rewards);

    engine::Ref<engine::Button> btn_Back;
    engine::Ref<engine::Button> btn_Continue;
    engine::Ref<engine::GameObject> go_Line;
    engine::Ref<engine::Transform> trans_RewardLayout;
    engine::Ref<engine::Text> tex_FriendTipText;
};

}  // namespace UI
