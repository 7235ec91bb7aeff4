// The player head of the screens: head and frame models chosen by the design tables, a
// plain sprite in their place, and the copies an unload removes.

#include "config/tables/CSVAssetConfig.h"
#include "config/tables/CSVHeadFrameConfig.h"
#include "config/tables/CSVPlayerHeadConfig.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Renderer.h"
#include "tests/ui_battle/BattleScreenFixture.h"
#include "tests/ui_battle/PartTree.h"
#include "battle/core/MultiPlayerInfo.h"
#include "ui/battle/FightFastPlayerItem.h"
#include "ui/framework/UIHead.h"

namespace uibattletest {
namespace {

// A model whose root carries a particle effect drawn at sorting order 5.
constexpr const char* kModel =
    R"({"name": "model", "components": [{"type": "ParticleSystem"}, {"type": "MeshRenderer", "fields": {"sortingOrder": 5}}]})";

// Builds a bare widget tree with an icon, a head point and a frame point, and puts a UIHead on it.
// The design tables link an id to a model in two steps: head 1 has NewModel 71, and asset row 71
// holds the path of head1.prefab.
class PlayerHeadTest : public BattleScreenTest {
protected:
    void SetUp() override {
        ownTemplates["Models/head1.prefab"] = kModel;
        ownTemplates["Models/head2.prefab"] = kModel;
        ownTemplates["Models/frame1.prefab"] = kModel;
        BattleScreenTest::SetUp();
        Load<game::CSV::CSVAssetConfig>(
            "{ [71] = Row{ ConfigID = 71, Path = 'Models/head1.prefab' }, [72] = Row{ ConfigID = 72, Path = "
            "'Models/head2.prefab' },"
            "  [81] = Row{ ConfigID = 81, Path = 'Models/frame1.prefab' } }");
        Load<game::CSV::CSVPlayerHeadConfig>(
            "{ [1] = Row{ Id = 1, NewModel = 71 }, [2] = Row{ Id = 2, NewModel = 72 } }");
        // Frame 6 names asset 99, which has no row in the asset table above, so it stands for a
        // frame that exists but whose model cannot be found.
        Load<game::CSV::CSVHeadFrameConfig>("{ [5] = Row{ Id = 5, Model = 81 }, [6] = Row{ Id = 6, Model = 99 } }");
        item = BuildPartTree("item", {"head_ClickBtn/img_icon:Image", "head_ClickBtn/head_point",
                                      "head_ClickBtn/frame_point/frame_img:Image"});
        head = std::make_unique<UI::UIHead>(item);
    }
    void TearDown() override {
        // The head works on the nodes of this tree, so it goes before the tree is destroyed. A
        // test may already have reset it, and a second reset does nothing.
        head.reset();
        engine::Object::DestroyImmediate(item->gameObject());
        BattleScreenTest::TearDown();
    }

    bool Shown(const char* path) const { return item->Find(path)->gameObject()->activeSelf(); }
    int32_t Children(const char* path) const { return item->Find(path)->childCount(); }

