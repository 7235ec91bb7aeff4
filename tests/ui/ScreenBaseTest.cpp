// The compiled screen bases on their own: show and close guards, dispose of a closed
// screen, the frame hooks, the fixed step passed over while unpatched, and where a
// named child lies.

#include <gmock/gmock.h>

#include "platform/engine/Time.h"
#include "platform/hotfix/PatchRegistry.h"
#include "platform/lua/Lua.h"
#include "tests/ui/TestScreens.h"
#include "tests/ui/UiFixture.h"
#include "ui/framework/UiFrameworkMethodNumbers.h"

namespace uitest {
namespace {

using ::testing::ElementsAre;

// Checks the screen base classes by showing, closing, disposing and initialising small test
// screens on a started UI. The hooks of these screens write to a shared journal, so one comparison
// covers which hooks ran, how often and in what order. The fixed-step test instead counts calls of
// a Lua patch against a counter the engine drives.
class ScreenBaseTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        StartUi();
        // Cleared last, so that anything written while the UI started does not count in a test
        // that compares the whole journal.
        Journal().clear();
    }

    // A closed panel, as the window manager leaves a new instance before Init.
    PanelA* NewPanel() {
        engine::GameObject* object = engine::GameObject::Create<engine::RectTransform>("Panel");
        // Switched off before the component is added, so the panel is attached to an object that
        // is already closed.
        object->SetActive(false);
        return object->AddComponent<PanelA>();
    }
};

TEST_F(ScreenBaseTest, ShowTwiceRunsTheShowHookOnceAndCloseOfAClosedScreenDoesNothing) {
    PanelA* panel = NewPanel();
    // Closing before the first Show must leave no entry, just as the second of the two later
    // closes must not.
    panel->Close();
    panel->Show();
    panel->Show();
    EXPECT_TRUE(panel->Active());
    EXPECT_TRUE(panel->gameObject()->activeSelf());
    panel->Close();
    panel->Close();
    EXPECT_FALSE(panel->gameObject()->activeSelf());
    EXPECT_THAT(Journal(), ElementsAre("A.OnShow", "A.OnClose"));
}

TEST_F(ScreenBaseTest, DisposingAClosedScreenSkipsTheCloseHook) {
    engine::Ref<PanelA> panel = NewPanel();
    panel->Dispose();
    EXPECT_THAT(Journal(), ElementsAre("A.OnDispose"));
    // Destruction takes effect with the frame, after which the reference tests as empty. A raw
    // pointer could not show this.
    Frame();
    EXPECT_FALSE(panel);
}

// A final screen whose fixed step is the base's empty one.
class PassingPanel final : public Journaled<game::UIBattleBase> {
public:
    // Registered from the constructor, so the arrangement holds from the start. As the class is
    // final, no subclass can bring a fixed step of its own that would be passed over.
    PassingPanel() { game::PassEmptyFixedSteps(*this); }

private:
    const char* Tag() const override { return "Passing"; }
};

// Counts the fixed steps, as the engine runs them for any behaviour.
struct FixedStepCount : engine::Behaviour {
    // Gives the true number of fixed steps, which the test needs because a frame of 0.05 s does
    // not hold a whole number of 0.02 s steps.
    void FixedUpdate() override { ++steps; }
    int steps = 0;
};

