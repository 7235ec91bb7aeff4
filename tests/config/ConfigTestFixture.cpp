/*
 * Gives each config test a Lua state with the tables bound, and collects engine messages of type
 * Error until the destructor drops the callback.
 */
#include "ConfigTestFixture.h"

#include <span>

namespace game::CSV::test {

ConfigTest::ConfigTest() {
    lua::Bindings::ApplyAll(state);
    engine::Debug::SetConsoleOutput(false);
    m_logToken = engine::Debug::AddLogMessageReceived(
        [this](const std::string& message, const std::string&, engine::LogType type) {
            if (type == engine::LogType::Error) errors.push_back(message);
        });
}

// The callback captures this, so it must not outlive the fixture.
ConfigTest::~ConfigTest() { engine::Debug::RemoveLogMessageReceived(m_logToken); }

lua::Table ConfigTest::Lua(const std::string& expression) {
    const std::string code = "return " + expression;
    const auto bytes = std::span(reinterpret_cast<const std::uint8_t*>(code.data()), code.size());
    return state.Load(bytes, "table").Call<lua::Table>();
}

std::string ConfigTest::ErrorOf(const std::string& code) {
    try {
        state.DoString(code);
    } catch (const lua::LuaException& e) {
        return e.Message();
    }
    // ADD_FAILURE fails the test without ending it, so the caller goes on with an empty string.
    ADD_FAILURE() << "no error from: " << code;
    return {};
}

}  // namespace game::CSV::test
