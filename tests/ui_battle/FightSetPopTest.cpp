// The battle settings pop's volume rows: the template's volumes, the mute toggle that
// keeps the last volume, and what reaches the player settings.

#include <utility>
#include <vector>

#include "tests/ui_battle/BattleScreenFixture.h"
#include "tests/ui_battle/PartTree.h"
#include "ui/battle/UIFightSetPop.h"
#include "ui/framework/ISoundSettings.h"

namespace uibattletest {
namespace {

// Stands in for the player settings and keeps the calls in order, switches and volumes apart.
// Tests compare whole lists, so an extra call fails as well as a missing one.
class RecordingSettings final : public game::ISoundSettings {
public:
    void SetSoundSwitch(int32_t option, int32_t value) override { switches.push_back({option, value}); }
    void SetSoundVolume(int32_t option, float value) override { volumes.push_back({option, value}); }
    std::vector<std::pair<int32_t, int32_t>> switches;
    std::vector<std::pair<int32_t, float>> volumes;
};

class FightSetPopTest : public BattleScreenTest {
protected:
    // The settings are installed before the pop is built, so a call made during Init would also be
    // recorded.
    void SetUp() override {
        BattleScreenTest::SetUp();
        game::ISoundSettings::Install(&settings);
        std::vector<std::string> paths;
        for (const char* row : {"music", "effect", "dubbing"}) {
            const std::string base = std::string("bg/bg1/") + row;
            // All three rows carry the same three volumes, so a row that read another channel's
            // field would show a wrong value.
            paths.push_back(base + ":UIFightSetMusic={\"musicVolum\": 0.6, \"effectVolume\": 0.3, \"dubVolume\": 0}");
            for (const char* child : {"/slider:Slider", "/img_mute:Image", "/img_notMute:Image"}) {
                paths.push_back(base + child);
            }
        }
        paths.push_back(":UIFightSetPop");
        pop = BuildPartTree("setPop", paths)->GetComponent<UI::UIFightSetPop>();
        pop->Init();
    }
    void TearDown() override {
        // The recorder is a member of the fixture and must be uninstalled before it is destroyed.
        game::ISoundSettings::Install(nullptr);
        BattleScreenTest::TearDown();
    }

    // Needs both icons to agree: the mute icon shown and the other hidden.
    static bool Muted(UI::UIFightSetMusic* row) {
        return row->mute()->gameObject()->activeSelf() && !row->noMute()->gameObject()->activeSelf();
    }

    RecordingSettings settings;
    UI::UIFightSetPop* pop = nullptr;
};

TEST_F(FightSetPopTest, EachRowShowsItsChannelsTemplateVolume) {
    EXPECT_FLOAT_EQ(pop->slider_music()->slider()->value(), 0.6f);
    EXPECT_FLOAT_EQ(pop->slider_effect()->slider()->value(), 0.3f);
    EXPECT_FALSE(Muted(pop->slider_music()));
    // The dubbing volume is 0 in the template, which already counts as muted.
    EXPECT_TRUE(Muted(pop->slider_dubbing()));
}

TEST_F(FightSetPopTest, MutingAt06AndUnmutingRestores06AndTheIconsFollow) {
    UI::UIFightSetMusic* music = pop->slider_music();
    // One handler does both directions: the first call mutes and the second restores the kept 0.6.
    // Each sends a switch and a volume for channel 1.
    music->OnCllick(1);
    EXPECT_FLOAT_EQ(music->slider()->value(), 0.0f);
    EXPECT_TRUE(Muted(music));
    music->OnCllick(1);
    EXPECT_FLOAT_EQ(music->slider()->value(), 0.6f);
    EXPECT_FALSE(Muted(music));
    EXPECT_EQ(settings.switches, (std::vector<std::pair<int32_t, int32_t>>{{1, 0}, {1, 1}}));
    EXPECT_EQ(settings.volumes, (std::vector<std::pair<int32_t, float>>{{1, 0.0f}, {1, 0.6f}}));
}

TEST_F(FightSetPopTest, UnmutingARowNeverMutedGoesToTheSlidersMaximum) {
    UI::UIFightSetMusic* dubbing = pop->slider_dubbing();
    // The row began at 0, so there is no earlier volume to return to and the slider goes to its
    // maximum of 1.
    dubbing->OnCllick(3);
    EXPECT_FLOAT_EQ(dubbing->slider()->value(), 1.0f);
    EXPECT_EQ(settings.switches, (std::vector<std::pair<int32_t, int32_t>>{{3, 1}}));
    EXPECT_FALSE(Muted(dubbing));
}

TEST_F(FightSetPopTest, AReleaseWithAnUnknownChannelReachesTheSettingsButChangesNoShownVolume) {
    UI::UIFightSetMusic* effect = pop->slider_effect();
    // Moving the slider alone sends nothing; the settings hear of it at the release in
    // ChangeUpMusic.
    effect->slider()->SetValue(0.0f);
    effect->ChangeUpMusic(7);
    EXPECT_EQ(settings.switches, (std::vector<std::pair<int32_t, int32_t>>{{7, 0}}));
    EXPECT_EQ(settings.volumes, (std::vector<std::pair<int32_t, float>>{{7, 0.0f}}));
    // Channel 7 belongs to no row, so the kept volume stays 0.3 and the icons stay as they were,
    // although the slider is at 0.
    EXPECT_FLOAT_EQ(effect->CurVolum(), 0.3f);
    EXPECT_FALSE(Muted(effect));

    // The same release on channel 2, the row's own, does change the icons.
    effect->ChangeUpMusic(2);
    EXPECT_TRUE(Muted(effect)) << "a release at 0 on its own channel shows the row muted";
    EXPECT_EQ(settings.switches.back(), std::make_pair(2, 0));
}

}  // namespace
}  // namespace uibattletest
