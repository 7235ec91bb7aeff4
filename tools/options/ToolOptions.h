#pragma once

// The command line of a development tool, read by the client's rules: `--help` (or
// `-h`) prints the usage on stdout, `--version` the tool's name, version and source
// revision, both exiting 0; an unknown option, a missing value, a value refused by its
// reader or a missing required option prints the reason and the usage on stderr and
// exits 2. Options may come in any order; each takes the next argument as its value.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tools {

class ToolOptions {
public:
    // Takes an option's value; returns why it is refused, or nothing. The reason of an
    // option follows its flag ("takes a port ..."); a positional argument's stands alone.
    using Reader = std::function<std::optional<std::string>(const std::string& value)>;

    // `summary` is what the tool does, in one line of the help.
    ToolOptions(std::string tool, std::string summary);

    // `--flag PLACEHOLDER`. A required option that is never given is refused.
    ToolOptions& Value(std::string flag, std::string placeholder, std::string help, Reader read, bool required = false);
    // `--flag`, setting `target` when given.
    ToolOptions& Switch(std::string flag, std::string help, bool& target);
    // A leading argument without a flag, always required.
    ToolOptions& Positional(std::string placeholder, std::string help, Reader read);

    // Nothing when the tool is to run; otherwise the exit code (0 after --help or
    // --version, 2 after a refusal), the text already printed.
    std::optional<int> Read(int argc, char** argv);
    // Prints "<tool>: <reason>" and the usage on stderr; returns 2.
    int Refuse(const std::string& reason) const;

    std::string Usage() const;
    // "<tool> <project version> (<source revision>)".
    std::string VersionText() const;

    // Readers of the common kinds of value; their refusals name the value.
    static Reader Text(std::string& target);
    static Reader Texts(std::vector<std::string>& target);  // repeatable: one entry each
    static Reader Port(uint16_t& target);                   // 0 (any free one) to 65535
    // A whole number of 0 or more; `what` names it in the refusal ("a build number").
    static Reader Count(std::string what, int32_t& target);
    static Reader Path(std::filesystem::path& target);    // any path: what is there is the tool's to judge
    static Reader Folder(std::filesystem::path& target);  // a folder that exists
    static Reader File(std::filesystem::path& target);    // a file that exists, not a folder

private:
    struct Entry {
        std::string flag;  // empty for the positional argument
        std::string placeholder;
        std::string help;
        Reader read;
        bool required = false;
        bool* target = nullptr;  // a switch's
    };

    const Entry* Find(const std::string& flag) const;

    std::string m_Tool;
    std::string m_Summary;
    std::vector<Entry> m_Entries;
};

// Runs a tool's work after its options are read: an exception that escapes it is
// printed as "<tool>: <what>" on stderr and ends the tool with 1 instead of a signal.
int RunTool(const std::string& tool, const std::function<int()>& work);

}  // namespace tools
