#pragma once

#include <functional>
#include <string>

#include "platform/engine/Ref.h"
#include "platform/engine/template/SerializedFields.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"
#include "platform/tasks/Task.h"
#include "ui/framework/UIScreenBase.h"

namespace UI {

// The common confirm/cancel pop-up. Its texts are language keys; a click on either
// button closes the pop-up first and then calls that button's callback, when given.
// The button handlers are attached while the pop-up is shown.
class UICommonPop : public game::UIPopupBase, public engine::ISerializedFields {
public:
    using Callback = std::function<void()>;

    engine::Ref<engine::Text> txt_title;
    engine::Ref<engine::Text> txt_desc;
    engine::Ref<engine::Text> txt_cancel;
    engine::Ref<engine::Text> txt_confirm;
    engine::Ref<engine::Button> btn_cancel;
    engine::Ref<engine::Button> btn_confirm;
    Callback m_cancelAct;
    Callback m_confirmAct;

    void SetPopInfo(const std::string& desc, const std::string& title, const std::string& txtCancel,
                    const std::string& txtConfirm, Callback cancelAct, Callback confirmAct, bool showCancelBtn);
    // Opens the pop-up of the template at `path` through the window manager, then sets
    // its texts; completes once it shows (at once, logged, when it cannot open).
    static tasks::Task<> Open(std::string path, std::string desc, std::string title, std::string txtCancel,
                              std::string txtConfirm, Callback cancelAct, Callback confirmAct, bool showCancelBtn);

    // The six widgets, each {"object": path} of the pop-up's template.
    void ReadFields(const engine::FieldReader& fields) override;

protected:
    void OnShow() override;
    void OnClose() override;

private:
    void OnClickCancel();
    void OnClickConfirm();
};

}  // namespace UI
