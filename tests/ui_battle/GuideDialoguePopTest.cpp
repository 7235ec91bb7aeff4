// The tutorial's dialogue pop-up: the step's character, name and line, the tap that hands
// control back, and a character that arrives after the pop-up closed.

#include <functional>

#include "config/tables/CSVAssetConfig.h"
#include "config/tables/CSVBattleGuideConfig.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"
#include "tests/ui_battle/BattleScreenFixture.h"
#include "ui/battle/GuideDialoguePop.h"

namespace uibattletest {
namespace {

// The pop's fields refer to their parts by object name, so renaming a child here means renaming it
// in the fields and in the tests' lookups.
constexpr const char* kPopTemplate = R"({"name": "GuideDialoguePop", "rectTransform": {"sizeDelta": [400, 400]},
  "components": [{"type": "GuideDialoguePop", "fields": {"btn_MaskBtn": {"object": "mask"},
    "trans_RoleParent": {"object": "role"}, "text_Chat": {"object": "chat"}, "text_RoleName": {"object": "name"}}}],
  "children": [
    {"name": "mask", "rectTransform": {"sizeDelta": [400, 400]}, "components": [{"type": "Image"}, {"type": "Button"}]},
    {"name": "role", "rectTransform": {}},
    {"name": "chat", "rectTransform": {}, "components": [{"type": "Text"}]},
    {"name": "name", "rectTransform": {}, "components": [{"type": "Text"}]}]})";

// Opens the pop through the window manager and not from a bare tree, so that loading, closing and
// disposal take part in the tests.
class GuideDialoguePopTest : public BattleScreenTest {
protected:
    void SetUp() override {
        ownTemplates["UI/Prefabs/guide/GuideDialoguePop.prefab"] = kPopTemplate;
        ownTemplates["Models/role.prefab"] = R"({"name": "role"})";
        BattleScreenTest::SetUp();
        // The character is found in steps: guide row 1 names role 61, asset row 61 gives the path,
        // and that path is a key of ownTemplates.
        Load<game::CSV::CSVAssetConfig>("{ [61] = Row{ ConfigID = 61, Path = 'Models/role.prefab' } }");
        Load<game::CSV::CSVBattleGuideConfig>("{ [1] = Row{ ID = 1, Role = 61, RoleName = 100, Description = 300 } }");
    }

    // Passes the guide row's id and the callback for the end of the step, in that order.
    UI::GuideDialoguePop* Open(std::function<void()> complete) {
        return Opened(Windows().OpenPop<UI::GuideDialoguePop>(game::UIBatteManager::FightPath("guide/GuideDialoguePop"),
                                                              {int32_t{1}, std::move(complete)}));
    }
    static std::string Label(UI::GuideDialoguePop* pop, const char* path) {
        return pop->transform()->Find(path)->GetComponent<engine::Text>()->text();
    }
};

TEST_F(GuideDialoguePopTest, TheStepShowsItsCharacterAndTheTapCompletesAfterThePopIsGone) {
    bool disposedFirst = false;
    int completed = 0;
    UI::GuideDialoguePop* pop = Open([&] {
        ++completed;
        // Asks from inside the callback whether the pop is still registered, which fixes the
        // order: first gone, then completed.
        disposedFirst = Windows().GetPop<UI::GuideDialoguePop>() == nullptr;
    });
    ASSERT_NE(pop, nullptr);
    // Text ids 100 and 300 of the guide row resolve to these strings. The placeholder in the
    // second stays as it is, since the pop fills in no argument.
    EXPECT_EQ(Label(pop, "name"), "line");
    EXPECT_EQ(Label(pop, "chat"), "{0}失去了");
    // The model loads over several frames, so it can be checked only after some have passed.
    Frames(5);
    ASSERT_NE(pop->RoleModel(), nullptr);
    EXPECT_EQ(pop->RoleModel()->transform()->parent(), pop->transform()->Find("role"));

    pop->transform()->Find("mask")->GetComponent<engine::Button>()->Click();
    // The callback runs within the click, with no frame in between.
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(disposedFirst);
}

TEST_F(GuideDialoguePopTest, ACharacterArrivingAfterThePopClosedIsDestroyedAtOnce) {
    UI::GuideDialoguePop* pop = Open({});
    ASSERT_NE(pop, nullptr);
    // Confirms that the load is still pending; with a model already there, the case would not be
    // tested.
    ASSERT_EQ(pop->RoleModel(), nullptr) << "the character is still loading";
    Windows().ClosePop<UI::GuideDialoguePop>();
    // Gives the pending load time to finish after the close. Its model must neither be kept nor
    // stay under the role part.
    Frames(5);
    EXPECT_EQ(pop->RoleModel(), nullptr);
    EXPECT_EQ(pop->transform()->Find("role")->childCount(), 0);
}

}  // namespace
}  // namespace uibattletest