TEST_F(ScreenBaseTest, APatchOfTheFixedStepRunsAtEveryFixedStepOfAScreenThatPassesItWhileUnpatched) {
    lua::State lua;
    lua.DoString("calls = 0 function count(self) calls = calls + 1 end", "chunk");
    hotfix::PatchRegistry& patches = hotfix::PatchRegistry::Instance();
    const auto number = static_cast<int32_t>(game::methods::UIScreenBase::FixedUpdate);
    const auto install = [&] { patches.Install(number, lua.GetGlobal<lua::Function>("count")); };
    engine::Time::SetFixedDeltaTime(0.02f);
    auto* clock = engine::GameObject::Create("Clock")->AddComponent<FixedStepCount>();
    // Covers both orders: a screen created before the patch is installed and one created after it.
    for (bool patchedFirst : {false, true}) {
        patches.Clear();
        if (patchedFirst) install();
        engine::Ref<PassingPanel> panel =
            engine::GameObject::Create<engine::RectTransform>("Panel")->AddComponent<PassingPanel>();
        Frame(0.05f);
        if (!patchedFirst) install();
        // With the patch installed first, the opening frame has already raised the count, so it is
        // zeroed just where the clock is read.
        lua.DoString("calls = 0", "chunk");
        const int before = clock->steps;
        Frame(0.1f);
        EXPECT_EQ(lua.GetGlobal<int32_t>("calls"), clock->steps - before) << patchedFirst;
        EXPECT_GT(clock->steps, before);

        patches.Remove(number);
        // Steps run while the patch is removed are counted apart and taken off the total, which
        // proves both that they did not call Lua and that the later ones did.
        const int removed = clock->steps;
        Frame(0.1f);
        const int unpatched = clock->steps - removed;
        install();
        Frame(0.1f);
        EXPECT_EQ(lua.GetGlobal<int32_t>("calls"), clock->steps - before - unpatched)
            << "a patch installed again is reached at once";
        // The panel must be gone before the next round, or its fixed steps would add to the calls
        // of the new one.
        panel->Dispose();
        Frame();
        EXPECT_FALSE(panel);
    }
    patches.Clear();
    // No passing screen is left alive here, so installing and clearing once more must work without
    // one. The last clear also drops the Lua function before its state goes out of scope.
    install();
    patches.Clear();
}

// Builds a chain of twelve nested children, each shifted by its depth and scaled by 2. The scale
// would show in the sums if it were applied.
TEST_F(ScreenBaseTest, ANamedChildIsFramedByItsOwnAndItsAncestorsLocalPositionsUpToTheScreen) {
    PanelA* panel = NewPanel();
    panel->transform()->SetLocalPosition({1000.0f, 0.0f, 0.0f});
    engine::Transform* parent = panel->transform();
    std::string path;
    for (int depth = 1; depth <= 12; ++depth) {
        engine::GameObject* child = engine::GameObject::Create<engine::RectTransform>("n" + std::to_string(depth));
        child->transform()->SetParent(parent, false);
        child->transform()->SetLocalPosition({static_cast<float>(depth), 0.0f, 0.0f});
        child->transform()->SetLocalScale({2.0f, 2.0f, 2.0f});
        static_cast<engine::RectTransform*>(child->transform())->SetSizeDelta({10.0f * depth, 5.0f});
        parent = child->transform();
        path += (path.empty() ? "" : "/") + child->name();
    }
    engine::Vector3 position;
    engine::Vector2 size;
    ASSERT_TRUE(panel->GetComponentByName("n1", position, size));
    EXPECT_EQ(position.x, 1001.0f) << "a direct child adds the screen root only, scales not applied";
    EXPECT_EQ(size.x, 10.0f);

    ASSERT_TRUE(panel->GetComponentByName(path, position, size));
    // The sum is 77. The walk ends after ten ancestors, so neither n1's shift of 1 nor the
    // screen's 1000 is included.
    EXPECT_EQ(position.x, 12.0f + 11 + 10 + 9 + 8 + 7 + 6 + 5 + 4 + 3 + 2) << "its ten nearest ancestors";
    EXPECT_EQ(size, engine::Vector2(120.0f, 5.0f));

    EXPECT_FALSE(panel->GetComponentByName("nowhere", position, size));
}

TEST_F(ScreenBaseTest, APanelIsSizedAndGetsTheBlackMaskUnlessTheDeviceIsATabletInTheGalaxy) {
    engine::GameObject* blackMask = uiRoot->transform()->Find("blackMask")->gameObject();
    for (bool tablet : {false, true}) {
        game::UIBattleBase::SetDeviceLandscapeCheck([tablet] { return tablet; });
        // The mask starts in the state opposite to the expected one, so Init has to change it in
        // both rounds.
        blackMask->SetActive(tablet);
        PanelA* panel = NewPanel();
        panel->Init();
        EXPECT_EQ(blackMask->activeSelf(), !tablet) << tablet;
    }
    // The check is shared by all screens, so it is emptied again and later tests do not inherit
    // this one.
    game::UIBattleBase::SetDeviceLandscapeCheck({});
}

}  // namespace
}  // namespace uitest
