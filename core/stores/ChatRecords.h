#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/util/Dictionary.h"

namespace game {

// The friend chat history as the chat file holds it.

struct Friends {
    struct FriendMsg {
        int64_t playerId = 0;
        int64_t receiveId = 0;
        int64_t sendTime = 0;
        std::string firstSendTime;
        std::string msg;
        int32_t state = 0;
        int32_t index = 0;
        int32_t channelType = 0;
    };

    int64_t friendId = 0;
    std::vector<FriendMsg> chatList;
};

struct PlayerData {
    // Signed-in player's id as decimal text -> that player's chats, one entry per friend.
    Dictionary<std::string, std::vector<Friends>> data;
};

// A chat file text that is no chat history.
class ChatFileFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace ChatJson {

// One JSON object, members in the order of the records above, UTF-8 as is (no \u
// escapes of characters outside ASCII); invalid UTF-8 in a text becomes U+FFFD.
std::string Write(const PlayerData& playerData);
// The history of a chat file text; ChatFileFormatError when the text is not one.
// Members missing from an object keep their defaults.
PlayerData Read(const std::string& text);

}  // namespace ChatJson

}  // namespace game
