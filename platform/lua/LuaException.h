#pragma once

#include <stdexcept>
#include <string>

namespace lua {

// A failure inside Lua as the compiled side sees it: the error message and the
// Lua traceback of the place that raised it.
class LuaException : public std::runtime_error {
public:
    explicit LuaException(const std::string& text);
    LuaException(std::string message, std::string traceback);

    const std::string& Message() const { return m_message; }
    const std::string& Traceback() const { return m_traceback; }

private:
    std::string m_message;
    std::string m_traceback;
};

// A value of the wrong kind met while converting between Lua and C++.
class TypeError : public std::runtime_error {
public:
    TypeError(std::string expected, std::string got);

    const std::string& Expected() const { return m_expected; }
    const std::string& Got() const { return m_got; }

private:
    std::string m_expected;
    std::string m_got;
};

// Raised by adapters that compiled code reads through (array accessors and the
// like) when they are used out of their bounds.
class LuaAdapterException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace lua
