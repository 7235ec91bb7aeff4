// The sample chapter battle with its view and screens, on the client's own wiring: it
// plays exactly as on the logic alone, every fighter is seen, the sound manager hears it,
// and nothing of the view or the screens outlives the battle.

#include <gmock/gmock.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "battle/core/AirShipBattleMgr.h"
#include "battle/core/FighterLogicColletion.h"
#include "battle/units/PlaneLogic.h"
#include "battle/weapons/BulletLogic.h"
#include "battle/view/BattleFieldRender.h"
#include "battle/view/EntityBarCtrlCenter.h"
#include "battle/view/EntityCtrlCenter.h"
#include "battle/view/FlyWordCtrlCenter.h"
#include "config/tables/CSVLevelDataConfig.h"
#include "config/tables/CSVSoundConfig.h"
#include "core/events/GameEventCenter.h"
#include "core/pool/GetComponentCache.h"
#include "core/pool/ObjectPoolManager.h"
#include "platform/engine/Engine.h"
#include "protocol/Codec.h"
#include "protocol/messages/chapter.pb.h"
#include "services/sound/FmodManager.h"
#include "tests/app/ChapterRoadFixture.h"
#include "ui/battle/UIAirShipView.h"
#include "ui/framework/UIBatteManager.h"
#include "ui/framework/WorldTipManager.h"

namespace game::testing {
namespace {

// What outlives a battle: instances out of every class and scene-object pool (by pool),
// the handlers of every game event, the world tips shown. The component cache is left
// out: it keeps a record for each live scene object, and the pools' parked objects live.
struct Leftovers {
    std::map<std::string, int32_t> lent;
    std::map<int32_t, int> handlers;
    std::size_t tips = 0;

    static Leftovers Now() {
        Leftovers now;
        BrennoAsset::ObjectPoolManager& pools = BrennoAsset::ObjectPoolManager::Instance();
        for (const auto& [type, pool] : pools.ClassPool()) {
            if (type != typeid(GetComponentCache::ComponentsCacheInfo))
                now.lent[pool->ClassTypeFullName] = pool->LentCount();
        }
        for (const auto& [path, pool] : pools.GameObjectPool()) now.lent[path] = pool->LentCount();
        for (int32_t id = 0; id < 128; ++id) {
            now.handlers[id] = GameEventCenter::Instance().HandlerCount(static_cast<GameEventID>(id));
        }
        now.tips = WorldTipManager::Instance().mShowList.size();
        return now;
    }

    // Where `after` differs from this (a pool new since then counts from 0).
    std::vector<std::string> ChangesTo(const Leftovers& after) const {
        std::vector<std::string> changes;
        for (const auto& [pool, count] : after.lent) {
            const auto before = lent.find(pool);
            const int32_t was = before != lent.end() ? before->second : 0;
            if (count != was) changes.push_back(fmt::format("pool {0}: {1} lent, {2} before", pool, count, was));
        }
        for (const auto& [id, count] : after.handlers) {
            if (count != handlers.at(id))
                changes.push_back(fmt::format("event {0}: {1} handlers, {2} before", id, count, handlers.at(id)));
        }
        if (after.tips != tips) changes.push_back(fmt::format("{0} tips shown, {1} before", after.tips, tips));
        return changes;
    }
};

// What the view showed of a running battle, step by step.
struct Seen {
    bool panelWithParts = false;
    int32_t mostBars = 0;
    size_t mostDamageNumbers = 0;

