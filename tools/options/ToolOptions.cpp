/*
 * Builds a tool's command line from chained declarations and reads argv against it. Every
 * declaration becomes an entry in one list that drives both the parse and the help text, so
 * declaration order decides which positional takes which argument and how the usage is laid out.
 * Values reach the tool through readers, closures that hold a reference to the caller's variable,
 * so those variables must still exist when Read runs. All declarations come before Read; an empty
 * result from it means the tool goes on, normally inside RunTool.
 */
#include "tools/options/ToolOptions.h"

#include <cstdio>
#include <algorithm>
#include <exception>
#include <system_error>
#include <utility>

#include <fmt/format.h>

#include "app/SourceRevision.h"
#include "core/util/NumberParse.h"

namespace tools {

ToolOptions::ToolOptions(std::string tool, std::string summary)
    : m_Tool(std::move(tool)), m_Summary(std::move(summary)) {}

ToolOptions& ToolOptions::Value(std::string flag, std::string placeholder, std::string help, Reader read,
                                bool required) {
    // The entry's target stays null here, which is how Read tells an option that takes a value
    // from a switch.
    m_Entries.push_back({std::move(flag), std::move(placeholder), std::move(help), std::move(read), required});
    return *this;
}

ToolOptions& ToolOptions::Switch(std::string flag, std::string help, bool& target) {
    // The reader is left empty, and calling an empty std::function throws, so Read has to test
    // target before it would use the reader.
    m_Entries.push_back({std::move(flag), "", std::move(help), {}, false, &target});
    return *this;
}

ToolOptions& ToolOptions::Positional(std::string placeholder, std::string help, Reader read) {
    // The empty flag is what marks an entry as positional for Read, Find and Usage.
    m_Entries.push_back({"", std::move(placeholder), std::move(help), std::move(read), true});
    return *this;
}

const ToolOptions::Entry* ToolOptions::Find(const std::string& flag) const {
    for (const Entry& entry : m_Entries) {
        // Without the test for an empty flag, an empty argument ("") would match a positional
        // entry. If a flag is declared twice, the first entry wins.
        if (!entry.flag.empty() && entry.flag == flag) return &entry;
    }
    return nullptr;
}

std::optional<int> ToolOptions::Read(int argc, char** argv) {
    // Skips the program name in argv[0], so argc must be at least 1.
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    // --help and --version win over anything else on the line, as in the client.
    for (const std::string& argument : arguments) {
        // The scan looks at every argument, including one that stands where an option's value
        // would: `--data-root --help` prints the help.
        if (argument == "--help" || argument == "-h") {
            std::printf("%s\n", Usage().c_str());
            return 0;
        }
    }
    // A second pass, not a second test in the loop above, so that --help wins even when --version
    // comes before it.
    for (const std::string& argument : arguments) {
        if (argument == "--version") {
            std::printf("%s\n", VersionText().c_str());
            return 0;
        }
    }
    // Holds addresses of elements of m_Entries, which stay valid because nothing is added to that
    // vector during the read.
    std::vector<const Entry*> given;
    std::size_t i = 0;
    // Positionals are taken from the front of the line whatever their place among the
    // declarations; i then stays on the first argument that is left for the options.
    for (const Entry& entry : m_Entries) {
        if (!entry.flag.empty()) continue;
        // An argument that begins with two dashes counts as the start of the options, so the
        // positional is reported missing. One with a single dash still goes to the reader.
        if (i >= arguments.size() || arguments[i].starts_with("--")) return Refuse(entry.placeholder + " is needed");
        if (auto refusal = entry.read(arguments[i])) return Refuse(*refusal);
        given.push_back(&entry);
        ++i;
    }
    for (; i < arguments.size(); ++i) {
        const Entry* entry = Find(arguments[i]);
        if (entry == nullptr) return Refuse("unknown argument: " + arguments[i]);
        given.push_back(entry);
        // Switches must leave the loop here: they take no following argument and have no reader to
        // call.
        if (entry->target != nullptr) {
            *entry->target = true;
            continue;
        }
        if (i + 1 >= arguments.size()) return Refuse(entry->flag + " needs a value");
        // The pre-increment consumes the value, so the loop resumes after it. The value may itself
        // begin with dashes. Targets set before a refusal keep their new values, so the tool
        // should not use them once Read has returned a code.
        if (auto refusal = entry->read(arguments[++i])) return Refuse(entry->flag + " " + *refusal);
    }
    for (const Entry& entry : m_Entries) {
        // Compares addresses, not flags. Positionals are required too, but the first loop has
        // already recorded them.
        if (entry.required && std::find(given.begin(), given.end(), &entry) == given.end())
            return Refuse(entry.flag + " " + entry.placeholder + " is needed");
    }
    return std::nullopt;
}

int ToolOptions::Refuse(const std::string& reason) const {
    std::fprintf(stderr, "%s: %s\n%s\n", m_Tool.c_str(), reason.c_str(), Usage().c_str());
    return 2;
}

std::string ToolOptions::Usage() const {
    std::string synopsis = "usage: " + m_Tool;
    std::vector<std::pair<std::string, std::string>> lines;
    for (const Entry& entry : m_Entries) {
        std::string form = entry.flag.empty()          ? entry.placeholder
                           : entry.placeholder.empty() ? entry.flag
                                                       : entry.flag + " " + entry.placeholder;
        // Brackets mark what may be left out, as in `usage: pathtool <circle|spiral|eight>
        // [--data-root DIR]`.
        synopsis += entry.required ? " " + form : " [" + form + "]";
        lines.emplace_back(std::move(form), entry.help);
    }
    lines.emplace_back("--version", "print the version and the source revision");
    lines.emplace_back("-h, --help", "print this help");
    std::size_t width = 0;
    for (const auto& line : lines) width = std::max(width, line.first.size());
    std::string text = synopsis + "\n" + m_Summary;
    // The inner {1} supplies the column width. With forms of 21 and 15 characters, the shorter
    // gets 6 spaces of padding, then both get the 2 that separate the help.
    for (const auto& [form, help] : lines) text += fmt::format("\n  {0:<{1}}  {2}", form, width, help);
    return text;
}

std::string ToolOptions::VersionText() const {
    return fmt::format("{0} {1} ({2})", m_Tool, app::kProjectVersion, app::kSourceRevision);
}

ToolOptions::Reader ToolOptions::Text(std::string& target) {
    return [&target](const std::string& value) -> std::optional<std::string> {
        target = value;
        return std::nullopt;
    };
}

ToolOptions::Reader ToolOptions::Texts(std::vector<std::string>& target) {
    // Appends and never clears, so entries already in the vector stay in front of those from the
    // command line.
    return [&target](const std::string& value) -> std::optional<std::string> {
        target.push_back(value);
        return std::nullopt;
    };
}

ToolOptions::Reader ToolOptions::Port(uint16_t& target) {
    return [&target](const std::string& value) -> std::optional<std::string> {
        int32_t port = 0;
        // Parsed as 32 bits so that the range is checked before narrowing: 70000 is refused here,
        // where a direct cast to 16 bits would give 4464. A refused value leaves the target
        // untouched.
        if (!game::TryParseInt(value, port) || port < 0 || port > 65535)
            return "takes a port from 0 (any free one) to 65535, got " + value;
        target = static_cast<uint16_t>(port);
        return std::nullopt;
    };
}

ToolOptions::Reader ToolOptions::Count(std::string what, int32_t& target) {
    // The wording is moved into the closure because the reader is called long after this function
    // has returned; only the target is held by reference.
    return [what = std::move(what), &target](const std::string& value) -> std::optional<std::string> {
        int32_t count = 0;
        if (!game::TryParseInt(value, count) || count < 0) return "takes " + what + " of 0 or more, got " + value;
        target = count;
        return std::nullopt;
    };
}

namespace {

std::optional<std::string> Refusal(const std::string& value, std::filesystem::file_type wanted, const char* kind) {
    std::error_code error;
    const std::filesystem::file_type type = std::filesystem::status(value, error).type();
    if (type == wanted) return std::nullopt;
    // Tested before the error code, because status may set that as well for a missing path, and
    // the plainer message should win. Symbolic links are followed, so a link to a folder counts as
    // a folder.
    if (type == std::filesystem::file_type::not_found)
        return fmt::format("takes {0}, and there is no {1}", kind, value);
    if (error) return fmt::format("takes {0}, and {1} cannot be read: {2}", kind, value, error.message());
    return fmt::format("takes {0}, and {1} is not one", kind, value);
}

}  // namespace

ToolOptions::Reader ToolOptions::Path(std::filesystem::path& target) {
    return [&target](const std::string& value) -> std::optional<std::string> {
        target = value;
        return std::nullopt;
    };
}

ToolOptions::Reader ToolOptions::Folder(std::filesystem::path& target) {
    return [&target](const std::string& value) -> std::optional<std::string> {
        if (auto refusal = Refusal(value, std::filesystem::file_type::directory, "a folder")) return refusal;
        target = value;
        return std::nullopt;
    };
}

ToolOptions::Reader ToolOptions::File(std::filesystem::path& target) {
    return [&target](const std::string& value) -> std::optional<std::string> {
        if (auto refusal = Refusal(value, std::filesystem::file_type::regular, "a file")) return refusal;
        target = value;
        return std::nullopt;
    };
}

// Passes on the code that the work returns. The second handler is for thrown objects not derived
// from std::exception, which carry no message to print.
int RunTool(const std::string& tool, const std::function<int()>& work) {
    try {
        return work();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s: %s\n", tool.c_str(), e.what());
    } catch (...) {
        std::fprintf(stderr, "%s: an unknown failure\n", tool.c_str());
    }
    return 1;
}

}  // namespace tools