    engine::Transform* item = nullptr;
    std::unique_ptr<UI::UIHead> head;
};

TEST_F(PlayerHeadTest, AHeadAndFrameLoadTheirModelsAtTheirScalesWithTheEffectsDrawnAbove) {
    head->SetHead(1, 5, "name");
    EXPECT_FALSE(Shown("head_ClickBtn/img_icon"));
    EXPECT_FALSE(Shown("head_ClickBtn/head_point")) << "hidden while loading";
    Frames(5);
    // Two copies are one head model and one frame model. The assert guards the GetChild calls
    // below.
    ASSERT_EQ(head->Copies().size(), 2u);
    EXPECT_TRUE(Shown("head_ClickBtn/head_point"));
    EXPECT_TRUE(Shown("head_ClickBtn/frame_point"));
    engine::Transform* model = item->Find("head_ClickBtn/head_point")->GetChild(0);
    EXPECT_EQ(model->localScale(), engine::Vector3(1, 1, 1));
    // The template has sorting order 5, so 806 can only come from the head changing the order of
    // the loaded copy.
    EXPECT_EQ(model->GetComponent<engine::Renderer>()->sortingOrder(), 806);
    // The frame image is child 0 of this node, which puts the model copy at 1. The head point
    // starts empty, so its copy is at 0.
    engine::Transform* frame = item->Find("head_ClickBtn/frame_point")->GetChild(1);
    EXPECT_EQ(frame->localScale(), engine::Vector3(50, 50, 1));
    EXPECT_TRUE(frame->GetComponent<engine::ParticleSystem>()->isPlaying());
}

TEST_F(PlayerHeadTest, AnUnknownHeadIsLoggedAndAMissingFrameKeepsTheFrameAsItWas) {
    // Head 9 has no row. Frame 5 is valid, yet no copy appears at all, so an unknown head stops
    // the frame from loading too.
    head->SetHead(9, 5, "name");
    Frames(5);
    EXPECT_EQ(Logged("头像id错误，iconid =9"), 1);
    EXPECT_TRUE(head->Copies().empty());
    EXPECT_TRUE(Shown("head_ClickBtn/img_icon")) << "the head is left as it was";

    // The two ways to miss a frame: 0 has no frame row, and 6 has a row whose asset is missing.
    for (int32_t frameId : {0, 6}) {
        head->SetHead(1, frameId, "name");
        Frames(5);
        EXPECT_TRUE(Shown("head_ClickBtn/frame_point/frame_img")) << frameId;
        EXPECT_EQ(Children("head_ClickBtn/frame_point"), 1) << "only the frame image, no model: " << frameId;
    }
    // Each of the two passes loaded head 1 again and no frame, and the first head copy was kept: 1
    // + 1 = 2.
    EXPECT_EQ(head->Copies().size(), 2u);
}

TEST_F(PlayerHeadTest, AnUnloadAfterTwoChangesDestroysAllFourCopies) {
    head->SetHead(1, 5, "a");
    Frames(5);
    head->SetHead(2, 5, "b");
    Frames(5);
    // A change of head keeps the copies of the one before, so two calls with a head and a frame
    // each give 2 * 2 = 4. They pile up until UnloadAsset.
    ASSERT_EQ(head->Copies().size(), 4u);
    head->UnloadAsset();
    Frames(1);
    EXPECT_TRUE(head->Copies().empty());
    EXPECT_EQ(Children("head_ClickBtn/head_point"), 0);
    EXPECT_EQ(Children("head_ClickBtn/frame_point"), 1) << "the frame image stays";
}

TEST_F(PlayerHeadTest, ALoadThatArrivesAfterTheHeadIsGoneSetsNothing) {
    head->SetHead(1, 5, "a");
    // No frame has run since SetHead, so the load is still pending when its owner is destroyed.
    // The frames that follow let it arrive, and it must not touch the dead head. The head point
    // stays hidden because SetHead hid it for the load.
    head.reset();
    Frames(5);
    EXPECT_EQ(Children("head_ClickBtn/head_point"), 0);
    EXPECT_FALSE(Shown("head_ClickBtn/head_point"));
}

TEST_F(PlayerHeadTest, AFastFightSideShowsThePlayersHeadOnItsCommonHead) {
    engine::Transform* side =
        BuildPartTree("side", {"commonHead/head_ClickBtn/img_icon:Image", "commonHead/head_ClickBtn/head_point",
                               "commonHead/head_ClickBtn/frame_point/frame_img:Image", "playerName:Text"});
    // This local hides the fixture's item, so the checks below read the side's own tree through
    // its "side" pointer.
    UI::FightFastPlayerItem item(side, true);
    game::MultiPlayerInfo player;
    player.playerName = "rival";
    // Icon 2 leads to asset 72 and frame 5 to asset 81, which gives the two copies expected below.
    player.playerIcon = 2;
    player.playerHeadFame = 5;
    item.SetPlayerInfo(player, 0);
    Frames(5);
    EXPECT_EQ(item.Head()->Copies().size(), 2u);
    EXPECT_EQ(side->Find("commonHead/head_ClickBtn/head_point")->childCount(), 1);
}

}  // namespace
}  // namespace uibattletest
