// Builds the sample content: bundles and catalogues of the packages "OrginAsset" and
// "OrginLua", and the built-in channel settings. `bundler --help` lists the options.

#include <cstdio>
#include <string>
#include <vector>

#include "tools/bundler/ContentBuilder.h"
#include "tools/options/ToolOptions.h"

namespace {

using tools::ToolOptions;

// "DIR" or "DIR=PREFIX": a folder of scripts and the module prefix its files get.
ToolOptions::Reader LuaRoots(std::vector<game::bundler::LuaRoot>& roots) {
    // The reader keeps a reference to `roots`, which must outlive the option parsing. It returns
    // the refusal text, or nothing once the root is added, so each --lua appends one root.
    return [&roots](const std::string& value) -> std::optional<std::string> {
        const size_t equals = value.find('=');
        game::bundler::LuaRoot root;
        // Without "=" the position is npos and substr takes the whole value as the folder.
        // Otherwise the first "=" splits it: "lua=a=b" gives the folder "lua" and the prefix
        // "a=b".
        if (auto refusal = ToolOptions::Folder(root.folder)(value.substr(0, equals))) return refusal;
        if (equals != std::string::npos) root.modulePrefix = value.substr(equals + 1);
        roots.push_back(std::move(root));
        return std::nullopt;
    };
}

}  // namespace

int main(int argc, char** argv) {
    game::bundler::BuildOptions build;
    ToolOptions options("bundler", "Builds the content packages OrginAsset and OrginLua into DIR/StreamingAssets.");
    // The readers write straight into `build`, so it is declared first and holds the defaults of
    // options not given.
    options.Value("--out", "DIR", "the data folder written", ToolOptions::Path(build.output), true);
    options.Value("--assets", "DIR", "the assets of OrginAsset", ToolOptions::Folder(build.assets))
        .Value("--lua", "DIR[=PREFIX]", "scripts of OrginLua, their modules under PREFIX (repeatable)",
               LuaRoots(build.lua))
        .Value("--settings", "FILE", "the channel settings built in", ToolOptions::File(build.settings))
        .Value("--build", "N", "the build number of both packages (default 1)",
               ToolOptions::Count("a build number", build.version))
        .Value("--time", "TEXT", "the build time written into VersionLogs.txt (default: now)",
               ToolOptions::Text(build.bundleTime));
    // A value here is the exit code of a run that ends before any building.
    if (auto exit = options.Read(argc, argv)) return *exit;
    return tools::RunTool("bundler", [&build] {
        const auto problems = game::bundler::BuildContent(build);
        // Problems go to stderr, one per line, and even one makes the exit code 1.
        for (const auto& problem : problems) std::fprintf(stderr, "bundler: %s\n", problem.c_str());
        return problems.empty() ? 0 : 1;
    });
}
