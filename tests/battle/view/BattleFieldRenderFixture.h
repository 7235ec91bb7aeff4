#pragma once

// The view root of a running battle with its scene controllers: asset loads that the
// tests complete, the battle's sounds noted, and the rows of the maps and levels its
// starts read.

#include <cstdint>
#include <memory>
#include <vector>

#include "battle/view/BattleViewServices.h"
#include "tests/battle/view/ViewBattleFixture.h"

namespace game::testing {

class HeldAssets;

class HeardSound final : public IBattleViewSound {
public:
    void PlaySound(int32_t soundId) override;
    tasks::Task<uint32_t> PlayLoopSound(int32_t) override;
    void StopSoundBySrl(uint32_t) override;
    void PlayBGM(int32_t soundId) override;

    std::vector<int32_t> sounds;
    std::vector<int32_t> music;
};

class BattleFieldRenderTest : public ViewBattleTest {
protected:
    // The shared scene root's template.
    static const char* const ROOT;

    BattleFieldRenderTest();
    ~BattleFieldRenderTest() override;
    void SetUp() override;
    void TearDown() override;

    HeldAssets* assets = nullptr;
    HeardSound sound;

private:
    // The maps, levels and free battles the starts read.
    void LoadRows();
};

// The battle's own starts: the render is the battle field's view root; a chapter's
// monster waves stand at `round`.
class RenderFactory final : public FakeFactory {
public:
    RenderFactory(BattleWorld& world, int32_t round = 0);
    std::unique_ptr<IBattleFieldRender> CreateBattleFieldRender() override;
    std::unique_ptr<IPVEModeCtrl> CreatePVEModeCtrl(BattleData& data, FighterLogicColletion& registry) override;
    IFighterClasses& FighterClasses() override;
    FakeBattle classes;

private:
    int32_t m_Round;
};

}  // namespace game::testing
