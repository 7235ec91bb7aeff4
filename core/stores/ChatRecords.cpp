/*
 * Converts the chat history between its records and JSON text. Write builds the tree from the
 * inside out, messages into friends into players, and Read walks it back the same way. The readers
 * fetch members through Member, which settles type errors and absence in one place; any mismatch
 * ends in Malformed, so a caller gets a whole history or an exception.
 */
#include "core/stores/ChatRecords.h"

#include <limits>

#include <nlohmann/json.hpp>

namespace game::ChatJson {
namespace {

using Json = nlohmann::ordered_json;

Json MessageJson(const Friends::FriendMsg& message) {
    return Json{{"playerId", message.playerId}, {"receiveId", message.receiveId},
                {"sendTime", message.sendTime}, {"firstSendTime", message.firstSendTime},
                {"msg", message.msg},           {"state", message.state},
                {"index", message.index},       {"channelType", message.channelType}};
}

[[noreturn]] void Malformed(const std::string& what) { throw ChatFileFormatError("chat file: " + what); }

// A missing or null member yields the shared null value, which callers test with is_null.
// Otherwise the reference points into `object`, which must outlive its use.
const Json& Member(const Json& object, const char* name, Json::value_t kind, const char* expected) {
    static const Json absent;
    auto found = object.find(name);
    if (found == object.end() || found->is_null()) return absent;
    // The parser stores 5 as unsigned and -5 as signed, so comparing the exact type would refuse
    // one of them; is_number_integer takes both and still refuses 5.0.
    const bool matches = kind == Json::value_t::number_integer ? found->is_number_integer() : found->type() == kind;
    if (!matches) Malformed(std::string("\"") + name + "\" is no " + expected);
    return *found;
}

template <class Int>
void ReadInteger(const Json& object, const char* name, Int& value) {
    const Json& member = Member(object, name, Json::value_t::number_integer, "whole number");
    if (member.is_null()) return;
    // Checked before the conversion to int64_t, which would turn 18446744073709551615 into -1 and
    // let it pass the range test below. For an int32_t, 2147483648 is refused here and -2147483649
    // there.
    if (member.is_number_unsigned() &&
        member.get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<Int>::max())) {
        Malformed(std::string("\"") + name + "\" is out of range");
    }
    const int64_t number = member.get<int64_t>();
    if (number < std::numeric_limits<Int>::min() || number > std::numeric_limits<Int>::max()) {
        Malformed(std::string("\"") + name + "\" is out of range");
    }
    value = static_cast<Int>(number);
}

void ReadText(const Json& object, const char* name, std::string& value) {
    const Json& member = Member(object, name, Json::value_t::string, "text");
    if (!member.is_null()) value = member.get<std::string>();
}

const Json& ReadArray(const Json& object, const char* name) {
    return Member(object, name, Json::value_t::array, "array");
}

// Needed before any Member call: find on a non-object just finds nothing, so an array would pass
// as a record full of defaults.
void RequireObject(const Json& value, const char* what) {
    if (!value.is_object()) Malformed(std::string(what) + " is no object");
}

Friends::FriendMsg ReadMessage(const Json& object) {
    RequireObject(object, "a message");
    Friends::FriendMsg message;
    ReadInteger(object, "playerId", message.playerId);
    ReadInteger(object, "receiveId", message.receiveId);
    ReadInteger(object, "sendTime", message.sendTime);
    ReadText(object, "firstSendTime", message.firstSendTime);
    ReadText(object, "msg", message.msg);
    ReadInteger(object, "state", message.state);
    ReadInteger(object, "index", message.index);
    ReadInteger(object, "channelType", message.channelType);
    return message;
}

Friends ReadFriends(const Json& object) {
    RequireObject(object, "a friend's entry");
    Friends friends;
    ReadInteger(object, "friendId", friends.friendId);
    // A missing list comes back as null, which iterates as empty.
    for (const Json& message : ReadArray(object, "chatList")) friends.chatList.push_back(ReadMessage(message));
    return friends;
}

}  // namespace

std::string Write(const PlayerData& playerData) {
    // Explicitly an object, as an empty history must give {"data":{}}; a default Json would be
    // written as null. The arrays below are set up likewise.
    Json players = Json::object();
    for (const auto& [playerId, chats] : playerData.data) {
        Json entries = Json::array();
        for (const Friends& friends : chats) {
            Json messages = Json::array();
            for (const Friends::FriendMsg& message : friends.chatList) messages.push_back(MessageJson(message));
            entries.push_back(Json{{"friendId", friends.friendId}, {"chatList", std::move(messages)}});
        }
        players[playerId] = std::move(entries);
    }
    // Compact, on one line. The default error handler would throw on invalid UTF-8 and so block
    // the save.
    return Json{{"data", std::move(players)}}.dump(-1, ' ', false, Json::error_handler_t::replace);
}

PlayerData Read(const std::string& text) {
    Json root;
    try {
        root = Json::parse(text);
    } catch (const Json::exception& error) {
        // Out-of-range numbers (1e400) raise more than parse errors.
        Malformed(error.what());
    }
    RequireObject(root, "the file");
    PlayerData playerData;
    const Json& players = Member(root, "data", Json::value_t::object, "object");
    if (players.is_null()) return playerData;
    for (const auto& [playerId, chats] : players.items()) {
        // Null is refused here, unlike a null member elsewhere.
        if (!chats.is_array()) Malformed("the chats of player " + playerId + " are no array");
        // Creates the entry even for an empty array, so the player still counts as present.
        std::vector<Friends>& list = playerData.data[playerId];
        for (const Json& friends : chats) list.push_back(ReadFriends(friends));
    }
    return playerData;
}

}  // namespace game::ChatJson
