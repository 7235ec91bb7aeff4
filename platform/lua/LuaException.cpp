#include "platform/lua/LuaException.h"

namespace lua {
namespace {

constexpr const char* kTracebackMark = "\nstack traceback:";

std::string MessagePart(const std::string& text) {
    const auto at = text.find(kTracebackMark);
    return at == std::string::npos ? text : text.substr(0, at);
}

std::string TracebackPart(const std::string& text) {
    const auto at = text.find(kTracebackMark);
    return at == std::string::npos ? std::string() : text.substr(at + 1);
}

}  // namespace

LuaException::LuaException(const std::string& text)
    : std::runtime_error(text), m_message(MessagePart(text)), m_traceback(TracebackPart(text)) {}

LuaException::LuaException(std::string message, std::string traceback)
    : std::runtime_error(traceback.empty() ? message : message + "\n" + traceback),
      m_message(std::move(message)),
      m_traceback(std::move(traceback)) {}

TypeError::TypeError(std::string expected, std::string got)
    : std::runtime_error(expected + " expected, got " + got), m_expected(std::move(expected)), m_got(std::move(got)) {}

}  // namespace lua
