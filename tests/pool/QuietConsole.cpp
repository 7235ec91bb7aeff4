// Log lines go to the tests' captures, not to the console.

#include <gtest/gtest.h>

#include "platform/engine/Debug.h"

namespace {

class QuietConsole : public ::testing::Environment {
public:
    void SetUp() override { engine::Debug::SetConsoleOutput(false); }
};

[[maybe_unused]] const auto* const kQuietConsole = ::testing::AddGlobalTestEnvironment(new QuietConsole);

}  // namespace
