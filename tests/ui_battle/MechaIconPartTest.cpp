#include <string>

#include "battle/core/AirShipBattleMgr.h"
#include "battle/core/BattleCoreMethodNumbers.h"
#include "battle/core/FighterLogicColletion.h"
#include "battle/units/AirShipLogic.h"
#include "battle/units/PlaneLogic.h"
#include "battle/units/PlaneManager.h"
#include "config/tables/CSVBuffConfig_N.h"
#include "config/tables/CSVHangarConfig.h"
#include "config/tables/CSVMechaBehaviorArgsConfig.h"
#include "config/tables/CSVMechaConfig.h"
#include "config/tables/CSVMechaEntryConfig.h"
#include "config/tables/CSVMechaLevelConfig.h"
#include "core/lua/LuaScriptManager.h"
#include "platform/engine/ui/Text.h"
#include "platform/hotfix/PatchRegistry.h"
#include "tests/battle/units/PlaneFixture.h"
#include "tests/ui_battle/BattleScreenFixture.h"
#include "tests/ui_battle/PartTree.h"
#include "ui/battle/UIMechaIconPart.h"

namespace uibattletest {
namespace {

using game::EFactionType;

// The mecha icons of a free battle whose own carrier (ship 120, one hangar) brings the
// signed-in player's mecha 302 (shield 10) and whose second own carrier brings a mecha of
// another player of the same side. A mecha's first sortie waits 10000 ms.
class MechaIconPartTest : public BattleScreenTest {
protected:
    void SetUp() override {
        BattleScreenTest::SetUp();
        namespace kit = game::battletest;
        LoadGlobals("{ {'BattleSpeedScale', '0;1;2;4', 3}, {'MainGridNum', '3;4', 3}, {'CBARangeParam', '1;1', 3} }");
        const std::string ships = kit::kShipRows;
        shipRows = ships.substr(0, ships.rfind('}')) + "," + kit::kPlaneShipRows;
        Load<game::CSV::CSVMechaConfig>(kit::kMechaRows);
        Load<game::CSV::CSVMechaLevelConfig>(kit::kMechaLevelRows);
        Load<game::CSV::CSVMechaEntryConfig>(kit::kMechaEntryRows);
        Load<game::CSV::CSVMechaBehaviorArgsConfig>(kit::kMechaBehaviorRows);
        Load<game::CSV::CSVHangarConfig>(kit::kHangarRows);
        Load<game::CSV::CSVBuffConfig_N>("{ [1] = Row{ BuffID = 1, BuffType = 1, Duration = -1 } }");
        node =
            BuildPartTree("mechaPart", {"!noMechaTex:Text", "Scroll View/Viewport/Content", "!mechaItem",
                                        "mechaItem/Image:Image", "mechaItem/cdMask:Image", "mechaItem/percentTex:Text",
                                        "mechaItem/progressPart/shieldProgress/progress:Image",
                                        "mechaItem/progressPart/hpProgress/progress:Image",
                                        "mechaItem/progressPart/prepareProgress/progress:Image"});
    }
    void TearDown() override {
        part.Dispose();
        BattleScreenTest::TearDown();
    }

    game::AirShipInfo& AddCarrier(int32_t slot, int32_t mechaId, int64_t playerId) {
        game::AirShipInfo& ship = script.AddShip(EFactionType::Defense, slot, 1000, 0, playerId, 120);
        game::pb::ProtoPlaneInfo plane;
        plane.SetPlaneId(mechaId);
        plane.SetLevel(1);
        plane.SetQuality(1);
        plane.SetPlaneSrl(9000 + mechaId);
        plane.SetPosition(1);
        ship.MechaInfos.emplace_back(plane, playerId);
        return ship;
    }
    void StartWithMechas() {
        script.AddPlayer(kOwnPlayer, EFactionType::Defense);
        script.AddPlayer(kOtherPlayer, EFactionType::Defense, false);
        own = &AddCarrier(0, 302, kOwnPlayer);
        AddCarrier(1, 301, kOtherPlayer);
        script.AddShip(EFactionType::Attacker, 0, 1000, 0, 9);
        StartFreedom(game::EFreedomSubType::Normal);
        part.Init(node);
    }
    // Logic steps of 120 ms until the battle time reaches `ms`.
    void RunTo(int32_t ms) {
        while (Mgr().GetBattleDurTime() < ms) Frame(0.12f);
    }
    game::PlaneLogic& OwnPlane() {
        auto& ship = dynamic_cast<game::AirShipLogic&>(*Mgr().GetFighterLogicCollection()->GetAirShipBySrl(own->Srl));
        return *ship.PlaneMgr()->GetPlaneController()->PlaneList().at(0);
    }
    engine::Transform* Icon() const { return node->Find("Scroll View/Viewport/Content")->GetChild(0); }
    bool Shown(const char* path) const { return Icon()->Find(path)->gameObject()->activeSelf(); }
    std::string Percent() const { return Icon()->Find("percentTex")->GetComponent<engine::Text>()->text(); }

    static constexpr int64_t kOtherPlayer = 8;
    engine::Transform* node = nullptr;
    game::AirShipInfo* own = nullptr;
    UI::UIMechaIconPart part;
};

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
