#pragma once

// The tutorial's dialogue: a character model, its name and a line of text, tapped away
// on a full-screen button. Opened as "guide/GuideDialoguePop" with the guide step id and
// the completion callback (`std::function<void()>`), which runs after the pop-up is
// disposed. A character model that arrives after the pop-up closed is destroyed at once.

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/template/SerializedFields.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"
#include "platform/tasks/Cancellation.h"
#include "platform/tasks/Task.h"
#include "ui/framework/UIScreenBase.h"

namespace game::CSV {
class CSVBattleGuideConfig;
}

namespace UI {

class GuideDialoguePop final : public game::UIPopupBase, public engine::ISerializedFields {
public:
    static constexpr const char* kTemplateName = "guide/GuideDialoguePop";

    void SetParam(const game::ScreenParams& data) override;
    void OnMaskClick();

    engine::GameObject* RoleModel() const { return go_RoleGO.get(); }

    void ReadFields(const engine::FieldReader& fields) override;

protected:
    void OnShow() override;
    void OnClose() override;

private:
    tasks::Task<> LoadRole(tasks::CancellationToken token);
    void UnloadRole();

    engine::Ref<engine::Button> btn_MaskBtn;
    engine::Ref<engine::Transform> trans_RoleParent;
    engine::Ref<engine::Text> text_Chat;
    engine::Ref<engine::Text> text_RoleName;
    engine::Ref<engine::GameObject> go_RoleGO;
    int32_t battleGuideId = 0;
    std::shared_ptr<game::CSV::CSVBattleGuideConfig> battleGuideConfig;
    std::function<void()> m_CompleteCall;
    std::unique_ptr<tasks::CancellationTokenSource> m_CancellationTokenSource;
};

}  // namespace UI
