#pragma once

#include <mutex>
#include <optional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "core/boot/Init.h"
#include "services/update/Updater.h"

namespace app {

// Answers the boot's questions for a client that nobody watches: it accepts a content
// update when told to (else the client waits at the question, saying once how to
// answer it) and, when the update failed, the application itself is outdated or the
// game could not start, records exit code 1 and quits, since nobody can answer those
// notices (the next start retries). The last line of a failed start names its first
// error: the errors that follow it are mostly its consequences.
class HeadlessAnswers : public engine::Behaviour {
public:
    engine::Ref<game::Updater> updater;
    engine::Ref<game::Init> init;
    bool acceptUpdate = false;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    // Whether the update's question is showing and waits for a person's answer.
    bool AwaitsAnAnswer() const { return m_AwaitsAnswer; }

private:
    // Ends the run with exit code 1: `why`, then the first error logged.
    void Fail(const std::string& why);
    // Ends the run with exit code 1 and `line` as its last line.
    void FailSaying(const std::string& line);

    int m_LogToken = 0;
    // The first error or exception logged since Awake, on whichever thread logged it.
    std::mutex m_ErrorMutex;
    std::optional<std::string> m_FirstError;
    bool m_AwaitsAnswer = false;
    bool m_Hinted = false;
};

// Whether the client's headless answers wait for a person (false while there are none).
bool AwaitsAnAnswer();

// 0 unless something ended the run as a failure: the headless answers, or the game
// through Application::Quit(exitCode).
int ExitCode();
void SetExitCode(int code);

}  // namespace app
