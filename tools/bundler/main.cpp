// Builds the sample content: bundles and catalogues of the packages "OrginAsset" and
// "OrginLua", and the built-in channel settings.
//
//   bundler --out DIR [--assets DIR] [--lua DIR[=PREFIX]]... [--settings FILE]
//           [--version N] [--time TEXT]

#include <iostream>
#include <string>

#include "core/util/NumberParse.h"
#include "tools/bundler/ContentBuilder.h"

int main(int argc, char** argv) {
    game::bundler::BuildOptions options;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string flag = argv[i];
        const std::string value = argv[i + 1];
        if (flag == "--out") {
            options.output = value;
        } else if (flag == "--assets") {
            options.assets = value;
        } else if (flag == "--lua") {
            const size_t equals = value.find('=');
            options.lua.push_back(
                {value.substr(0, equals), equals == std::string::npos ? "" : value.substr(equals + 1)});
        } else if (flag == "--settings") {
            options.settings = value;
        } else if (flag == "--version") {
            if (!game::TryParseInt(value, options.version) || options.version < 0) {
                std::cerr << "bundler: --version takes a build number of 0 or more, got " << value << "\n";
                return 2;
            }
        } else if (flag == "--time") {
            options.bundleTime = value;
        } else {
            std::cerr << "bundler: unknown option " << flag << "\n";
            return 2;
        }
    }
    if (options.output.empty() || argc % 2 == 0) {
        std::cerr << "usage: bundler --out DIR [--assets DIR] [--lua DIR[=PREFIX]]... [--settings FILE]"
                     " [--version N] [--time TEXT]\n";
        return 2;
    }
    const auto problems = game::bundler::BuildContent(options);
    for (const auto& problem : problems) std::cerr << "bundler: " << problem << "\n";
    return problems.empty() ? 0 : 1;
}
