// Method patches of the galaxy screens receive their objects and replace the bodies.

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/hotfix/PatchRegistry.h"
#include "tests/core/EngineFixture.h"
#include "tests/support/PatchCases.h"
#include "ui/galaxy/UIGalaxyOreView.h"
#include "ui/galaxy/UIGalaxyMinMapView.h"
#include "ui/galaxy/UiGalaxyMethodNumbers.h"

namespace game::testing {
namespace {

class GalaxyScreensPatchTest : public EngineTest {
protected:
    // The registry is a single instance shared by the whole test program, so a patch left in it
    // would go on replacing the method in later tests.
    void TearDown() override {
        hotfix::PatchRegistry::Instance().Clear();
        EngineTest::TearDown();
    }
};

TEST_F(GalaxyScreensPatchTest, PatchesReplaceTheScreensOperations) {
    namespace m = methods;
    // Turns a method's entry in the numbers table into the number that a patch case is registered
    // under.
    const auto number = [](auto method) { return ::testsupport::MethodNumber(method); };
    ::testsupport::RunPatchCases({
        {"UIGalaxyOreView.RefreshShow", number(m::UIGalaxyOreView::RefreshShow),
         "function(self) self.m_residueNum = 7 end",
         [] {
             // The value 7 is written through self, so reading it back from this object shows both
             // that the patch ran and that it received the right instance.
             auto* ore = engine::GameObject::Create("ore")->AddComponent<UIGalaxyOreView>();
             ore->RefreshShow();
             return ore->m_residueNum == 7;
         }},
        {"UIGalaxyMinMapView.Update", number(m::UIGalaxyMinMapView::Update), "function(self) end",
         [] {
             // The map is never given a tree. The empty patch must leave lastTime at -10, which
             // shows that the method's own body did not run.
             UIGalaxyMinMapView map;
             map.lastTime = -10.0f;
             map.Update();
             return map.lastTime == -10.0f;
         }},
    });
}

}  // namespace
}  // namespace game::testing
