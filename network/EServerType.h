#pragma once

#include <cstdint>

namespace game {

// The three servers the client talks to; the name appears in connection log lines.
enum class EServerType : int32_t {
    None = 0,
    LogicServer = 1,
    BattleServer = 2,
    ChatServer = 3,
};

constexpr const char* EServerTypeName(EServerType type) {
    switch (type) {
        case EServerType::LogicServer: return "LogicServer";
        case EServerType::BattleServer: return "BattleServer";
        case EServerType::ChatServer: return "ChatServer";
        case EServerType::None: break;
    }
    return "None";
}

}  // namespace game
