#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct ClientOptions {
    std::string dataRoot = ".";
    // The loose content of the Delelop load mode; unset: game::ContentFolder()'s default.
    std::optional<std::string> contentRoot;
    int64_t frames = 0;  // 0: until Application::Quit
    float fps = 60.0f;
    bool realtime = false;
    // Accept the content update without asking (nobody watches a headless client).
    bool acceptUpdate = false;
    // "Method=JSON" each: what the phone SDK's stand-in answers to that method.
    std::vector<std::string> sdkAnswers;
    // Print the usage or the version instead of running.
    bool help = false;
    bool version = false;
};

// Reads the options of kClientUsage. Nothing, with `error` filled, for anything
// else, a malformed number, an answer without "Method=", a content folder that is
// no folder or a data folder that is something else (it may not exist yet).
std::optional<ClientOptions> ParseClientOptions(const std::vector<std::string>& arguments, std::string& error);

// The usage line, then a line per option.
extern const char* const kClientUsage;
// "client <project version> (<source revision>)".
std::string ClientVersionText();

}  // namespace app
