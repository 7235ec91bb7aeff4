#pragma once

#include <cstdint>
#include <string>

namespace game::Gameplay {

// Sends a developer command to the battle server; the network installs it
// when it opens the battle connection.
class IGmCommandSender {
public:
    virtual ~IGmCommandSender() = default;
    virtual void SendGm(const std::string& param) = 0;
};

// Values the scripts hand to compiled code, and the developer-command sender.
class GetDataFromLua {
public:
    static std::int64_t PlayerID();
    static void SetMyID(std::int64_t playerID);
    static std::int64_t DungeonRoomId();
    static void SetDungeonRoomId(std::int64_t roomId);

    // Sends `param` as a developer command; nothing when no sender is installed.
    static void GM(const std::string& param);
    static void SetGmCommandSender(IGmCommandSender* sender);

private:
    static inline std::int64_t playerID = 0;
    static inline std::int64_t dungeonRoomId = 0;
    static inline IGmCommandSender* gmSender = nullptr;
};

}  // namespace game::Gameplay
