/*
 * Checks that a Dictionary bound as a class field acts as a live view in Lua: script writes land
 * in the C++ object itself, and assigning a plain table replaces its content.
 */
#include "core/lua/DictionaryTraits.h"
#include "platform/lua/Lua.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Roster {
    game::Dictionary<int, std::string> names;
};

TEST(DictionaryBinding, LiveViewKeepsInsertionOrderAndTakesANewContent) {
    lua::State state;
    lua::Class<Roster>(state, "Roster").Field("names", &Roster::names);
    Roster roster;
    // Keys go in unsorted, so the expected "30c10a20b" can only come from insertion order.
    // Assigning nil later removes key 10, and reading the absent key 99 gives nil.
    roster.names.Add(30, "c");
    roster.names.Add(10, "a");
    roster.names.Add(20, "b");
    state.SetGlobal("roster", &roster);
    state.DoString(R"(
        order = ''
        for k, v in pairs(roster.names) do order = order .. k .. v end
        count = roster.names.Count
        roster.names[10] = nil
        roster.names[40] = 'd'
        missing = roster.names[99]
    )");
    EXPECT_EQ(state.GetGlobal<std::string>("order"), "30c10a20b");
    EXPECT_EQ(state.GetGlobal<int>("count"), 3);
    EXPECT_FALSE(roster.names.ContainsKey(10));
    EXPECT_EQ(roster.names.At(40), "d");
    EXPECT_FALSE(state.GetGlobal<std::optional<std::string>>("missing"));

    // The entries 20, 30 and 40 left from above are dropped, not merged, hence a count of 1.
    state.DoString("roster.names = { [7] = 'x' }");
    EXPECT_EQ(roster.names.Count(), 1);
    EXPECT_EQ(roster.names.At(7), "x");
}

}  // namespace
