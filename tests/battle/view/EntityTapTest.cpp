// Taps on a chapter battle's scene: a flotsam picked up when the touch begins, a touch
// that begins over UI, and the selection of the player's own ships.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "battle/core/EFactionType.h"
#include "battle/view/EntityClickEventCenter.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "protocol/messages/chapter.pb.h"
#include "tests/battle/view/EntityTapFixture.h"
#include "tests/uievents/UiScene.h"

namespace game::testing {
namespace {

TEST_F(EntityTapTest, ATapOnAFlotsamPicksItUpOnceWhenTheTouchBegins) {
    const engine::Vector2 screen(200, 150);
    const uint32_t srl = Flotsam(screen);
    ASSERT_TRUE(InRegistry(srl));

    // Not lifted yet: the checks below have to hold from the press alone.
    Press(screen);
    EXPECT_FALSE(InRegistry(srl));
    // The place is that of the flotsam's spawn at (3, 4), not the screen point (200, 150).
    EXPECT_EQ(Taps().ClickPos, engine::Vector2(3.0f, 4.0f));
    ASSERT_EQ(picks.sent.size(), 1u);
    EXPECT_EQ(picks.sent[0].chapterId(), CHAPTER);
    EXPECT_EQ(picks.sent[0].monsterId(), FLOTSAM_ROW);
    EXPECT_EQ(picks.sent[0].round(), ROUND);
    EXPECT_EQ(sound.sounds, std::vector<int32_t>{EntityClickEventCenter::PICK_SOUND});
    // The finger stays down: no second pick.
    engine::Engine::Frame(0.02f);
    Taps().Update(120);
    EXPECT_EQ(picks.sent.size(), 1u);
    Lift(screen);
}

TEST_F(EntityTapTest, ATouchThatBeginsOverUIDoesNothingInTheScene) {
    const engine::Vector2 screen(200, 150);
    const uint32_t srl = Flotsam(screen);
    engine::GameObject* canvas = uievents::MakeCanvas("Screens");
    // Has to cover (200, 150), or the tap would reach the flotsam.
    uievents::MakeGraphic(canvas, "Button", 150, 100, 100, 100);

    Tap(screen);
    EXPECT_TRUE(InRegistry(srl));
    EXPECT_TRUE(picks.sent.empty());
    EXPECT_TRUE(sound.sounds.empty());
    EXPECT_EQ(Taps().ClickPos, engine::Vector2(0.0f, 0.0f));

    // Gone at once, so that the next press meets no UI. The same tap then picks the flotsam, which
    // shows that the button alone held it back.
    engine::Object::DestroyImmediate(canvas);
    Tap(screen);
    EXPECT_EQ(picks.sent.size(), 1u);
}

TEST_F(EntityTapTest, ATapSelectsAnOwnShipOnlyAndAnUntaggedColliderIsIgnored) {
    const engine::Vector2 own(200, 150), opponent(400, 150), untagged(600, 150);
    const uint32_t ownSrl = Ship(EFactionType::Defense, own);
    Ship(EFactionType::Attacker, opponent);
    // The collider at 600 carries the serial of a real flotsam whose tagged collider sits at 800,
    // so the tag is the one reason for the tap to be ignored.
    Target("Untagged", Flotsam({800, 150}), untagged);
    for (const engine::Vector2 at : {own, opponent, untagged}) Tap(at);
    // Defense is the player's side here: three taps leave one selection.
    EXPECT_EQ(selected, std::vector<uint32_t>{ownSrl});
    EXPECT_TRUE(picks.sent.empty());
}

}  // namespace
}  // namespace game::testing
