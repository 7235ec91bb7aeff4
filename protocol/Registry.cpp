/*
 * Answers lookups over the generated tables without building an index or allocating. All but the
 * search for a field by name are binary searches, so they depend on the tables being sorted by the
 * key in question; an entry out of order could be missed without any error. The results point into
 * those tables, and nullptr means not found.
 */
#include "protocol/Registry.h"

#include <algorithm>

namespace game::protocol {

std::span<const CommandEntry> Commands() { return {generated::kCommands, generated::kCommandCount}; }

std::span<const MessageInfo* const> Messages() { return {generated::kMessages, generated::kMessageCount}; }

const CommandEntry* FindCommand(int32_t id) {
    const auto commands = Commands();
    const auto found = std::lower_bound(commands.begin(), commands.end(), id,
                                        [](const CommandEntry& c, int32_t v) { return c.id < v; });
    return found != commands.end() && found->id == id ? &*found : nullptr;
}

const CommandEntry* FindCommand(std::string_view memberName) {
    // Holds positions in kCommands, ordered by the name found there, so one table serves both
    // orders and the two must be generated together.
    const std::span<const uint16_t> byName(generated::kCommandsByName, generated::kCommandCount);
    const auto found = std::lower_bound(
        byName.begin(), byName.end(), memberName,
        [](uint16_t index, std::string_view n) { return std::string_view(generated::kCommands[index].name) < n; });
    if (found == byName.end() || generated::kCommands[*found].name != memberName) return nullptr;
    return &generated::kCommands[*found];
}

const MessageInfo* FindMessage(std::string_view name) {
    const auto messages = Messages();
    const auto found =
        std::lower_bound(messages.begin(), messages.end(), name,
                         [](const MessageInfo* m, std::string_view n) { return std::string_view(m->name) < n; });
    return found != messages.end() && (*found)->name == name ? *found : nullptr;
}

const MessageInfo* FindMessageByCommand(int32_t id) {
    // An unknown id and a member without a class both end as nullptr; callers that must tell them
    // apart need FindCommand.
    const CommandEntry* command = FindCommand(id);
    return command ? command->message : nullptr;
}

// The decoder falls back to this when its guess at the next field fails.
const FieldInfo* FindField(const MessageInfo& info, uint32_t tag) {
    const FieldInfo* found =
        std::lower_bound(info.begin(), info.end(), tag, [](const FieldInfo& f, uint32_t t) { return f.tag < t; });
    return found != info.end() && found->tag == tag ? found : nullptr;
}

const FieldInfo* FindField(const MessageInfo& info, std::string_view name) {
    // Fields are sorted by tag, not by name, hence the linear walk.
    for (const FieldInfo& field : info)
        if (field.name == name) return &field;
    return nullptr;
}

}  // namespace game::protocol
