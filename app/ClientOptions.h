#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct ClientOptions {
    std::string dataRoot = ".";
    int64_t frames = 0;  // 0: until Application::Quit
    float fps = 60.0f;
    bool realtime = false;
    // Accept the content update without asking (nobody watches a headless client).
    bool acceptUpdate = false;
    // "Method=JSON" each: what the phone SDK's stand-in answers to that method.
    std::vector<std::string> sdkAnswers;
};

// Reads "--data DIR", "--frames N", "--fps F", "--realtime", "--accept-update" and
// "--sdk-answer Method=JSON" (repeatable). Nothing, with `error` filled, for anything
// else, a malformed number or an answer without "Method=".
std::optional<ClientOptions> ParseClientOptions(const std::vector<std::string>& arguments, std::string& error);

extern const char* const kClientUsage;

}  // namespace app
