#pragma once

// Loads patch files into a registry and runs the patched bodies in an
// interpreter of its own (patches load before the game's Lua state exists).
// A patch file is a Lua text chunk returning a table from method number to
// function; docs/hotfix.md describes it.

#include "platform/hotfix/PatchRegistry.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace hotfix {

struct LoadReport {
    int installed = 0;
    std::vector<std::string> errors;
    // Entries for numbers that no hook of this program names: logged and not
    // installed, without refusing the file.
    std::vector<std::int32_t> unknown;
};

class PatchRuntime {
public:
    static PatchRuntime& Instance();

    explicit PatchRuntime(PatchRegistry& registry);
    ~PatchRuntime();
    PatchRuntime(const PatchRuntime&) = delete;
    PatchRuntime& operator=(const PatchRuntime&) = delete;

    // The interpreter of the patches, created on first use with every
    // registered binding.
    lua::State& Interpreter();

    // Runs the chunk and installs its entries. An entry whose key is not a
    // 32-bit integer or whose value is not a function is an error: it is
    // skipped, or, with `checkNew`, the whole file is refused. An entry for a
    // number that no method has is logged and skipped. Errors are logged and
    // reported; nothing is thrown.
    LoadReport Load(std::span<const std::uint8_t> chunk, bool checkNew, const std::string& name = "patch");

private:
    PatchRegistry& m_registry;
    std::unique_ptr<lua::State> m_interpreter;
};

}  // namespace hotfix
