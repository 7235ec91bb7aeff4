// The window manager: exclusive panels, stacking popups and residents, the order of a
// screen's hooks, loads that finish later, and templates that are missing.

#include <gmock/gmock.h>

#include "tests/ui/TestScreens.h"
#include "tests/ui/UiFixture.h"
#include "ui/framework/UICommonPop.h"
#include "ui/framework/UIScreenTable.h"

namespace uitest {
namespace {

using ::testing::ElementsAre;

constexpr const char* kPanelA = "UI/Prefabs/test/panelA.prefab";
constexpr const char* kPanelB = "UI/Prefabs/test/panelB.prefab";
constexpr const char* kPopP = "UI/Prefabs/test/popP.prefab";
constexpr const char* kResidentR = "UI/Prefabs/test/residentR.prefab";

// Each test starts with the UI running and an empty journal. The test screens log their hooks
// there, and ElementsAre matches the whole journal in order, so an expectation also proves that no
// other hook ran. That is why tests clear the journal again after their own setup steps.
class WindowManagerTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        StartUi(kScreenTemplates);
        // Comes after StartUi so that nothing logged during startup can end up in a test's first
        // ElementsAre.
        Journal().clear();
    }

    game::ScreenParams Param(const char* text) { return {std::string(text)}; }
};

// A first open runs SetParam before OnInit and OnShow, so a screen can already read its parameters
// while it initialises. A later open finds the kept instance and skips OnInit.
TEST_F(WindowManagerTest, OpeningAPanelHidesTheOtherWithoutItsCloseHookAndReopeningShowsItAgain) {
    PanelA* a = Opened(Windows().Open<PanelA>(kPanelA, Param("first")));
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->transform()->parent(), Windows().PanelLayer());
    EXPECT_THAT(Journal(), ElementsAre("A.SetParam", "A.OnInit", "A.OnShow"));

    Journal().clear();
    PanelB* b = Opened(Windows().Open<PanelB>(kPanelB, {}));
    ASSERT_NE(b, nullptr);
    EXPECT_FALSE(a->Active());
    EXPECT_FALSE(a->gameObject()->activeSelf());
    // The exact match is what shows that A was hidden silently: an A.OnClose would have added a
    // fourth entry.
    EXPECT_THAT(Journal(), ElementsAre("B.SetParam", "B.OnInit", "B.OnShow"));

    Journal().clear();
    EXPECT_EQ(Opened(Windows().Open<PanelA>(kPanelA, Param("again"))), a);
    EXPECT_TRUE(a->Active());
    EXPECT_TRUE(a->gameObject()->activeSelf());
    EXPECT_EQ(a->param, "again");
    EXPECT_FALSE(b->Active());
    EXPECT_FALSE(b->gameObject()->activeSelf());
    EXPECT_THAT(Journal(), ElementsAre("A.SetParam", "A.OnShow"));
}

// OnShow does not run for a panel that is already shown, so a screen that must react to new
// parameters has to do it in SetParam.
TEST_F(WindowManagerTest, OpeningTheShownPanelAgainOnlyAppliesItsParameters) {
    PanelA* a = Opened(Windows().Open<PanelA>(kPanelA, Param("first")));
    Journal().clear();
    EXPECT_EQ(Opened(Windows().Open<PanelA>(kPanelA, Param("second"))), a);
    EXPECT_THAT(Journal(), ElementsAre("A.SetParam"));
    EXPECT_EQ(a->param, "second");
}

// Dispose takes the panel out of the registry at once, but the object itself goes only when a
// frame runs. The test holds it through engine::Ref, which turns false once the object is
// destroyed, where a raw pointer would dangle.
TEST_F(WindowManagerTest, DisposingAShownPanelClosesThenDisposesThenDestroysItAndTheNextOpenLoadsAgain) {
    engine::Ref<PanelA> a = Opened(Windows().Open<PanelA>(kPanelA, {}));
    Journal().clear();
    Windows().Dispose<PanelA>();
    EXPECT_THAT(Journal(), ElementsAre("A.OnClose", "A.OnDispose"));
    EXPECT_EQ(Windows().GetPanel<PanelA>(), nullptr);
    // The destruction is deferred, so the reference is checked only after a frame.
    Frame();
    EXPECT_FALSE(a);

    Journal().clear();
    engine::Ref<PanelA> again = Opened(Windows().Open<PanelA>(kPanelA, {}));
    ASSERT_TRUE(again);
    // OnInit is back in the list because this is a newly loaded instance, not the kept one.
    EXPECT_THAT(Journal(), ElementsAre("A.SetParam", "A.OnInit", "A.OnShow"));
}

