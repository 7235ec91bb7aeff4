/*
 * Builds the updater's panel as a tree of engine objects and stores references to its parts in the
 * updater. One helper creates a named child, and a second uses it to assemble a notice from a text
 * and a list of buttons. Clicks go straight to the updater's member functions, so the panel keeps
 * no state of its own.
 */
#include "services/update/UpdaterPanel.h"

#include <initializer_list>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/Button.h"
#include "services/update/Updater.h"

namespace game {
namespace {

engine::GameObject* Child(engine::Transform& parent, std::string name, bool active = true) {
    engine::GameObject* child = engine::GameObject::Create(std::move(name));
    child->transform()->SetParent(&parent, false);
    child->SetActive(active);
    return child;
}

// One button of a notice. The member pointer and handlerName must name the same method, since both
// are passed to BindDelegate.
struct ButtonPlan {
    const char* name;
    void (Updater::*handler)();
    const char* handlerName;
};

// A hidden notice with its text and its buttons, each bound to an updater handler.
engine::GameObject* Notice(engine::Transform& parent, std::string name, Updater& updater,
                           std::initializer_list<ButtonPlan> buttons, engine::Ref<engine::Text>* text = nullptr) {
    // Only the notice itself is inactive. Its text and buttons are created active, so activating
    // this one object is enough to show them.
    engine::GameObject* notice = Child(parent, std::move(name), false);
    engine::Text* content = Child(*notice->transform(), "Content")->AddComponent<engine::Text>();
    // The text reference is handed back only on request; a notice built without it has a text the
    // updater holds no reference to.
    if (text != nullptr) *text = content;
    for (const ButtonPlan& plan : buttons) {
        auto* button = Child(*notice->transform(), plan.name)->AddComponent<engine::Button>();
        button->onClick().AddListener(engine::BindDelegate(&updater, plan.handler, plan.handlerName));
    }
    return notice;
}

}  // namespace

void BuildUpdaterPanel(Updater& updater, engine::Transform& parent) {
    engine::GameObject* root = Child(parent, "UpdaterPanel");
    updater.m_Root = root;
    updater.m_ProgressSlider = Child(*root->transform(), "ProgressSlider")->AddComponent<engine::Slider>();
    updater.m_UpdaterPanelContent = Child(*root->transform(), "ProgressText")->AddComponent<engine::Text>();
    engine::Transform& panel = *root->transform();
    // The one notice that passes a text reference, because its message has a placeholder to be
    // filled in at run time.
    updater.m_ResUpdateNoticeGo = Notice(panel, "ResUpdateNotice", updater,
                                         {{"UpdateBtn", &Updater::OnClickUpdateBtn, "&Updater::OnClickUpdateBtn"},
                                          {"CancelBtn", &Updater::OnClickCancelBtn, "&Updater::OnClickCancelBtn"}},
                                         &updater.m_ResUpdateNoticeContent);
    updater.m_AppUpdateNoticeGo =
        Notice(panel, "AppUpdateNotice", updater,
               {{"GoStoreBtn", &Updater::OnClickGoStoreBtn, "&Updater::OnClickGoStoreBtn"},
                {"CancelBtn", &Updater::OnClickCancelAppUpdateBtn, "&Updater::OnClickCancelAppUpdateBtn"}});
    updater.m_RepairGo =
        Notice(panel, "RepairDoneNotice", updater,
               {{"ConfirmBtn", &Updater::OnClickRepairSuccessConfirmBtn, "&Updater::OnClickRepairSuccessConfirmBtn"}});
    // Its cancel button shares OnClickCancelBtn with the content-update notice, so a change to
    // that handler affects both notices.
    updater.m_UpdateFailedGo = Notice(panel, "UpdateFailedNotice", updater,
                                      {{"RetryBtn", &Updater::OnClickRetryBtn, "&Updater::OnClickRetryBtn"},
                                       {"CancelBtn", &Updater::OnClickCancelBtn, "&Updater::OnClickCancelBtn"}});
}

}  // namespace game
