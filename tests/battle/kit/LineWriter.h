#pragma once

// Handlers that write each call as one line of text: the handler's name, then its
// arguments ("AirShipSyncPos 1 (0,-5)").

#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include <fmt/format.h>

#include "battle/core/DamageInfo.h"
#include "platform/engine/Delegate.h"
#include "platform/engine/math/Vector2.h"

namespace game::battletest {

inline std::string Text(engine::Vector2 v) { return fmt::format("({0},{1})", v.x, v.y); }
inline std::string Text(const DamageInfo& hit) { return fmt::format("[{0},{1}]", hit.ShieldDamage, hit.HpDamage); }
inline std::string Text(const std::string& text) { return text; }
inline std::string Text(bool value) { return value ? "true" : "false"; }
template <class T>
    requires std::is_arithmetic_v<T> || std::is_enum_v<T> std::string Text(T value) {
        if constexpr (std::is_enum_v<T>) {
            return std::to_string(static_cast<int64_t>(value));
        } else {
            return fmt::format("{0}", value);
        }
    }

// A handler of the argument types that appends "name arg arg ..." to the lines.
template <class... Args>
engine::Delegate<void(Args...)> LineWriter(const void* owner, uint64_t token, const char* ownerName, std::string name,
                                           std::vector<std::string>& lines) {
    return engine::Delegate<void(Args...)>::WithToken(
        owner, token,
        [&lines, name](Args... args) {
            std::string line = name;
            ((line += " " + Text(args)), ...);
            lines.push_back(std::move(line));
        },
        engine::DelegateNames{ownerName, name});
}

}  // namespace game::battletest
