// The universe panel: the legend switches kept per player, the time guards of the camera
// size and of the way back, the locate arrow and the ring task in lifesaving mode.

#include <string>
#include <vector>

#include "core/events/GameEventCenter.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/ui/Toggle.h"
#include "tests/ui_galaxy/UniversePanelFixture.h"
#include "ui/framework/IUniversalLocator.h"
#include "ui/galaxy/UIUniverseView.h"

namespace game::testing {
namespace {

TEST_F(UniversePanelTest, LegendSwitchesStartOnAndAreKeptPerPlayer) {
    // With no saved value a switch counts as on. The template has the union switch off, so the
    // panel turns it on, which posts the event and saves 1; the other two are on already and post
    // nothing.
    OpenPanel(false);
    EXPECT_EQ(names, (std::vector<std::string>{"100(true)"})) << "only the toggle the template had off changes";
    EXPECT_EQ(engine::PlayerPrefs::GetInt("7_UniversalUnionPlayerPrefsKey", -1), 1);
    names.clear();
    root->Find("panel/Middle/LegengManageGroup/TogUnion")->GetComponent<engine::Toggle>()->SetIsOn(false);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("7_UniversalUnionPlayerPrefsKey", -1), 0);
    EXPECT_EQ(names, (std::vector<std::string>{"100(false)"}));
    panel->Dispose();
    names.clear();
    // Now the saved 0 wins over a template that has the switch on, so opening turns it off and
    // posts "100(false)".
    OpenPanel(true);
    EXPECT_FALSE(root->Find("panel/Middle/LegengManageGroup/TogUnion")->GetComponent<engine::Toggle>()->isOn());
    EXPECT_EQ(names, (std::vector<std::string>{"100(false)"}));
}

TEST_F(UniversePanelTest, TheCameraSizeAndTheWayBackWaitASecondOfGameTime) {
    OpenPanel();
    GameEventCenter& events = GameEventCenter::Instance();
    events.Post(GameEventID::GalaxyBackToMain);
    EXPECT_TRUE(universe.Take().empty()) << "within the first second";
    // Eight frames of 0.125 s make exactly one second, as 0.125 has an exact binary form; a step
    // such as 0.1 could land just beside the limit.
    Frames(8, 0.125f);
    events.Post(GameEventID::FollowCameraSizeChanged, 30.0f);
    // Only 0.875 s after size 30 was taken, so 40 is dropped. The way back has its own guard and
    // passes at the same moment. One more frame completes the second, and 50 goes through.
    Frames(7, 0.125f);
    events.Post(GameEventID::FollowCameraSizeChanged, 40.0f);
    events.Post(GameEventID::GalaxyBackToMain);
    Frames(1, 0.125f);
    events.Post(GameEventID::FollowCameraSizeChanged, 50.0f);
    EXPECT_EQ(universe.Take(), (std::vector<std::string>{"SetUniverseCameraSize(30)", "ReqEnterRoomFromUniversal",
                                                         "SetUniverseCameraSize(50)"}));
    panel->Close();
    events.Post(GameEventID::GalaxyBackToMain);
    EXPECT_TRUE(universe.Take().empty()) << "handlers live while shown";
}

TEST_F(UniversePanelTest, TheLocateArrowAndTheRingTaskGoThroughTheGalaxyMode) {
    OpenPanel();
    ASSERT_NE(IUniversalLocator::Current(), nullptr);
    IUniversalLocator::Current()->UniversalLocate();
    EXPECT_EQ(universe.Take(), (std::vector<std::string>{"UniversalLocate"}));
    // With a task set, the lifesaving state alone decides: the first press gives the toast and
    // asks for nothing, the second sends the task.
    hud.taskId = 4;
    State().IsLifesavingShip = true;
    panel->OnClickOpenGalaxyEventItem();
    EXPECT_EQ(Toasts(), "T:Lifesaving_Mode_Limitation");
    EXPECT_TRUE(hud.asked.empty());
    State().IsLifesavingShip = false;
    panel->OnClickOpenGalaxyEventItem();
    EXPECT_EQ(hud.asked, (std::vector<std::string>{"SendTaskBattle"}));
    EXPECT_EQ(panel->captionText, "<color=#E2EFF3>第一宇宙</color>");
}

}  // namespace
}  // namespace game::testing
