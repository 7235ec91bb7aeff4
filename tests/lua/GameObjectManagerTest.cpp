/*
 * Exercises the registry that hands out ids for game objects, first through direct calls and then
 * from Lua, together with the transform binding. Each test works on the one shared registry
 * instance, which the fixture empties before and after. Tests that run scripts must call Start
 * first, since the fixture's SetUp opens no Lua state.
 */
#include "core/lua/GameObjectManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "tests/lua/ScriptFixture.h"

namespace {

using game::GameObjectManager;

class Registry : public luatest::ScriptTest {
protected:
    void SetUp() override {
        ScriptTest::SetUp();
        // Entries would otherwise carry over between tests and upset the exact counts expected
        // below.
        registry().Clear();
    }
    void TearDown() override {
        registry().Clear();
        ScriptTest::TearDown();
    }
    static GameObjectManager& registry() { return GameObjectManager::Instance(); }
};

TEST_F(Registry, AddingTwiceKeepsOneEntryAndUnknownIdsAreNeutral) {
    auto* go = engine::GameObject::Create("ship");
    const auto id = registry().AddGameObject(go);
    EXPECT_EQ(registry().AddGameObject(go), id);
    EXPECT_EQ(registry().gameObjectDict.Count(), 1);
    EXPECT_EQ(registry().GetGameObject(id), go);
    // No object has been given id + 1. Reading its position yields zeros, and writing to it is
    // ignored without creating an entry.
    EXPECT_EQ(registry().GetPositionXZ(id + 1), std::make_tuple(0.0f, 0.0f));
    registry().SetPosition(id + 1, 1, 2, 3);
    EXPECT_EQ(registry().GetGameObject(id + 1), nullptr);
    registry().Clear();
    EXPECT_EQ(registry().gameObjectDict.Count(), 0);
    // Clear only forgets the objects: the engine still finds "ship" afterwards.
    EXPECT_EQ(engine::GameObject::Find("ship"), go);
}

TEST_F(Registry, ParentingKeepsTheWorldPlacementOrResetsIt) {
    auto* parent = engine::GameObject::Create("parent");
    parent->transform()->SetPosition({10, 0, 10});
    parent->transform()->SetLocalScale({2, 2, 2});
    auto* child = engine::GameObject::Create("child");
    const auto id = registry().AddGameObject(child);
    registry().SetPosition(id, 1, 2, 3);

    // With false the child stays where it is in the world, at x 1 and z 3, although its parent
    // sits at (10, 0, 10) with scale 2. Its local position therefore has to become (1 - 10) / 2 =
    // -4.5 in x and (3 - 10) / 2 = -3.5 in z.
    registry().SetParent(id, parent->transform(), false);
    EXPECT_EQ(child->transform()->parent(), parent->transform());
    EXPECT_EQ(registry().GetPositionXZ(id), std::make_tuple(1.0f, 3.0f));

    // With true the local placement is reset instead, so the child lands on its parent at (10, 10)
    // and its local scale is one.
    registry().SetParent(id, parent->transform(), true);
    EXPECT_EQ(registry().GetPositionXZ(id), std::make_tuple(10.0f, 10.0f));
    EXPECT_EQ(child->transform()->localScale(), engine::Vector3::one());
}

TEST_F(Registry, ScriptsDriveObjectsById) {
    Start(luatest::kBeats);
    auto* root = engine::GameObject::Create("root");
    auto* leaf = engine::GameObject::Create("leaf");
    leaf->transform()->SetParent(root->transform());
    State().SetGlobal("root", root);
    State().DoString(R"(
        local registry = GameObjectManager.Instance
        id = registry:AddGameObject(root)
        registry:SetPosAndDir(id, 4, 0, 5, 90)
        registry:SetLayer(id, 5)
        x, z = registry:GetPositionXZ(id)
        count = registry.gameObjectDict.Count
        same = rawequal(registry.gameObjectDict[id], root)
        registry:DestroyGameObject(id)
        afterDestroy = registry.gameObjectDict.Count
    )");
    EXPECT_FLOAT_EQ(State().GetGlobal<float>("x"), 4);
    EXPECT_FLOAT_EQ(State().GetGlobal<float>("z"), 5);
    // The script set the layer on the root only, so this shows that SetLayer reaches children too.
    EXPECT_EQ(leaf->layer(), 5);
    EXPECT_EQ(State().GetGlobal<int>("count"), 1);
    // rawequal bypasses any __eq metamethod, so the dictionary must hand back the very same Lua
    // value that was passed in as `root`.
    EXPECT_TRUE(State().GetGlobal<bool>("same"));
    EXPECT_EQ(State().GetGlobal<int>("afterDestroy"), 0);
}

TEST_F(Registry, TransformsTakeAndGiveVectorsByValue) {
    Start(luatest::kBeats);
    auto* go = engine::GameObject::Create("probe");
    State().SetGlobal("go", go);
    State().DoString(R"(
        local t = go.transform
        t.position = Vector3(1, 2, 3)
        local p = t.position
        p.x = 100
        x, length = t.position.x, Vector3(3, 4, 0).magnitude
    )");
    // `p` is a copy of the position, so writing 100 to its x leaves the transform at (1, 2, 3).
    // Only assigning a whole vector to t.position moves the object.
    EXPECT_EQ(go->transform()->position(), engine::Vector3(1, 2, 3));
    EXPECT_FLOAT_EQ(State().GetGlobal<float>("x"), 1);
    EXPECT_FLOAT_EQ(State().GetGlobal<float>("length"), 5);
}

}  // namespace
