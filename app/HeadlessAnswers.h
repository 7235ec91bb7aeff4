#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "core/boot/Init.h"
#include "services/update/Updater.h"

namespace app {

// Answers the boot's questions for a client that nobody watches: it accepts a content
// update when told to (else the client waits at the question) and, when the update
// failed, the application itself is outdated or the game could not start, records
// exit code 1 and quits, since nobody can answer those notices (the next start retries).
class HeadlessAnswers : public engine::Behaviour {
public:
    engine::Ref<game::Updater> updater;
    engine::Ref<game::Init> init;
    bool acceptUpdate = false;

    void Update() override;
};

// 0 unless something ended the run as a failure.
int ExitCode();
void SetExitCode(int code);

}  // namespace app
