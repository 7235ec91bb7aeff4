/*
 * Checks that the challenge panel shows its rival and sends one request per tap. The first test
 * builds the panel from a widget tree and drives it by hand, with a sender that notes message
 * codes in place of a connection. The second opens it from a script through the window system and
 * checks that the rival's record arrives.
 */
#include <memory>
#include <span>
#include <vector>

#include "core/lua/LuaScriptManager.h"
#include "network/BattleServerProxy.h"
#include "network/IPacketSender.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"
#include "protocol/messages/galaxy_fleet.pb.h"
#include "tests/ui_battle/BattleScreenFixture.h"
#include "tests/ui_battle/PartTree.h"
#include "ui/battle/UIChallenge.h"

namespace uibattletest {
namespace {

class CountingSender final : public game::IPacketSender {
public:
    // The payload is dropped, so the tests see how many requests were sent and of which code, but
    // not what they contain.
    void Send(int32_t code, std::span<const uint8_t>) override { codes.push_back(code); }
    std::vector<int32_t> codes;
};

TEST_F(BattleScreenTest, TheChallengePanelSendsOneRequestPerTapAlsoAfterCloseAndShowAgain) {
    auto sender = std::make_shared<CountingSender>();
    game::BattleServerProxy proxy(sender);
    // The proxy is set on the class, not on this panel, while it lives in this function. It is
    // therefore cleared at the end, before it goes out of scope.
    UI::UIChallenge::SetBattleServerProxy(&proxy);
    engine::Transform* root = BuildPartTree(
        "challenge", {"panel/view/btn_challenge:Button,Image", "panel/view/lbl_name:Text", ":UIChallenge"});
    auto* panel = root->GetComponent<UI::UIChallenge>();
    auto rival = std::make_shared<game::pb::ProtoFighterInfo>();
    // No name is set on the rival, so the label is expected to show the player id.
    rival->SetPlayerId(90001);
    panel->SetParam({rival});
    panel->Init();
    panel->Show();
    EXPECT_EQ(root->Find("panel/view/lbl_name")->GetComponent<engine::Text>()->text(), "90001");
    auto* button = root->Find("panel/view/btn_challenge")->GetComponent<engine::Button>();
    button->Click();
    button->Click();
    EXPECT_EQ(sender->codes, (std::vector<int32_t>{106008, 106008}));
    panel->Close();
    // Showing the panel again must not attach the click handler twice: one more tap brings the
    // total to 3, where a double handler would give 4.
    panel->Show();
    button->Click();
    EXPECT_EQ(sender->codes.size(), 3u);
    panel->Close();
    UI::UIChallenge::SetBattleServerProxy(nullptr);
}

class ChallengeFromScriptTest : public BattleScreenTest {
protected:
    void SetUp() override {
        // Registered ahead of the base set-up, unlike the preparations in the other fixtures here.
        ownTemplates["UI/Prefabs/galaxy/UIChallenge.prefab"] = PartTreeJson(
            "UIChallenge", {"panel/view/btn_challenge:Button,Image", "panel/view/lbl_name:Text", ":UIChallenge"});
        BattleScreenTest::SetUp();
    }
};

// A script hands the rival's record as the decoded table of its message.
TEST_F(ChallengeFromScriptTest, AScriptOpensThePanelOnTheRivalsRecord) {
    game::LuaScriptManager::Instance().Luaenv()->DoString(
        "UIScreenTable.Open('galaxy/UIChallenge', { { playerId = 90001, status = 1 } })", "open");
    UI::UIChallenge* panel = nullptr;
    // The panel need not exist right after the script call, so it is looked for over up to 60
    // frames, ending as soon as it appears.
    for (int frame = 0; frame < 60 && panel == nullptr; ++frame) {
        Frames(1);
        panel = Windows().GetPanel<UI::UIChallenge>();
    }
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->transform()->Find("panel/view/lbl_name")->GetComponent<engine::Text>()->text(), "90001");
}

}  // namespace
}  // namespace uibattletest
