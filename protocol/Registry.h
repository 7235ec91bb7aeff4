#pragma once
// Lookups over the generated schema: messages by name, PBCMD members by name
// and by id, and the message class of a command id.
#include <cstdint>
#include <span>
#include <string_view>

#include "protocol/MessageInfo.h"

namespace game::protocol {

struct CommandEntry {
    const char* name;  // the PBCMD member, "CMD" + message name
    int32_t id;
    const MessageInfo* message;  // nullptr for the members without a class
};

// Every PBCMD member in ascending id order.
std::span<const CommandEntry> Commands();
// Every message class in ascending name order.
std::span<const MessageInfo* const> Messages();

const CommandEntry* FindCommand(int32_t id);
const CommandEntry* FindCommand(std::string_view memberName);
const MessageInfo* FindMessage(std::string_view name);
// The class whose member carries `id`; nullptr for unknown ids and for members without a class.
const MessageInfo* FindMessageByCommand(int32_t id);

// A field of `info` by tag or by wire name; nullptr when it declares none.
const FieldInfo* FindField(const MessageInfo& info, uint32_t tag);
const FieldInfo* FindField(const MessageInfo& info, std::string_view name);

// The tables the plugin generates into PBCMD.cpp.
namespace generated {
extern const CommandEntry kCommands[];
extern const uint32_t kCommandCount;
extern const uint16_t kCommandsByName[];
extern const MessageInfo* const kMessages[];
extern const uint32_t kMessageCount;
}  // namespace generated

}  // namespace game::protocol
