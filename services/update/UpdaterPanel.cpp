#include "services/update/UpdaterPanel.h"

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "services/update/Updater.h"

namespace game {
namespace {

engine::GameObject* Child(engine::Transform& parent, std::string name, bool active = true) {
    engine::GameObject* child = engine::GameObject::Create(std::move(name));
    child->transform()->SetParent(&parent, false);
    child->SetActive(active);
    return child;
}

// A hidden notice with its text; its buttons are the updater's handlers.
engine::GameObject* Notice(engine::Transform& parent, std::string name, engine::Ref<engine::Text>* text = nullptr) {
    engine::GameObject* notice = Child(parent, std::move(name), false);
    engine::Text* content = Child(*notice->transform(), "Content")->AddComponent<engine::Text>();
    if (text != nullptr) *text = content;
    return notice;
}

}  // namespace

void BuildUpdaterPanel(Updater& updater, engine::Transform& parent) {
    engine::GameObject* root = Child(parent, "UpdaterPanel");
    updater.m_Root = root;
    updater.m_ProgressSlider = Child(*root->transform(), "ProgressSlider")->AddComponent<engine::Slider>();
    updater.m_UpdaterPanelContent = Child(*root->transform(), "ProgressText")->AddComponent<engine::Text>();
    updater.m_ResUpdateNoticeGo = Notice(*root->transform(), "ResUpdateNotice", &updater.m_ResUpdateNoticeContent);
    updater.m_AppUpdateNoticeGo = Notice(*root->transform(), "AppUpdateNotice");
    updater.m_RepairGo = Notice(*root->transform(), "RepairDoneNotice");
    updater.m_UpdateFailedGo = Notice(*root->transform(), "UpdateFailedNotice");
}

}  // namespace game
