/*
 * Checks an accessor through which C++ reads and writes the slots of a Lua table by index, counted
 * from 1. The fixture pins one accessor to a three-element table with lua_safe_pin_bind and leaves
 * a second one unbound. The tests read values set by the script, read back in Lua what C++ wrote,
 * and compare how the pinned and the unbound accessor treat bad indices.
 */
#include "core/lua/LuaArrAccess.h"
#include "tests/lua/ScriptFixture.h"

#include <string>

namespace {

using luatest::ScriptTest;

class ArrAccess : public ScriptTest {
protected:
    void SetUp() override {
        ScriptTest::SetUp();
        Start(R"(
            values = {1, 2.7, 3}
            pinned = LuaArrAccessAPI.CreateLuaShareAccess()
            lua_safe_pin_bind(values, pinned)
            loose = LuaArrAccessAPI.CreateLuaShareAccess()
        )");
        pinned = State().GetGlobal<std::shared_ptr<game::LuaArrAccess>>("pinned");
        loose = State().GetGlobal<std::shared_ptr<game::LuaArrAccess>>("loose");
    }

    std::shared_ptr<game::LuaArrAccess> pinned;
    std::shared_ptr<game::LuaArrAccess> loose;
};

TEST_F(ArrAccess, ReadsTheSlotsOfThePinnedTable) {
    EXPECT_TRUE(pinned->IsValid());
    EXPECT_EQ(pinned->GetArrayCapacity(), 3);
    // Slot 2 holds 2.7, so both integer reads drop the fraction and give 2.
    EXPECT_EQ(pinned->GetInt(2), 2);
    EXPECT_EQ(pinned->GetLong(2), 2);
    EXPECT_DOUBLE_EQ(pinned->GetDouble(1), 1.0);
    EXPECT_DOUBLE_EQ(pinned->GetDouble(2), 2.7);
    EXPECT_EQ(pinned->ToString().rfind("LuaTablePin64 ", 0), 0u);
    EXPECT_NE(pinned->ToString(), "LuaTablePin64 0");
}

TEST_F(ArrAccess, OutOfRangeIndicesRaiseWhilePinned) {
    struct Case {
        std::int32_t index;
        const char* message;
    };
    // 0 and 4 are the nearest indices outside 1 to 3; the message gives the index, then the
    // capacity.
    for (const Case c : {Case{0, "index error 0 3"}, Case{4, "index error 4 3"}}) {
        try {
            pinned->GetInt(c.index);
            FAIL() << c.index;
        } catch (const lua::LuaAdapterException& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
    State().DoString("ok, message = pcall(pinned.GetInt, pinned, 4)");
    EXPECT_NE(State().GetGlobal<std::string>("message").find("index error 4 3"), std::string::npos);
}

TEST_F(ArrAccess, UnpinnedAccessorIsSilent) {
    EXPECT_FALSE(loose->IsValid());
    EXPECT_EQ(loose->GetArrayCapacity(), 0);
    // With no table bound, even -1 and 0 give 0 instead of raising.
    for (std::int32_t index : {-1, 0, 1, 99}) EXPECT_EQ(loose->GetInt(index), 0);
    loose->SetInt(1, 5);
    // OnGC ends the pin: slot 1 still holds 1 in Lua, but the accessor now reads 0.
    pinned->OnGC();
    EXPECT_EQ(pinned->GetInt(1), 0);
    EXPECT_EQ(pinned->ToString(), "LuaTablePin64 0");
    EXPECT_EQ(game::LuaArrAccess().ToString(), "LuaArrAccess Unknown Type");
}

TEST_F(ArrAccess, WritesLandInTheTableAndThePinKeepsItAlive) {
    pinned->SetInt(1, 7);
    pinned->SetDouble(2, 0.5);
    // This is 2^53 + 1, which a double cannot hold; a detour through double would change it.
    pinned->SetLong(3, 9007199254740993LL);
    State().DoString(R"(
        a, b, c = values[1], values[2], values[3]
        aIsInteger = math.type(a) == 'integer'
        values = nil
        collectgarbage()
    )");
    EXPECT_TRUE(State().GetGlobal<bool>("aIsInteger"));
    EXPECT_EQ(State().GetGlobal<int>("a"), 7);
    EXPECT_DOUBLE_EQ(State().GetGlobal<double>("b"), 0.5);
    EXPECT_EQ(State().GetGlobal<std::int64_t>("c"), 9007199254740993LL);
    // The script dropped its own reference and collected, so this read depends on the pin holding
    // the table.
    EXPECT_EQ(pinned->GetInt(1), 7);
}

TEST_F(ArrAccess, PinIgnoresAnythingButATableAndAnAccessor) {
    State().DoString(R"(
        other = LuaArrAccessAPI.CreateLuaShareAccess()
        lua_safe_pin_bind('text', other)
        lua_safe_pin_bind({1}, {})
        lua_safe_pin_bind({1}, io.stdout)
    )");
    EXPECT_FALSE(State().GetGlobal<std::shared_ptr<game::LuaArrAccess>>("other")->IsValid());
}

}  // namespace
