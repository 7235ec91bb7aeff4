/*
 * Looks at the start state and the boot's notices once per Update and then presses a button, waits
 * or ends the run. Awake publishes the component through g_Answers, which the frame loop's
 * question reaches, and listens to the log so that a later failure can quote the first error. The
 * failure paths meet in FailSaying, which records the exit code before it asks the application to
 * quit; the process reads it back through ExitCode.
 */
#include "app/HeadlessAnswers.h"

#include "core/log/Log.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/Button.h"
#include "services/update/UpdateFetchReport.h"

namespace app {
namespace {

int g_ExitCode = 0;
engine::Ref<HeadlessAnswers> g_Answers;

bool Showing(const engine::Ref<engine::GameObject>& notice) { return notice && notice->activeInHierarchy(); }

// A missing child or a child without a Button leaves the notice as it is.
void Press(const engine::Ref<engine::GameObject>& notice, const char* button) {
    if (engine::Transform* child = notice->transform()->Find(button)) {
        if (auto* control = child->gameObject()->GetComponent<engine::Button>()) control->Click();
    }
}

// The first line of a message: an exception's stack trace follows it.
std::string FirstLine(const std::string& message) { return message.substr(0, message.find('\n')); }

}  // namespace

// A code recorded here wins over the application's: 1 here and 3 there give 1, while 0 here lets
// the 3 through.
int ExitCode() { return g_ExitCode != 0 ? g_ExitCode : engine::Application::exitCode(); }
void SetExitCode(int code) { g_ExitCode = code; }

bool AwaitsAnAnswer() { return g_Answers && g_Answers->AwaitsAnAnswer(); }

void HeadlessAnswers::Awake() {
    g_Answers = this;
    m_LogToken = engine::Debug::AddLogMessageReceived(
        [this](const std::string& message, const std::string&, engine::LogType type) {
            if (type != engine::LogType::Error && type != engine::LogType::Exception && type != engine::LogType::Assert)
                return;
            std::lock_guard lock(m_ErrorMutex);
            // Later errors leave the first one in place.
            if (!m_FirstError) m_FirstError = FirstLine(message);
        });
}

void HeadlessAnswers::OnDestroy() { engine::Debug::RemoveLogMessageReceived(m_LogToken); }

void HeadlessAnswers::Fail(const std::string& why) {
    std::string cause;
    {
        // The inner block frees the mutex before FailSaying logs an error: the log callback takes
        // the same mutex, which is not recursive.
        std::lock_guard lock(m_ErrorMutex);
        if (m_FirstError) cause = ": the first error was: " + *m_FirstError;
    }
    // Reads, for example, "the game could not start: the first error was: ...", or just the reason
    // when no error was logged.
    FailSaying(why + cause);
}

void HeadlessAnswers::FailSaying(const std::string& line) {
    game::Log::err("client", line);
    SetExitCode(1);
    engine::Application::Quit();
}

void HeadlessAnswers::Update() {
    // Cleared on each pass, so it holds only while the branch below finds the question open and
    // unanswered.
    m_AwaitsAnswer = false;
    // Comes before the updater check, so a failed start is reported even without an updater.
    if (init && init->StartFailed()) {
        Fail("the game could not start");
        return;
    }
    if (!updater) return;
    if (Showing(updater->m_ResUpdateNoticeGo)) {
        if (!acceptUpdate) {
            m_AwaitsAnswer = true;
            if (!m_Hinted) {
                m_Hinted = true;
                game::Log::w("client", "the content update waits for an answer; --accept-update gives it");
            }
            return;
        }
        game::Log::d("client", "accepting the content update");
        Press(updater->m_ResUpdateNoticeGo, "UpdateBtn");
    } else if (Showing(updater->m_UpdateFailedGo)) {
        // The fetch that failed says why (refused, silent, not the file, a bad address);
        // without one the first error logged does.
        if (const auto& fetch = game::UpdateFetchReport::FirstFailure()) {
            FailSaying("the content update failed; the next start tries again: " + *fetch);
        } else {
            Fail("the content update failed; the next start tries again");
        }
    } else if (Showing(updater->m_AppUpdateNoticeGo)) {
        Fail("the application is older than the server's; install the new version");
    }
}

}  // namespace app
