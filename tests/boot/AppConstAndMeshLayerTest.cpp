/*
 * Checks when a mesh's drawing order is applied and what the shared boot constants hold. The first
 * test sets the component's value and steps the engine by hand to tell the time before Start from
 * the time after it; the second compares constants with each other and with literals.
 */
#include <gtest/gtest.h>

#include "core/boot/AppConst.h"
#include "core/boot/meshrenderlayer.h"
#include "platform/engine/Renderer.h"
#include "tests/boot/UpdateFixture.h"

namespace game::boottest {
namespace {

using AppConstAndMeshLayerTest = UpdateTest;

TEST_F(AppConstAndMeshLayerTest, TheMeshTakesItsDrawingOrderWhenTheComponentStarts) {
    engine::GameObject* mesh = engine::GameObject::Create("Mesh");
    auto* renderer = mesh->AddComponent<engine::MeshRenderer>();
    mesh->AddComponent<meshrenderlayer>()->OrderInlayer = 7;
    EXPECT_EQ(renderer->sortingOrder(), 0) << "not before Start";
    engine::Engine::Frame(1.0f / 60);
    EXPECT_EQ(renderer->sortingOrder(), 7);

    // A component without a renderer beside it gets through its Start with one logged line that
    // names its object.
    engine::GameObject::Create("Bare")->AddComponent<meshrenderlayer>();
    engine::Engine::Frame(1.0f / 60);
    EXPECT_EQ(Logged("meshrenderlayer: Bare has no MeshRenderer"), 1);
}

TEST_F(AppConstAndMeshLayerTest, SharedConstants) {
    EXPECT_EQ(AppConst::TagDefine().size(), 5u);
    // Each tag maps to its own name, so key and value must be changed together.
    for (const auto& [tag, value] : AppConst::TagDefine()) EXPECT_EQ(tag, value);
    EXPECT_EQ(fmt::format(fmt::runtime(AppConst::FightPath), "galaxy/galaxyCtrlResident"),
              "UI/Prefabs/galaxy/galaxyCtrlResident.prefab");
    EXPECT_EQ(AppConst::ProjectPath(), engine::Application::dataPath() + "/../");
    EXPECT_EQ(AppConst::LuaEditorFullPath(), AppConst::ProjectPath() + "Lua/");
}

}  // namespace
}  // namespace game::boottest