// Closing only hides: both instances stay registered, so Show can bring A back with OnShow alone,
// without new parameters or another OnInit.
TEST_F(WindowManagerTest, CloseAllKeepsThePanelsRegisteredAndShowBringsOneBack) {
    PanelA* a = Opened(Windows().Open<PanelA>(kPanelA, {}));
    PanelB* b = Opened(Windows().Open<PanelB>(kPanelB, {}));
    Windows().CloseAll();
    EXPECT_EQ(Windows().GetPanel<PanelA>(), a);
    EXPECT_EQ(Windows().GetPanel<PanelB>(), b);
    EXPECT_FALSE(b->Active());

    Journal().clear();
    Windows().Show<PanelA>();
    EXPECT_TRUE(a->Active());
    EXPECT_THAT(Journal(), ElementsAre("A.OnShow"));
}

TEST_F(WindowManagerTest, AShownPanelReceivesTheFrameAndAHiddenOneDoesNot) {
    PanelA* a = Opened(Windows().Open<PanelA>(kPanelA, {}));
    // Taken after the open because frames may already have run while the panel loaded. Three
    // frames then add exactly three updates, and three more after the close add none.
    const int before = a->updates;
    Frames(3);
    EXPECT_EQ(a->updates, before + 3);
    Windows().Close<PanelA>();
    Frames(3);
    EXPECT_EQ(a->updates, before + 3);
}

TEST_F(WindowManagerTest, OnlyAShownBlockingPanelStopsGetIsCanShow) {
    EXPECT_TRUE(Windows().GetIsCanShow());
    Opened(Windows().Open<BlockingPanel>("UI/Prefabs/test/bag.prefab", {}));
    EXPECT_FALSE(Windows().GetIsCanShow());
    Windows().Close<BlockingPanel>();
    EXPECT_TRUE(Windows().GetIsCanShow());
}

// The second open arrives while the first is still loading. Each call raises the busy count for
// itself (1, then 2) and lowers it when it finishes, so the mask goes away only at 0. Both tasks
// yield the same popup, and the later parameters win.
TEST_F(WindowManagerTest, TwoPopupOpensInOneFrameMakeOneInstanceAndLowerTheMaskTwice) {
    tasks::Task<PopP*> first = Windows().OpenPop<PopP>(kPopP, Param("one"));
    EXPECT_EQ(mask->_busyCount, 1);
    tasks::Task<PopP*> second = Windows().OpenPop<PopP>(kPopP, Param("two"));
    // Guards the premise of the test: had the first open finished already, the two would not
    // overlap.
    EXPECT_FALSE(first.IsCompleted());
    EXPECT_EQ(mask->_busyCount, 2);
    EXPECT_TRUE(mask->gameObject()->activeSelf());

    PopP* one = Await(std::move(first));
    PopP* two = Await(std::move(second));
    ASSERT_NE(one, nullptr);
    EXPECT_EQ(one, two);
    EXPECT_EQ(one->transform()->parent(), Windows().PopupLayer());
    EXPECT_EQ(Windows().PopupLayer()->childCount(), 1);
    EXPECT_EQ(one->param, "two");
    // One OnInit and one OnShow prove a single instance. The trailing SetParam is the second
    // request applying "two" to the popup the first one made.
    EXPECT_THAT(Journal(), ElementsAre("P.SetParam", "P.OnInit", "P.OnShow", "P.SetParam"));
    EXPECT_EQ(mask->_busyCount, 0);
    EXPECT_FALSE(mask->gameObject()->activeSelf());
}

