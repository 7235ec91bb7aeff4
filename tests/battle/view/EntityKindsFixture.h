#pragma once

// Battles seen through the view with the entity kinds' assets and rows: ships, turrets,
// monsters, aircraft, skill effects, bullets and lasers; bar items that note what they
// were given, and loop sounds whose serials arrive when the test says so.

#include <cstdint>
#include <vector>

#include "battle/view/BattleViewServices.h"
#include "battle/view/EntityBarCtrlCenter.h"
#include "platform/tasks/CompletionSource.h"
#include "tests/battle/view/ViewBattleFixture.h"

namespace game::testing {

// Bar content that notes what it was given.
class NotedBarItem final : public IBarProgressItem {
public:
    void Init(engine::Transform* itemTrans, uint32_t rootSrl, EEntityType enityType) override {
        trans = itemTrans;
        srl = rootSrl;
        type = enityType;
    }
    void Clear() override {
        trans = nullptr;
        srl = 0;
    }
    engine::Transform* trans = nullptr;
    uint32_t srl = 0;
    EEntityType type = EEntityType::Base;
};

// A loop sound whose serial arrives when the test says so.
class HeldSound final : public IBattleViewSound {
public:
    void PlaySound(int32_t soundId) override { played.push_back(soundId); }
    tasks::Task<uint32_t> PlayLoopSound(int32_t) override {
        loop = tasks::CompletionSource<uint32_t>::Rent();
        return loop.Task();
    }
    void StopSoundBySrl(uint32_t soundSrl) override { stopped.push_back(soundSrl); }
    void PlayBGM(int32_t) override {}

    std::vector<int32_t> played;
    std::vector<uint32_t> stopped;
    tasks::CompletionSource<uint32_t> loop;
};

class EntityKindsTest : public ViewBattleTest {
protected:
    void SetUp() override;

    void TearDown() override;

    EntityBarCtrlCenter& Bars() { return View().bars; }

    HeldSound sound;

private:
    // The skill, mecha, hangar and bullet rows.
    void LoadRows();
};

}  // namespace game::testing
