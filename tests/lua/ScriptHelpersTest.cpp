/*
 * Tests the C++ helpers that scripts lean on: shift and time arithmetic, the static data store,
 * the component that forwards engine hooks to a Lua table, and the one that fills a table with
 * named objects. Most tests run a chunk that appends to a global `log` table, trigger the engine
 * or the helper from C++, and compare the log as a whole, so order and absence count too.
 */
#include "core/lua/GetDataFromLua.h"
#include "core/lua/LuaBehaviour.h"
#include "core/lua/LuaGameObjectHelper.h"
#include "core/lua/LuaTools.h"
#include "platform/engine/GameObject.h"
#include "tests/lua/ScriptFixture.h"

#include <string>
#include <vector>

namespace {

using game::Gameplay::GetDataFromLua;
using game::GameTools::LuaTools;
using luatest::ScriptTest;

TEST(LuaToolsTest, ShiftsAndActivityTime) {
    // The shift count is taken modulo 32, so 33 acts as 1. The right shift keeps the sign: -8
    // becomes -4.
    EXPECT_EQ(LuaTools::LeftShift(1, 33), 2);
    EXPECT_EQ(LuaTools::LeftShift(1, 31), INT32_MIN);
    EXPECT_EQ(LuaTools::RightShift(-8, 1), -4);
    EXPECT_EQ(LuaTools::RightShift(-8, 33), -4);
    // The first argument fills the high 32 bits and the second the low ones. The -1 must be
    // widened as unsigned, or its sign bits would overwrite the 2.
    EXPECT_EQ(LuaTools::VerifyActivityTime(2, -1), 0x00000002FFFFFFFFULL);
    EXPECT_EQ(LuaTools::VerifyActivityTime(-1, 0), 0xFFFFFFFF00000000ULL);
}

class Helpers : public ScriptTest {
protected:
    void SetUp() override {
        ScriptTest::SetUp();
        Start(std::string(luatest::kBeats) + "log = {}");
    }
    std::vector<std::string> Log() { return State().GetGlobal<std::vector<std::string>>("log"); }
};

TEST_F(Helpers, ScriptsReachToolsAndSharedData) {
    State().DoString(R"(
        shifted = GameTools.LuaTools.LeftShift(1, 33)
        Gameplay.GetDataFromLua.SetMyID(9007199254740993)
        Gameplay.GetDataFromLua.DungeonRoomId = 77
        Gameplay.GetDataFromLua.GM('additem 1')
    )");
    EXPECT_EQ(State().GetGlobal<int>("shifted"), 2);
    // This is 2^53 + 1, which a double cannot represent, so the id must travel as an integer all
    // the way.
    EXPECT_EQ(GetDataFromLua::PlayerID(), 9007199254740993LL);
    EXPECT_EQ(GetDataFromLua::DungeonRoomId(), 77);

    // The script's GM call above ran with no sender set and is dropped, so only the later command
    // is recorded.
    struct Sender : game::Gameplay::IGmCommandSender {
        void SendGm(const std::string& param) override { sent.push_back(param); }
        std::vector<std::string> sent;
    } sender;
    GetDataFromLua::SetGmCommandSender(&sender);
    GetDataFromLua::GM("level 10");
    // The sender is a local, so the static pointer is reset before it goes out of scope.
    GetDataFromLua::SetGmCommandSender(nullptr);
    EXPECT_EQ(sender.sent, std::vector<std::string>{"level 10"});
    // These values are static and would otherwise still be set for later tests.
    GetDataFromLua::SetMyID(0);
    GetDataFromLua::SetDungeonRoomId(0);
}

TEST_F(Helpers, BehaviourForwardsHooksAndRebindingRunsTheOldOnDestroyFirst) {
    auto* behaviour = engine::GameObject::Create("screen")->AddComponent<game::LuaBehaviour>();
    State().SetGlobal("behaviour", behaviour);
    // `first` finds its hooks through the metatable's __index, while `second` carries LateUpdate
    // itself and has neither Update nor OnDestroy.
    State().DoString(R"(
        local Screen = {}
        Screen.__index = Screen
        function Screen:Update() log[#log + 1] = self.name .. ' update' end
        function Screen:OnDestroy() log[#log + 1] = self.name .. ' destroy' end
        first = setmetatable({ name = 'first' }, Screen)
        second = { name = 'second', LateUpdate = function(self) log[#log + 1] = self.name .. ' late' end }
        behaviour:SetBehaviour(first)
    )");
    Frames(1, 0.1f);
    State().DoString("behaviour:SetBehaviour(second) sameEnv = rawequal(behaviour.scriptEnv, second)");
    Frames(1, 0.1f);
    EXPECT_TRUE(State().GetGlobal<bool>("sameEnv"));
    engine::Object::DestroyImmediate(behaviour->gameObject());
    // Rebinding logs "first destroy" before `second` gets its frame. Destroying the object at the
    // end adds nothing, as `second` has no OnDestroy.
    EXPECT_EQ(Log(), (std::vector<std::string>{"first update", "first destroy", "second late"}));
}

TEST_F(Helpers, ObjectHelperFillsTheTableAndForwardsEvents) {
    auto* go = engine::GameObject::Create("panel");
    auto* helper = go->AddComponent<game::LuaGameObjectHelper>();
    auto* icon = engine::GameObject::Create("icon");
    // The null entry checks that an unset object leaves its field nil rather than failing the
    // whole load.
    helper->gameObjectPrefabs = {{"icon", icon}, {"missing", nullptr}};
    State().SetGlobal("helper", helper);
    State().DoString(R"(
        view = {}
        function view:OnClick(arg) log[#log + 1] = 'click[' .. arg .. ']' .. tostring(rawequal(self, view)) end
        helper:LoadGameObjects(view)
        iconName = view.icon.name
        hasHelper = rawequal(view.luaHelp, helper)
        missing = view.missing
    )");
    EXPECT_EQ(State().GetGlobal<std::string>("iconName"), "icon");
    EXPECT_TRUE(State().GetGlobal<bool>("hasHelper"));
    EXPECT_FALSE(State().GetGlobal<lua::Ref>("missing"));

    // The text up to the first comma names the function and the part up to the next comma is its
    // argument. Without a comma the argument is an empty string, and "third" is dropped.
    helper->OnEvent("OnClick");
    helper->OnEvent("OnClick,second,third");
    helper->OnEvent("NoSuchField,x");
    EXPECT_EQ(Log(), (std::vector<std::string>{"click[]true", "click[second]true"}));

    helper->UnloadGameObjects();
    State().DoString("zeros = { view.luaHelp, view.icon, view.missing }");
    // Unloading sets the fields to the number 0, not to nil, including the one that never held an
    // object.
    EXPECT_EQ(State().GetGlobal<std::vector<std::int64_t>>("zeros"), (std::vector<std::int64_t>{0, 0, 0}));
    helper->OnEvent("OnClick");
    EXPECT_EQ(Log().size(), 2u);
}

}  // namespace