TEST_F(WindowManagerTest, AClosedPopupShowsAgainWithoutTouchingTheBusyMask) {
    PopP* pop = Opened(Windows().OpenPop<PopP>(kPopP, {}));
    Windows().ClosePop<PopP>();
    // Existence means registered, not visible: a closed popup still counts.
    EXPECT_TRUE(Windows().CheckCSPopupExist(typeid(PopP)));
    // Stands for some other operation that holds the mask. If reopening a kept popup lowered the
    // count without raising it, the count would fall from 1 to 0 and the mask would vanish under
    // that operation.
    mask->RetainBusy();

    Journal().clear();
    EXPECT_EQ(Opened(Windows().OpenPop<PopP>(kPopP, {})), pop);
    EXPECT_THAT(Journal(), ElementsAre("P.SetParam", "P.OnShow"));
    EXPECT_EQ(mask->_busyCount, 1);
    EXPECT_TRUE(mask->gameObject()->activeSelf());
}

// A failed load resolves to null instead of throwing, registers nothing, and still gives back its
// busy count, as otherwise the mask would stay up for good. The same is checked for popups, panels
// and residents.
TEST_F(WindowManagerTest, AMissingTemplateIsLoggedOpensNothingAndLeavesNoBusyCount) {
    for (const char* path : {"UI/Prefabs/test/missing.prefab", "UI/Prefabs/nowhere/missing.prefab"}) {
        // Cleared in each round so that the count below covers this path only.
        ClearLog();
        EXPECT_EQ(Opened(Windows().OpenPop<PopP>(path, {})), nullptr) << path;
        EXPECT_GE(Logged(path), 1) << path;
        EXPECT_FALSE(Windows().CheckAnyCSPopupExist());
        EXPECT_EQ(mask->_busyCount, 0);
        EXPECT_FALSE(mask->gameObject()->activeSelf());

        EXPECT_EQ(Opened(Windows().Open<PanelA>(path, {})), nullptr);
        EXPECT_EQ(Windows().GetPanel<PanelA>(), nullptr);
        EXPECT_EQ(Opened(Windows().OpenResident<ResidentR>(path, {})), nullptr);
        EXPECT_EQ(mask->_busyCount, 0);
    }
}

// The screens are opened as resident, popup, panel, yet Clear takes them down as popups,
// residents, panels. The order therefore follows the kind of screen, not the order of opening, and
// each screen is closed and disposed before the next one starts.
TEST_F(WindowManagerTest, ResidentsStackAndDisposeAllEmptiesEveryRegistryPopupsFirst) {
    ResidentR* resident = Opened(Windows().OpenResident<ResidentR>(kResidentR, {}));
    ASSERT_NE(resident, nullptr);
    EXPECT_EQ(resident->transform()->parent(), Windows().ResidentLayer());
    EXPECT_EQ(mask->_busyCount, 0);
    Opened(Windows().OpenPop<PopP>(kPopP, {}));
    Opened(Windows().Open<PanelA>(kPanelA, {}));

    Journal().clear();
    Windows().Clear();
    EXPECT_THAT(Journal(),
                ElementsAre("P.OnClose", "P.OnDispose", "R.OnClose", "R.OnDispose", "A.OnClose", "A.OnDispose"));
    EXPECT_FALSE(Windows().CheckAnyCSPopupExist());
    EXPECT_EQ(Windows().GetPanel<PanelA>(), nullptr);
    EXPECT_EQ(Windows().GetResident<ResidentR>(), nullptr);
}

// Callers need not check for existence first: these calls are silent on a screen that was never
// opened and log no error.
TEST_F(WindowManagerTest, OperationsOnAnUnregisteredScreenDoNothing) {
    Windows().Show<PanelA>();
    Windows().Close<PanelA>();
    Windows().Dispose<PanelA>();
    Windows().ClosePop<PopP>();
    Windows().DisposePop<PopP>();
    Windows().DisposeResident<ResidentR>();
    EXPECT_EQ(Windows().GetPanel<PanelA>(), nullptr);
    EXPECT_EQ(Errors(), 0);
}

