#pragma once

// A Lua state with every design table bound, Lua-table literals for the
// tables under test, and the engine's error log captured.

#include "platform/engine/Debug.h"
#include "platform/lua/Lua.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game::CSV::test {

class ConfigTest : public ::testing::Test {
protected:
    ConfigTest();
    ~ConfigTest() override;

    // The value of a Lua expression, as a table.
    lua::Table Lua(const std::string& expression);
    // Runs a chunk; its error comes back as LuaException.
    void Run(const std::string& code) { state.DoString(code); }
    template <class T>
    T Global(const std::string& name) {
        return state.GetGlobal<T>(name);
    }
    // The error text of a chunk that must fail.
    std::string ErrorOf(const std::string& code);

    lua::State state;
    std::vector<std::string> errors;

private:
    int m_logToken = 0;
};

}  // namespace game::CSV::test
