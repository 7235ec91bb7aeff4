#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "services/update/Updater.h"

namespace app {

// Answers the updater's notices for a client that nobody watches: it accepts a
// content update and, when the update failed or the application itself is outdated,
// records exit code 1 and quits (the next start retries).
class HeadlessAnswers : public engine::Behaviour {
public:
    engine::Ref<game::Updater> updater;

    void Update() override;
};

// 0 unless something ended the run as a failure.
int ExitCode();
void SetExitCode(int code);

}  // namespace app
