// The story pop's chain of lines with their characters, offsets and scales, and the
// shadow-mark tip placed over a world point.

#include <tuple>
#include <vector>

#include "config/tables/CSVTalkConfig.h"
#include "core/lua/LuaScriptManager.h"
#include "core/util/CameraExtensions.h"
#include "platform/engine/Camera.h"
#include "tests/ui_battle/BattleScreenFixture.h"
#include "tests/ui_battle/PartTree.h"
#include "ui/battle/UIPlotPop.h"
#include "ui/battle/UIShadowMarkTips.h"
#include "ui/framework/ISpineCharacters.h"

namespace uibattletest {
namespace {

// The right holder has scale 2 and the left one names none, so a test can tell whose scale is
// used. With a line scale of 1.5 the right holder's (2, 2, 1) becomes (3, 3, 1.5).
constexpr const char* kPlotTemplate = R"({"name": "UIPlotPop", "rectTransform": {"sizeDelta": [400, 400]},
  "components": [{"type": "UIPlotPop"}],
  "children": [{"name": "bg_mask", "rectTransform": {}, "children": [
    {"name": "img_talk", "rectTransform": {}, "children": [
      {"name": "txt_name", "rectTransform": {}, "components": [{"type": "Text"}]},
      {"name": "txt_talk", "rectTransform": {}, "components": [{"type": "Text"}]}]},
    {"name": "role", "rectTransform": {}, "children": [
      {"name": "role_left", "rectTransform": {"anchoredPosition": [-100, 0]}},
      {"name": "role_right", "rectTransform": {"anchoredPosition": [100, 0], "scale": [2, 2, 1]}}]}]}]})";

// Characters as handles 1, 2, ... with what was asked of them.
class RecordingCharacters final : public game::ISpineCharacters {
public:
    // The handle is the list's size after the push, so the first character is 1 and 0 is never
    // handed out. The pop reports 0 when it holds no character.
    int32_t CreatSpineInst(int32_t modelId, engine::Transform* parent, float, float, int32_t) override {
        created.push_back({modelId, parent->gameObject()->name()});
        return static_cast<int32_t>(created.size());
    }
    void SetAnimation(int32_t id, const std::string& name, bool loop, int32_t track) override {
        animations.push_back({id, name, loop, track});
    }
    void RecycleItem(int32_t id) override { recycled.push_back(id); }

    std::vector<std::pair<int32_t, std::string>> created;
    std::vector<std::tuple<int32_t, std::string, bool, int32_t>> animations;
    std::vector<int32_t> recycled;
};

// Opens the pop on a three-line talk with a recorder in place of the real characters, so each test
// can read which were created, animated and recycled.
class StoryPopsTest : public BattleScreenTest {
protected:
    void SetUp() override {
        ownTemplates["UI/Prefabs/plot/UIPlotPop.prefab"] = kPlotTemplate;
        BattleScreenTest::SetUp();
        // Install gets the address of a member of this fixture, so TearDown has to take it out
        // again before the fixture is destroyed.
        game::ISpineCharacters::Install(&characters);
        // The lines chain 1, 2, 3 through NextText, and 0 ends the chain. Position 2 uses the
        // right holder, 1 the left, and 3 shows no character. The offset '10#-5' means x 10 and y
        // -5.
        Load<game::CSV::CSVTalkConfig>(
            "{ [1] = Row{ TalkID = 1, NextText = 2, Position = 2, ModelID = 501, Scale = 1.5, Animations = 'talk',"
            "             Name = 100, Text = 300 },"
            "  [2] = Row{ TalkID = 2, NextText = 3, Position = 1, ModelID = 502, Offset = '10#-5', Scale = 1 },"
            "  [3] = Row{ TalkID = 3, NextText = 0, Position = 3, ModelID = 503, Scale = 1 } }");
    }
    // The recorder is uninstalled before the base tear-down, so nothing that runs there can reach
    // it through the installed pointer.
    void TearDown() override {
        game::ISpineCharacters::Install(nullptr);
        BattleScreenTest::TearDown();
    }

    RecordingCharacters characters;
};

