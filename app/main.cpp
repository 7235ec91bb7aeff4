#include <iostream>
#include <string>
#include <vector>

#include "app/Boot.h"
#include "app/ClientEnvironment.h"
#include "app/ClientOptions.h"
#include "app/DataFolderLock.h"
#include "app/FrameDriver.h"
#include "app/HeadlessAnswers.h"
#include "app/StopSignals.h"
#include "platform/engine/DataFolders.h"
#include "platform/sdk/DesktopActivity.h"

int main(int argc, char** argv) {
    std::string error;
    auto options = app::ParseClientOptions(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!options) {
        std::cerr << "client: " << error << "\n" << app::kClientUsage << "\n";
        return 2;
    }
    if (options->help || options->version) {
        std::cout << (options->help ? app::kClientUsage : app::ClientVersionText()) << "\n";
        return 0;
    }
    if (auto failure = app::CheckClientEnvironment()) {
        std::cerr << "client: " << *failure << "\n";
        return 2;
    }
    // A data folder whose own folders cannot be made is refused like one that is a
    // file: the run would keep its preferences and downloads nowhere.
    if (auto failure = engine::MakeDataFolders(options->dataRoot)) {
        std::cerr << "client: --data " << options->dataRoot << " cannot be used: " << *failure << "\n"
                  << app::kClientUsage << "\n";
        return 2;
    }
    // Two clients on one data folder would write the same downloads and preferences.
    std::string lockRefused;
    const auto lock = app::DataFolderLock::Take(options->dataRoot, lockRefused);
    if (!lock) {
        std::cerr << "client: " << lockRefused << "\n";
        return 1;
    }
    app::InstallStopSignals();
    for (const std::string& answer : options->sdkAnswers) sdk::DesktopActivity::Use().AddAnswerFlag(answer);
    app::RunClient(
        *options, [&options] { app::Boot(*options); }, app::ClientGameWork());
    // Stopped by a signal: the exit code a shell gives a process the signal ended.
    if (const int signal = app::StopSignal()) return 128 + signal;
    return app::ExitCode();
}