    void Look() {
        const auto* panel = UIBatteManager::Instance().GetPanel<UI::UIAirShipView>();
        panelWithParts =
            panelWithParts || (panel != nullptr && panel->TopPanel() != nullptr && panel->BottomPanel() != nullptr);
        if (BattleFieldRender* render = BattleFieldRender::Current()) {
            if (render->GetEntityBarCtrlCenter())
                mostBars = std::max(mostBars, render->GetEntityBarCtrlCenter()->BarCount());
            if (render->GetFlyWordCtrlCenter())
                mostDamageNumbers = std::max(mostDamageNumbers, render->GetFlyWordCtrlCenter()->FlyWordItems().size());
        }
    }
};

TEST_F(ChapterViewRoad, TheViewAndTheScreensNeverChangeTheBattleAndLeaveNothingBehind) {
    const road::ChapterOutcome alone = run.Play(road::SampleReply(), kMaxFrames, true, false);
    const Leftovers before = Leftovers::Now();
    Seen seen;
    const road::ChapterOutcome seenRun = run.Play(road::SampleReply(), kMaxFrames, true, true, [&] { seen.Look(); });

    ASSERT_TRUE(seenRun.started);
    EXPECT_EQ(battletest::FirstDifference(alone.digests, seenRun.digests), std::nullopt);
    ASSERT_EQ(alone.results.size(), 1u);
    ASSERT_EQ(seenRun.results.size(), 1u);
    EXPECT_EQ(protocol::Encode(alone.results.front()), protocol::Encode(seenRun.results.front()));
    EXPECT_TRUE(seen.panelWithParts);
    EXPECT_GT(seen.mostBars, 0);
    EXPECT_GT(seen.mostDamageNumbers, 0u);
    EXPECT_TRUE(Logged("UIAirShipView: the battle panel opened"));

    EXPECT_EQ(UIBatteManager::Instance().GetPanel<UI::UIAirShipView>(), nullptr);
    for (const char* root : {"EntityCtrlCenter", "SliderBarRoot", "FlyWordRoot"}) {
        EXPECT_EQ(engine::GameObject::Find(root), nullptr) << root;
    }
    EXPECT_THAT(before.ChangesTo(Leftovers::Now()), ::testing::IsEmpty());
}

// The sound manager hears the battle through the client's seam: the level's music, the
// shell's shot and hit, the laser beam's loop; no loop outlives the battle.
TEST_F(ChapterViewRoad, TheBattlesMusicShotsHitsAndLoopsPlayOnTheSoundManager) {
    FmodManager& sound = FmodManager::Instance();
    std::set<std::string> heard;
    std::string music;
    const road::ChapterOutcome outcome = run.Play(road::SampleReply(), kMaxFrames, false, true, [&] {
        for (const auto& [path, playing] : sound.playingDict) {
            if (playing && !playing->empty()) heard.insert(path);
        }
        music = sound.bgmSoundInst != nullptr ? sound.bgmSoundInst->EventPath : "";
    });
    ASSERT_EQ(outcome.results.size(), 1u);
    const auto level = CSV::CSVLevelDataConfig::Get(road::kSampleChapter);
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(music, CSV::CSVSoundConfig::Get(level->iBgmID)->sClipPath);
    for (const char* path : {"event:/Sound/bullet/cannon", "event:/Sound/bullet/hit", "event:/Sound/bullet/laser"}) {
        EXPECT_TRUE(heard.contains(path)) << path;
    }
    engine::Engine::Frame(road::kStepSeconds);
    const FmodManager::InstanceList* loops = sound.playingDict.Find("event:/Sound/bullet/laser");
    EXPECT_TRUE(loops == nullptr || !*loops || (*loops)->empty());
}

// Ships, turrets, monsters, bullets, planes and summons have an entity each.
constexpr EFighterType kSeenKinds[] = {EFighterType::AirShip, EFighterType::Cannon, EFighterType::Monster,
                                       EFighterType::Bullet,  EFighterType::Mecha,  EFighterType::Summons};

TEST_F(ChapterViewRoad, EveryFighterTheBattleSpawnsHasItsEntityUntilTheEnd) {
    std::set<uint32_t> spawned;
    std::vector<std::string> unseen;
    const road::ChapterOutcome outcome = run.Play(road::SampleReply(), kMaxFrames, false, true, [&] {
        const FighterLogicColletion* registry = AirShipBattleMgr::Instance().GetFighterLogicCollection();
        EntityCtrlCenter* entities = Entities();
        ASSERT_NE(entities, nullptr);
        for (EFighterType kind : kSeenKinds) {
            for (IFighter* fighter : registry->GetFightersByType(kind)) {
                // A plane waiting in its hangar has no form: its entity comes with the take-off.
                // A bullet's comes when its delay has passed and it starts running.
                const auto* plane = dynamic_cast<const PlaneLogic*>(fighter);
                const auto* bullet = dynamic_cast<const BulletLogic*>(fighter);
                if ((plane != nullptr && !plane->IsAlive()) || (bullet != nullptr && !bullet->IsRunning())) continue;
                spawned.insert(fighter->Srl());
                EntityBase* entity = nullptr;
                if (fighter->IsExist() && !entities->GetEntityBySrl(fighter->Srl(), entity, false)) {
                    unseen.push_back(fmt::format("fighter {0} of kind {1}", fighter->Srl(), static_cast<int>(kind)));
                }
            }
        }
    });
    ASSERT_EQ(outcome.results.size(), 1u);
    EXPECT_GT(spawned.size(), 1u);
    EXPECT_THAT(unseen, ::testing::IsEmpty());
    EXPECT_EQ(Entities(), nullptr);
    EXPECT_EQ(engine::GameObject::Find("EntityCtrlCenter"), nullptr);
}

}  // namespace
}  // namespace game::testing
