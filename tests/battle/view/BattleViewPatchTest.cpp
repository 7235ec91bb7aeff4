// Method patches of the battle view receive their objects and replace the bodies.

#include <gtest/gtest.h>

#include "battle/view/BattleViewMethodNumbers.h"
#include "battle/view/EntityBase.h"
#include "battle/view/EntityCtrlCenter.h"
#include "battle/view/IntSeparation.h"
#include "platform/hotfix/PatchRegistry.h"
#include "tests/battle/view/ViewFixture.h"
#include "tests/support/PatchCases.h"

namespace game::testing {
namespace {

class BattleViewPatchTest : public BattleViewTest {
protected:
    void TearDown() override {
        hotfix::PatchRegistry::Instance().Clear();
        BattleViewTest::TearDown();
    }
};

TEST_F(BattleViewPatchTest, PatchesReplaceTheViewsOperations) {
    namespace m = methods;
    const auto number = [](auto method) { return ::testsupport::MethodNumber(method); };
    ::testsupport::RunPatchCases({
        {"EntityBase.Update", number(m::EntityBase::Update), "function(self, dt) return false end",
         [] {
             auto* entity = Pools().SpawnClass<EntityBase>();
             entity->InitEnity(EFactionType::None, 1, 0);
             const bool patched = !entity->Update(120);
             Pools().DespawnClass(entity);
             return patched;
         }},
        {"IntSeparation.Init", number(m::IntSeparation::Init), "function(self, num) end",
         [] {
             IntSeparation digits;
             digits.Init(1234);
             return digits.Length() == 0;
         }},
        {"EntityCtrlCenter.CreateAirShip", number(m::EntityCtrlCenter::CreateAirShip),
         "function(self, side, srl, id, skin, pos, dir) end",
         [] {
             EntityCtrlCenter centre;
             centre.Init();
             centre.CreateAirShip(EFactionType::Defense, 5, 1, 0, {}, {});
             return centre.Entitys().empty();
         }},
    });
}

}  // namespace
}  // namespace game::testing
