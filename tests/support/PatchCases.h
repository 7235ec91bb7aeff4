#pragma once

// Tables of method-patch cases: each installs a Lua body for one method number,
// runs the operation and tells whether the patch answered for it.

#include <gtest/gtest.h>

#include <cstdint>
#include <exception>
#include <functional>
#include <initializer_list>
#include <string>

#include "platform/hotfix/PatchRegistry.h"
#include "platform/hotfix/PatchRuntime.h"

namespace testsupport {

struct PatchCase {
    const char* what;
    std::int32_t method;
    const char* function;  // Lua source of the replacing body
    std::function<bool()> patched;
};

template <class Method>
constexpr std::int32_t MethodNumber(Method method) {
    return static_cast<std::int32_t>(method);
}

// Every case runs with only its own patch installed; none is left behind.
inline void RunPatchCases(std::initializer_list<PatchCase> cases) {
    hotfix::PatchRuntime runtime{hotfix::PatchRegistry::Instance()};
    for (const PatchCase& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string chunk = "return { [" + std::to_string(c.method) + "] = " + c.function + " }";
        const auto report = runtime.Load({reinterpret_cast<const std::uint8_t*>(chunk.data()), chunk.size()}, true);
        EXPECT_EQ(report.installed, 1) << chunk;
        try {
            EXPECT_TRUE(c.patched());
        } catch (const std::exception& e) {
            ADD_FAILURE() << e.what();
        }
        hotfix::PatchRegistry::Instance().Clear();
    }
}

}  // namespace testsupport
