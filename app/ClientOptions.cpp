/*
 * Turns the command line into a ClientOptions, or into one error text that names the first bad
 * argument. ParseClientOptions walks the arguments once: plain switches set a bool through a
 * table, and the other flags consume the argument after them and check it with UsableFolder or
 * ParseNumber. Nothing is printed or created here; help and version are just flags for the caller
 * to act on.
 */
#include "app/ClientOptions.h"

#include <charconv>
#include <filesystem>
#include <system_error>

#include "app/SourceRevision.h"

namespace app {

// The defaults and limits are typed out by hand: 60 and "1 to 1000" have to change together with
// ClientOptions::fps, kLeastFps and kMostFps.
const char* const kClientUsage =
    "usage: client [options]\n"
    "  --data DIR           the data folder: StreamingAssets, Persistent and Resources (default: .)\n"
    "  --content DIR        the loose content of the Delelop load mode: lua/, tables/, assets/\n"
    "                       (default: $GAME_CONTENT_DIR, else the checkout's content/)\n"
    "  --frames N           run N frames, then quit (default 0: until the game quits)\n"
    "  --fps F              frames a second, of virtual time unless --realtime: 1 to 1000 (default 60)\n"
    "  --realtime           pace the frames by the wall clock\n"
    "  --accept-update      answer the content update's question with \"update\"\n"
    "  --sdk-answer M=JSON  what the phone SDK's stand-in answers to method M (repeatable)\n"
    "  --version            print the version and the source revision\n"
    "  -h, --help           print this help";

std::string ClientVersionText() { return std::string("client ") + kProjectVersion + " (" + kSourceRevision + ")"; }

namespace {

template <class Number>
bool ParseNumber(const std::string& text, Number& value) {
    // The whole text has to be the number. "12x" stops at the x and fails, though `value` is
    // already 12 by then; an empty text, a leading space or plus sign, and a number too large for
    // the type fail too.
    const char* end = text.data() + text.size();
    auto [stop, failure] = std::from_chars(text.data(), end, value);
    return failure == std::errc() && stop == end;
}

// The rates a frame loop keeps: below one frame a second a stop or a quit waits a frame
// too long (at 1e-9 no second frame ever came), above a thousand a frame is shorter than
// the waits it holds.
constexpr float kLeastFps = 1.0f;
constexpr float kMostFps = 1000.0f;

// A folder, or nothing yet (the client creates it).
bool UsableFolder(const std::string& path) {
    // The error_code overload reports through its result instead of throwing. A plain file, or a
    // path whose state cannot be read, is neither of the two types below and is refused.
    std::error_code error;
    const auto status = std::filesystem::status(path, error);
    return status.type() == std::filesystem::file_type::not_found ||
           status.type() == std::filesystem::file_type::directory;
}

}  // namespace

std::optional<ClientOptions> ParseClientOptions(const std::vector<std::string>& arguments, std::string& error) {
    ClientOptions options;
    // Each row pairs a flag with the member it sets, so a new switch needs just a row here. --help
    // and -h share one member.
    const struct {
        const char* flag;
        bool ClientOptions::*field;
    } switches[] = {{"--realtime", &ClientOptions::realtime},
                    {"--accept-update", &ClientOptions::acceptUpdate},
                    {"--help", &ClientOptions::help},
                    {"-h", &ClientOptions::help},
                    {"--version", &ClientOptions::version}};
    // A repeated option overwrites the earlier value, except --sdk-answer, which adds to a list.
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& flag = arguments[i];
        bool matched = false;
        for (const auto& entry : switches) {
            if (flag == entry.flag) {
                options.*entry.field = true;
                matched = true;
            }
        }
        if (matched) continue;
        if (flag != "--data" && flag != "--content" && flag != "--frames" && flag != "--fps" &&
            flag != "--sdk-answer") {
            error = "unknown argument: " + flag;
            return std::nullopt;
        }
        // The next argument is taken as the value whatever it looks like: in "--frames --realtime"
        // the value is "--realtime", which then fails as a number.
        if (i + 1 >= arguments.size()) {
            error = flag + " needs a value";
            return std::nullopt;
        }
        const std::string& value = arguments[++i];
        if (flag == "--data") {
            if (!UsableFolder(value)) {
                error = "--data takes a folder, and " + value + " is not one";
                return std::nullopt;
            }
            options.dataRoot = value;
        } else if (flag == "--content") {
            std::error_code failure;
            if (!std::filesystem::is_directory(value, failure)) {
                error = "--content takes a folder, and " + value + " is not one";
                return std::nullopt;
            }
            options.contentRoot = value;
        } else if (flag == "--sdk-answer") {
            // The search for '=' also rules out an empty value before front() is called. "Login="
            // passes: the text after the sign is not checked.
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
        } else if (!ParseNumber(value, options.fps) || !(options.fps >= kLeastFps && options.fps <= kMostFps)) {
            // The range test is written as a negated "inside" so that NaN, which from_chars
            // accepts, is refused: each comparison with NaN is false. A test for "below or above"
            // would let it through.
            error = "--fps takes a rate from 1 to 1000 frames a second, got " + value;
            return std::nullopt;
        }
    }
    return options;
}

}  // namespace app
