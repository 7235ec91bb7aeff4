/*
 * Builds the table of event names from GAME_EVENT_IDS at compile time and looks a name up in it by
 * the id's value.
 */
#include "core/events/GameEventID.h"

#include <array>

namespace game {

namespace {

constexpr std::array<std::string_view, GameEventIDCount> kNames = {
#define GAME_EVENT_ID_NAME(name, value) #name,
    GAME_EVENT_IDS(GAME_EVENT_ID_NAME)
#undef GAME_EVENT_ID_NAME
};

// Values must match their row positions: rows valued 0, 1, 3 fail because 3 meets an expected 2.
constexpr bool ValuesRunFromZero() {
    int expected = 0;
    bool inOrder = true;
#define GAME_EVENT_ID_CHECK(name, value) inOrder = inOrder && (value) == expected++;
    GAME_EVENT_IDS(GAME_EVENT_ID_CHECK)
#undef GAME_EVENT_ID_CHECK
    return inOrder && expected == GameEventIDCount;
}
static_assert(ValuesRunFromZero(), "the name table is indexed by value");

}  // namespace

std::string_view ToString(GameEventID id) {
    auto index = static_cast<int32_t>(id);
    return index >= 0 && index < GameEventIDCount ? kNames[static_cast<std::size_t>(index)] : std::string_view();
}

}  // namespace game
