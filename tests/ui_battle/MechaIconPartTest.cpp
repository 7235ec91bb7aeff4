#include <string>

#include "battle/core/AirShipBattleMgr.h"
#include "battle/core/BattleCoreMethodNumbers.h"
#include "battle/core/FighterLogicColletion.h"
#include "battle/units/AirShipLogic.h"
#include "battle/units/PlaneLogic.h"
#include "battle/units/PlaneManager.h"
#include "core/lua/LuaScriptManager.h"
#include "platform/engine/ui/Image.h"
#include "platform/hotfix/PatchRegistry.h"
#include "tests/ui_battle/MechaIconPartFixture.h"

namespace uibattletest {
namespace {

using game::EFactionType;

TEST_F(MechaIconPartTest, OnlyTheSignedInPlayersMechasGetIconsAndARefillShowsItsPercentThenTheShieldBar) {
    StartWithMechas();
    ASSERT_EQ(part.IconCount(), 1u);
    EXPECT_EQ(node->Find("Scroll View/Viewport/Content")->childCount(), 1);
    EXPECT_FALSE(node->Find("noMechaTex")->gameObject()->activeSelf());
    RunTo(5000);
    // 5040 ms of the 10000 ms before the first sortie.
    EXPECT_EQ(Percent(), "50%");
    EXPECT_TRUE(Shown("cdMask") && Shown("percentTex") && Shown("progressPart/prepareProgress"));
    EXPECT_FALSE(Shown("progressPart/shieldProgress") || Shown("progressPart/hpProgress"));
    EXPECT_FLOAT_EQ(Icon()->Find("cdMask")->GetComponent<engine::Image>()->fillAmount(), 0.504f);
    RunTo(11000);
    ASSERT_EQ(OwnPlane().PlaneData()->PlaneTimeData()->State, game::PlaneUsingState::InUse);
    EXPECT_FALSE(Shown("cdMask") || Shown("percentTex") || Shown("progressPart/prepareProgress"));
    EXPECT_TRUE(Shown("progressPart/shieldProgress"));
    OwnPlane().SetShield(0);
    EXPECT_TRUE(Shown("progressPart/hpProgress"));
    EXPECT_FALSE(Shown("progressPart/shieldProgress"));
}

TEST_F(MechaIconPartTest, AHiddenPartDoesNotRefreshAndShowingItRefreshesAtOnce) {
    StartWithMechas();
    RunTo(1000);
    const std::string before = Percent();
    part.SetActive(false);
    RunTo(5000);
    EXPECT_EQ(Percent(), before);
    part.SetActive(true);
    EXPECT_EQ(Percent(), "50%");
}

// The icon keeps its plane from one step to the next only while no ship or plane has left
// the registry: once its plane has, the icon is left as it was.
TEST_F(MechaIconPartTest, AnIconIsLeftAsItWasOnceItsPlaneLeavesTheRegistry) {
    StartWithMechas();
    RunTo(2000);
    const std::string before = Percent();
    Mgr().GetFighterLogicCollection()->DeSpawnFighter(OwnPlane().Srl(), game::EFighterType::Mecha);
    RunTo(4000);
    EXPECT_EQ(Percent(), before);
}

// A carrier that leaves passes its planes to the side's other ship: the icon follows its
// plane there and shows the refill its new carrier counts.
TEST_F(MechaIconPartTest, AnIconFollowsItsPlaneToTheShipItPassesToWhenItsCarrierLeaves) {
    StartWithMechas();
    RunTo(2000);
    const uint32_t planeSrl = OwnPlane().Srl();
    game::FighterLogicColletion& registry = *Mgr().GetFighterLogicCollection();
    registry.DeSpawnFighter(own->Srl, game::EFighterType::AirShip);
    RunTo(4000);
    game::IFighter* plane = nullptr;
    ASSERT_TRUE(registry.TryGetFighter(planeSrl, plane));
    const uint32_t heir = static_cast<game::PlaneLogic*>(plane)->PlaneData()->OwnerSrl();
    ASSERT_NE(heir, own->Srl);
    auto& ship = dynamic_cast<game::AirShipLogic&>(*registry.GetAirShipBySrl(heir));
    const game::PlaneTimeStateData state = ship.PlaneMgr()->GetPlaneTimeData(planeSrl);
    EXPECT_EQ(Percent(), UI::MechaRefillText(UI::MechaRefillProgress(state.LastTime, state.CountTime)));
}

// While the registry's look-up is patched, the patch is asked at every refresh.
TEST_F(MechaIconPartTest, APatchOfTheRegistrysLookUpIsReachedAtEveryRefresh) {
    StartWithMechas();
    RunTo(1000);
    lua::State& lua = *game::LuaScriptManager::Instance().Luaenv();
    lua.DoString("lookUps = 0 function countLookUp() lookUps = lookUps + 1 return false end", "chunk");
    hotfix::PatchRegistry::Instance().Install(static_cast<int32_t>(game::methods::FighterLogicColletion::TryGetFighter),
                                              lua.GetGlobal<lua::Function>("countLookUp"));
    for (int refresh = 0; refresh < 3; ++refresh) part.RefreshShow();
    hotfix::PatchRegistry::Instance().Clear();
    EXPECT_EQ(lua.GetGlobal<int32_t>("lookUps"), 3);
}

TEST_F(MechaIconPartTest, APlayerWithoutMechasSeesTheNoMechaText) {
    script.AddShip(EFactionType::Defense, 0, 1000, 0, kOwnPlayer);
    script.AddShip(EFactionType::Attacker, 0, 1000, 0, 9);
    StartFreedom(game::EFreedomSubType::Normal);
    part.Init(node);
    EXPECT_EQ(part.IconCount(), 0u);
    EXPECT_TRUE(node->Find("noMechaTex")->gameObject()->activeSelf());
    RunTo(500);
    EXPECT_EQ(node->Find("Scroll View/Viewport/Content")->childCount(), 0);
}

}  // namespace
}  // namespace uibattletest
