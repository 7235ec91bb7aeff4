/*
 * Routes the interpreter's warnings to the engine log through one callback. Lua may send a warning
 * in several pieces, so Warn gathers them in the StateCore until the last one arrives, and only
 * then treats the text as a control message, a finaliser error or a script's own warning.
 */
#include "platform/lua/Warnings.h"

#include "platform/engine/Debug.h"
#include "platform/lua/Core.h"

#include <string>
#include <string_view>

namespace lua::detail {
namespace {

constexpr std::string_view kFinaliserError = "error in __gc";
constexpr int kTracebackLevels = 12;

// The stack of `L` read without allocating in the interpreter: the warning
// arrives in the middle of a collection step.
std::string Traceback(lua_State* L) {
    std::string text = "stack traceback:";
    lua_Debug frame;
    int level = 0;
    for (; level < kTracebackLevels && lua_getstack(L, level, &frame); ++level) {
        if (!lua_getinfo(L, "Sl", &frame)) break;
        text += "\n\t";
        text += frame.short_src;
        // Lua reports -1 as the current line of a C function, so such a frame gets no number.
        if (frame.currentline > 0) text += ":" + std::to_string(frame.currentline);
        text += frame.what[0] == 'm' ? ": in main chunk" : ": in function";
    }
    // With 15 frames the loop prints 12, and the frame still found at level 12 adds the dots. With
    // 5 frames level 5 does not exist and nothing is added.
    if (level == 0)
        text += "\n\t(no Lua code on the stack)";
    else if (lua_getstack(L, level, &frame))
        text += "\n\t...";
    return text;
}

void Warn(void* ud, const char* piece, int tocont) {
    auto* core = static_cast<StateCore*>(ud);
    // The interpreter calls this back, and an exception must not unwind through its frames.
    try {
        const bool first = core->warning.empty();
        core->warning += piece;
        if (tocont) return;
        std::string message;
        message.swap(core->warning);
        if (first && message.starts_with('@')) {
            if (message == "@on")
                core->warningsOn = true;
            else if (message == "@off")
                core->warningsOn = false;
            return;
        }
        if (message.starts_with(kFinaliserError))
            engine::Debug::LogError("Lua " + message + "\n" + Traceback(core->Thread()));
        else if (core->warningsOn)
            engine::Debug::LogWarning("Lua warning: " + message);
    } catch (...) {
        core->warning.clear();  // a failing log loses this warning only
    }
}

}  // namespace

void InstallWarnings(lua_State* L) { lua_setwarnf(L, Warn, CoreOf(L)); }

}  // namespace lua::detail
