/*
 * Holds the non-template length check that the list overload in the header forwards to, so logging
 * stays out of the header.
 */
#include "battle/units/MonsterListEntry.h"

#include <fmt/format.h>

#include "battle/units/MonsterMethodNumbers.h"
#include "core/log/Log.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

bool CheckListLength(int32_t count, int32_t expected, std::string_view table, int32_t rowId, std::string_view column) {
    HOTFIX_HOOK(methods::MonsterListEntry::CheckListLength, bool, count, expected, std::string(table), rowId,
                std::string(column));
    // Extra entries are fine; 3 entries where 4 are expected log and answer false.
    if (count >= expected) {
        return true;
    }
    Log::err(fmt::format("{0} ID={1}: {2} has {3} entries where {4} are read; the missing ones read as 0", table, rowId,
                         column, count, expected));
    return false;
}

}  // namespace game