TEST_F(StoryPopsTest, TheChainShowsEachLinesCharacterMovesBothHoldersByItsOffsetAndTheLastTapCloses) {
    UI::UIPlotPop* pop = Opened(
        Windows().OpenPop<UI::UIPlotPop>(game::UIBatteManager::FightPath(UI::UIPlotPop::kTemplateName), {int32_t{1}}));
    ASSERT_NE(pop, nullptr);
    engine::Transform* left = pop->leftRoleRect();
    engine::Transform* right = pop->rightRoleRect();
    const engine::Vector3 leftAt = left->localPosition();
    const engine::Vector3 rightAt = right->localPosition();
    EXPECT_EQ(characters.created, (std::vector<std::pair<int32_t, std::string>>{{501, "role_right"}}));
    EXPECT_EQ(characters.animations.back(), std::make_tuple(1, std::string("talk"), false, 0));
    // Both holders get the right one's template scale times the line's: 2 * 1.5 = 3 for x and y,
    // and 1 * 1.5 = 1.5 for z.
    EXPECT_EQ(left->localScale(), engine::Vector3(3.0f, 3.0f, 1.5f)) << "the right holder's scale for both";
    EXPECT_EQ(right->localScale(), engine::Vector3(3.0f, 3.0f, 1.5f));
    EXPECT_EQ(pop->txtRoleName()->text(), "line");
    EXPECT_EQ(pop->txtContent()->text(), "{0}失去了");

    pop->OnClickNext();
    // Moving on gives back handle 1, the character of the first line, and the next one is created
    // under the other holder.
    EXPECT_EQ(characters.recycled, (std::vector<int32_t>{1}));
    EXPECT_EQ(characters.created.back(), std::make_pair(502, std::string("role_left")));
    // The offset moves both holders, although only the left one has a character on this line.
    EXPECT_EQ(left->localPosition(), leftAt + engine::Vector3(10.0f, -5.0f, 0.0f));
    EXPECT_EQ(right->localPosition(), rightAt + engine::Vector3(10.0f, -5.0f, 0.0f));
    // The scale is worked out from the template's value on each line. Multiplying the current one
    // would leave 3 * 1 = 3 here instead of 2.
    EXPECT_EQ(right->localScale(), engine::Vector3(2.0f, 2.0f, 1.0f));

    pop->OnClickNext();
    EXPECT_EQ(characters.recycled, (std::vector<int32_t>{1, 2})) << "the previous line's character is gone";
    EXPECT_EQ(characters.created.size(), 2u) << "position 3 shows no character";
    // Position 3 creates nothing, so no handle is held after the second character has been
    // recycled.
    EXPECT_EQ(pop->InstId(), 0);
    EXPECT_EQ(left->localPosition(), leftAt) << "a line without an offset puts the holders back";

    pop->OnClickNext();
    EXPECT_FALSE(pop->Active()) << "a tap on the last line closes the pop";
    EXPECT_EQ(characters.recycled.size(), 2u);
}

TEST_F(StoryPopsTest, AShadowMarkSitsAtTheProjectedPointOrItsOffsetBelow) {
    auto* camera = engine::GameObject::Create("SceneCamera")->AddComponent<engine::Camera>();
    // The camera stands ten units back on z, so the point at z = 0 lies in front of it and has a
    // usable projection.
    camera->transform()->SetPosition({0.0f, 0.0f, -10.0f});
    uiRoot->InitSceneCamera(camera);
    const engine::Vector3 point(3.0f, 2.0f, 0.0f);
    // The expected place comes from the shared projection helper, so the test covers where the tip
    // puts its child and not the projection itself. z is unused.
    const auto [x, y, z] = game::CameraExtensions::WorldToScreenPointScale(camera, point);
    // Each pass builds a new tip, so the position set by the first cannot leak into the second.
    // Only y differs: the flag lowers it by 31.12 and leaves x alone.
    for (bool needOffset : {false, true}) {
        engine::Transform* tip = BuildPartTree("tip", {"shadow", ":UIShadowMarkTips"});
        tip->GetComponent<UI::UIShadowMarkTips>()->Init({point, needOffset});
        const engine::Vector2 at = static_cast<engine::RectTransform*>(tip->Find("shadow"))->anchoredPosition();
        EXPECT_FLOAT_EQ(at.x, x) << needOffset;
        EXPECT_FLOAT_EQ(at.y, needOffset ? y - 31.12f : y) << needOffset;
    }
}

// What a script gives reaches the screens: the pop's talk id, the tip's point and flag.
TEST_F(StoryPopsTest, AScriptOpensThePopOnItsTalkIdAndStartsATipWithItsPointAndFlag) {
    lua::State& state = *game::LuaScriptManager::Instance().Luaenv();
    // The script's table carries the talk id as its first element, just as the C++ test passes a
    // one-element argument list.
    state.DoString("UIScreenTable.Open('plot/UIPlotPop', { 1 })", "open");
    // The pop may need some frames to open, so this waits until the first character appears. After
    // 60 frames it gives up, and the check below fails instead of the loop running on.
    for (int frame = 0; frame < 60 && characters.created.empty(); ++frame) Frames(1);
    EXPECT_EQ(characters.created, (std::vector<std::pair<int32_t, std::string>>{{501, "role_right"}}));

    auto* camera = engine::GameObject::Create("SceneCamera")->AddComponent<engine::Camera>();
    camera->transform()->SetPosition({0.0f, 0.0f, -10.0f});
    uiRoot->InitSceneCamera(camera);
    const auto [x, y, z] = game::CameraExtensions::WorldToScreenPointScale(camera, {3.0f, 2.0f, 0.0f});
    engine::Transform* tip = BuildPartTree("tip", {"shadow", ":UIShadowMarkTips"});
    // The script receives the tip as a UITipsBase pointer, so Init is called through the base type
    // and must still reach UIShadowMarkTips.
    state.SetGlobal("tip", static_cast<game::UITipsBase*>(tip->GetComponent<UI::UIShadowMarkTips>()));
    // The script's table gives the same point and flag as a C++ argument list, so the child must
    // land 31.12 below the projected point.
    state.DoString("tip:Init({ Vector3(3, 2, 0), true })", "tip");
    const engine::Vector2 at = static_cast<engine::RectTransform*>(tip->Find("shadow"))->anchoredPosition();
    EXPECT_FLOAT_EQ(at.x, x);
    EXPECT_FLOAT_EQ(at.y, y - 31.12f);
}

}  // namespace
}  // namespace uibattletest
