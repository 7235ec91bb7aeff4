// Method patches of the battle view receive their objects and replace the bodies.

#include <gtest/gtest.h>

#include "battle/view/BattleViewMethodNumbers.h"
#include "battle/view/EntityBase.h"
#include "battle/view/EntityCtrlCenter.h"
#include "battle/view/IntSeparation.h"
#include "platform/hotfix/PatchRegistry.h"
#include "platform/lua/Lua.h"
#include "tests/battle/view/ViewFixture.h"
#include "tests/support/PatchCases.h"

namespace game::testing {
namespace {

class BattleViewPatchTest : public BattleViewTest {
protected:
    // The registry is shared by the whole process, so a patch left in it would reach later tests.
    // It is emptied first, so that the base teardown runs the original bodies.
    void TearDown() override {
        hotfix::PatchRegistry::Instance().Clear();
        BattleViewTest::TearDown();
    }
};

// Each case gives a name, a method number, the Lua function that takes the body's place and a
// check that holds when the replacement ran.
TEST_F(BattleViewPatchTest, PatchesReplaceTheViewsOperations) {
    namespace m = methods;
    // A generic lambda, so that the method constants of different classes can all be passed to it.
    const auto number = [](auto method) { return ::testsupport::MethodNumber(method); };
    ::testsupport::RunPatchCases({
        {"EntityBase.Update", number(m::EntityBase::Update), "function(self, dt) return false end",
         [] {
             auto* entity = Pools().SpawnClass<EntityBase>();
             entity->InitEnity(EFactionType::None, 1, 0);
             // The result is kept in a variable because the entity has to go back to its pool
             // before the check returns.
             const bool patched = !entity->Update(120);
             Pools().DespawnClass(entity);
             return patched;
         }},
        {"IntSeparation.Init", number(m::IntSeparation::Init), "function(self, num) end",
         [] {
             IntSeparation digits;
             digits.Init(1234);
             // The patch does nothing, so the four digits of 1234 are never split off.
             return digits.Length() == 0;
         }},
        {"EntityCtrlCenter.CreateAirShip", number(m::EntityCtrlCenter::CreateAirShip),
         "function(self, side, srl, id, skin, pos, dir) end",
         [] {
             EntityCtrlCenter centre;
             centre.Init();
             centre.CreateAirShip(EFactionType::Defense, 5, 1, 0, {}, {});
             // The empty patch creates no ship, so the centre's list stays empty.
             return centre.Entitys().empty();
         }},
        // A monster's move turns the monster through MonsterSyncDir's patch, not its body.
        {"EntityCtrlCenter.MonsterSyncDir from a move", number(m::EntityCtrlCenter::MonsterSyncDir),
         "function(self, srl, dir) end",
         [] {
             EntityCtrlCenter centre;
             centre.Init();
             auto* monster = centre.SpawnEntityClass<EntityBase>(7);
             monster->InitEnity(EFactionType::Attacker, 7, 0);
             monster->SetTowardType(1);
             centre.MonsterSyncPos(7, {1.0f, 0.0f});
             // The position comes from the unpatched move, while the identity rotation (0, 0, 0,
             // 1) shows that the turn went to the empty patch.
             const engine::Quaternion turn = monster->Rotation();
             return monster->Position() == engine::Vector2{1.0f, 0.0f} && turn.x == 0.0f && turn.y == 0.0f &&
                    turn.z == 0.0f && turn.w == 1.0f;
         }},
        // Also for a monster whose toward type the body would not turn.
        {"EntityCtrlCenter.MonsterSyncDir from a move that turns nothing", number(m::EntityCtrlCenter::MonsterSyncDir),
         "function(self, srl, dir) error('reached') end",
         [] {
             EntityCtrlCenter centre;
             centre.Init();
             auto* monster = centre.SpawnEntityClass<EntityBase>(7);
             monster->InitEnity(EFactionType::Attacker, 7, 0);
             try {
                 // The Lua error passes up through the move as an exception; reaching the line
                 // after it would mean that the patch was not called.
                 centre.MonsterSyncPos(7, {1.0f, 0.0f});
             } catch (const lua::LuaException&) {
                 return true;
             }
             return false;
         }},
    });
}

}  // namespace
}  // namespace game::testing
