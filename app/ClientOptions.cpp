#include "app/ClientOptions.h"

#include <charconv>

namespace app {

const char* const kClientUsage = "usage: client [--data DIR] [--frames N] [--fps F] [--realtime] [--accept-update] [--sdk-answer Method=JSON]...";

namespace {

template <class Number>
bool ParseNumber(const std::string& text, Number& value) {
    const char* end = text.data() + text.size();
    auto [stop, failure] = std::from_chars(text.data(), end, value);
    return failure == std::errc() && stop == end;
}

}  // namespace

std::optional<ClientOptions> ParseClientOptions(const std::vector<std::string>& arguments, std::string& error) {
    ClientOptions options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& flag = arguments[i];
        if (flag == "--realtime") {
            options.realtime = true;
            continue;
        }
        if (flag == "--accept-update") {
            options.acceptUpdate = true;
            continue;
        }
        if (flag != "--data" && flag != "--frames" && flag != "--fps" && flag != "--sdk-answer") {
            error = "unknown argument: " + flag;
            return std::nullopt;
        }
        if (i + 1 >= arguments.size()) {
            error = flag + " needs a value";
            return std::nullopt;
        }
        const std::string& value = arguments[++i];
        if (flag == "--data") {
            options.dataRoot = value;
        } else if (flag == "--sdk-answer") {
            if (value.find('=') == std::string::npos || value.front() == '=') {
                error = "--sdk-answer takes Method=JSON, got " + value;
                return std::nullopt;
            }
            options.sdkAnswers.push_back(value);
        } else if (flag == "--frames") {
            if (!ParseNumber(value, options.frames) || options.frames < 0) {
                error = "--frames takes a count of 0 or more, got " + value;
                return std::nullopt;
            }
        } else if (!ParseNumber(value, options.fps) || !(options.fps > 0.0f)) {
            error = "--fps takes a positive rate, got " + value;
            return std::nullopt;
        }
    }
    return options;
}

}  // namespace app
