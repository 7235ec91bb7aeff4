#include "app/HeadlessAnswers.h"

#include "core/log/Log.h"
#include "platform/engine/Application.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/Button.h"

namespace app {
namespace {

int g_ExitCode = 0;

bool Showing(const engine::Ref<engine::GameObject>& notice) { return notice && notice->activeInHierarchy(); }

void Press(const engine::Ref<engine::GameObject>& notice, const char* button) {
    if (engine::Transform* child = notice->transform()->Find(button)) {
        if (auto* control = child->gameObject()->GetComponent<engine::Button>()) control->Click();
    }
}

void Fail(const char* why) {
    game::Log::err("client", why);
    SetExitCode(1);
    engine::Application::Quit();
}

}  // namespace

int ExitCode() { return g_ExitCode; }
void SetExitCode(int code) { g_ExitCode = code; }

void HeadlessAnswers::Update() {
    if (init && init->StartFailed()) {
        Fail("the game could not start (see the exception above)");
        return;
    }
    if (!updater) return;
    if (Showing(updater->m_ResUpdateNoticeGo)) {
        if (!acceptUpdate) return;
        game::Log::d("client", "accepting the content update");
        Press(updater->m_ResUpdateNoticeGo, "UpdateBtn");
    } else if (Showing(updater->m_UpdateFailedGo)) {
        Fail("the content update failed; the next start tries again");
    } else if (Showing(updater->m_AppUpdateNoticeGo)) {
        Fail("the application is older than the server's; install the new version");
    }
}

}  // namespace app