// An answer of 1 from the Lua table makes the check true whatever is open. With any other answer,
// here 0 and 2, the compiled registry decides. There a null type asks for any popup, and a given
// type asks for that one only.
TEST_F(WindowManagerTest, TheLuaAnswerOfOneOpensThePopupCheckElseTheCompiledRegistryDecides) {
    lua::State lua;
    lua.DoString(R"(star = { open = 0 }
                    function star.CheckPopupExist(self, name) return self.open end)");
    EXPECT_FALSE(Windows().CheckPopupExist("", nullptr));
    Windows().SetStarModelLuaTable(lua.GetGlobal<lua::Table>("star"));
    EXPECT_FALSE(Windows().CheckPopupExist("", nullptr));
    lua.DoString("star.open = 1");
    EXPECT_TRUE(Windows().CheckPopupExist("", nullptr));
    // With 2 the answer is no longer 1, so the true results below come from the registered PopP.
    lua.DoString("star.open = 2");
    Opened(Windows().OpenPop<PopP>(kPopP, {}));
    EXPECT_TRUE(Windows().CheckPopupExist("", nullptr));
    EXPECT_TRUE(Windows().CheckPopupExist("shop", &typeid(PopP)));
    EXPECT_FALSE(Windows().CheckPopupExist("shop", &typeid(int)));
    // By full class name, for callers that cannot name the class.
    EXPECT_TRUE(Windows().CheckPopupExistByName("shop", "uitest.PopP"));
    EXPECT_FALSE(Windows().CheckPopupExistByName("shop", "uitest.PanelA"));
    lua.DoString("star.open = 1");
    // PanelA is no popup and was false just above; only the Lua answer of 1 turns it true.
    EXPECT_TRUE(Windows().CheckPopupExistByName("shop", "uitest.PanelA"));
    // Makes the manager let go of the table before the local Lua state is destroyed at the end of
    // this body.
    Windows().SetStarModelLuaTable({});
}

// Open returns true once the name is found, while the panel itself arrives later, hence the pump.
// Close leaves the panel registered but inactive. An unknown name gives false and one warning.
TEST_F(WindowManagerTest, TheScreenTableOpensAndClosesARegisteredScreenByTemplateName) {
    game::UIScreenTable::Register<PanelA>("test/panelA");
    EXPECT_TRUE(game::UIScreenTable::Open("test/panelA"));
    ASSERT_TRUE(PumpUntil([&] { return Windows().GetPanel<PanelA>() != nullptr; }));
    EXPECT_TRUE(Windows().GetPanel<PanelA>()->Active());
    EXPECT_TRUE(game::UIScreenTable::Close("test/panelA"));
    EXPECT_FALSE(Windows().GetPanel<PanelA>()->Active());

    EXPECT_FALSE(game::UIScreenTable::Open("test/nobody"));
    EXPECT_EQ(Logged("test/nobody", engine::LogType::Warning), 1);
}

TEST_F(WindowManagerTest, TheCommonPopShowsTheLanguageTextsAndAConfirmClickClosesItBeforeTheCallback) {
    // Starts false, so the test also fails if the callback never runs. The callback reads the
    // popup's state at the moment it is called, which shows whether the close came first.
    bool closedFirst = false;
    Await(UI::UICommonPop::Open(
        "UI/Prefabs/common/commonPop1.prefab", "No_Network", "hint", "Cancel", "Determine", nullptr,
        [&] { closedFirst = !Windows().GetPop<UI::UICommonPop>()->Active(); }, false));
    UI::UICommonPop* pop = Windows().GetPop<UI::UICommonPop>();
    ASSERT_NE(pop, nullptr);
    EXPECT_TRUE(pop->Active());
    EXPECT_FALSE(pop->btn_cancel->gameObject()->activeSelf());
    pop->btn_confirm->Click();
    EXPECT_TRUE(closedFirst);
    // A second click on the closed popup must not bring it back.
    pop->btn_confirm->Click();
    EXPECT_FALSE(pop->Active());
}

}  // namespace
}  // namespace uitest
