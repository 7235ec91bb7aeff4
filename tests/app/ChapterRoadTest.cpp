// The sample chapter battle in this process, on the client's own wiring: the player wins
// it by the level's rules, it is reported once, and plays the same way from the same reply;
// a reply for a level without its design row starts nothing and reports nothing. With the
// view and the screens it plays exactly as on the logic alone, every fighter is seen, and
// nothing of the view or the screens outlives the battle. A tapped flotsam's reply flies its
// items on the drop panel.

#include <gmock/gmock.h>
#include <unistd.h>

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "app/FrameDriver.h"
#include "battle/core/AirShipBattleMgr.h"
#include "battle/core/BattleGuideMgr.h"
#include "battle/core/FighterLogicColletion.h"
#include "battle/core/IBattleGuideActions.h"
#include "battle/core/LogicBattleHandlers.h"
#include "config/tables/CSVLevelDataConfig.h"
#include "config/tables/CSVSoundConfig.h"
#include "battle/units/MonsterLogic.h"
#include "battle/units/PlaneLogic.h"
#include "battle/units/ResultServers.h"
#include "battle/weapons/BulletLogic.h"
#include "battle/view/BattleFieldRender.h"
#include "battle/view/EntityClickEventCenter.h"
#include "battle/view/EntityData.h"
#include "battle/view/EntityBarCtrlCenter.h"
#include "battle/view/EntityCtrlCenter.h"
#include "battle/view/FlyWordCtrlCenter.h"
#include "core/events/GameEventCenter.h"
#include "core/pool/GetComponentCache.h"
#include "core/pool/ObjectPoolManager.h"
#include "network/LogicServerStub.h"
#include "platform/engine/Screen.h"
#include "platform/engine/physics/Physics2D.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/PointerInput.h"
#include "protocol/messages/chapter.pb.h"
#include "tests/app/SampleChapterRun.h"
#include "tests/core/EngineFixture.h"
#include "services/sound/FmodManager.h"
#include "ui/battle/UIAirShipView.h"
#include "ui/framework/ItemDropPanel.h"
#include "ui/framework/UIBatteManager.h"
#include "ui/framework/UIRoot.h"
#include "ui/framework/WorldTipManager.h"

namespace game {
namespace {

// Ten minutes of battle time at most: the sample level takes about one.
constexpr int kMaxFrames = 5000;

class ChapterRoad : public testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Application::SetDataRoot(m_DataRoot.string());
        engine::PlayerPrefs::DeleteAll();
        const std::vector<std::string> failed = road::LoadSampleTables(state);
        ASSERT_TRUE(failed.empty()) << failed.front();
    }
    void TearDown() override {
        LogicServerStub::InstallBattleHandlers(nullptr);
        AirShipBattleMgr::InstallBattleFieldFactory(nullptr);
        AirShipBattleMgr::InstallBattleFieldHooks(nullptr);
        BattleGuideMgr::Instance().SetActions(nullptr);
        EngineTest::TearDown();
        std::filesystem::remove_all(m_DataRoot);
    }

    bool Logged(const std::string& part) const {
        return std::ranges::any_of(log->Lines(),
                                   [&](const auto& line) { return line.message.find(part) != std::string::npos; });
    }

    lua::State state;
    road::SampleChapterRun run;

private:
    const std::filesystem::path m_DataRoot =
        std::filesystem::temp_directory_path() / ("chapter_road_test_" + std::to_string(::getpid()));
};

TEST_F(ChapterRoad, TheSampleChapterIsWonByItsRulesAndReportedOnce) {
    const road::ChapterOutcome outcome = run.Play(road::SampleReply(), kMaxFrames, false);
    ASSERT_TRUE(outcome.started);
    ASSERT_EQ(outcome.results.size(), 1u) << "after " << outcome.steps << " steps";
    const pb::C2SNotifyBattleResult& result = outcome.results.front();
    EXPECT_EQ(result.chapterId(), road::kSampleChapter);
    EXPECT_TRUE(result.result());
    EXPECT_EQ(result.stickTime(), outcome.battleMs);
    EXPECT_EQ(outcome.battleMs, outcome.steps * 120);
    // The frame driver runs every frame of the battle on virtual time but the one that
    // sent the result, which paused it.
    EXPECT_EQ(outcome.framesOnVirtualTime, outcome.battleFrames - 1);
    EXPECT_FALSE(app::BattleStepsOnVirtualTime());
    // Every turret, plane and monster skill was made at the level the battle asks for.
    EXPECT_FALSE(Logged("is not made"));
    EXPECT_EQ(result.round(), 3);
    EXPECT_TRUE(Logged(std::string("battle result: chapter 101 ") + (result.result() ? "victory" : "defeat") +
                       " after " + std::to_string(outcome.steps) + " steps, " + std::to_string(outcome.battleMs) +
                       " ms of battle time"));
}

TEST_F(ChapterRoad, ResultNoticesThatWereNeverAskedForLeaveTheBattleToPlayAndReportOnce) {
    pb::S2CNotifyBattleResult unasked;
    unasked.SetChapterId(road::kSampleChapter);
    unasked.SetResult(true);
    const road::ChapterOutcome outcome = run.Play(road::SampleReply(), kMaxFrames, false, false, [&unasked] {
        LogicServerStub::BattleHandlers()->BattleResult(&unasked);
    });
    ASSERT_TRUE(outcome.started);
    ASSERT_EQ(outcome.results.size(), 1u) << "after " << outcome.steps << " steps";
    EXPECT_TRUE(outcome.results.front().result());
    EXPECT_GT(outcome.steps, 10);
    EXPECT_TRUE(Logged("never asked for and is ignored"));
}

TEST_F(ChapterRoad, TheSameReplyPlaysTheSameBattleStepForStep) {
    const road::ChapterOutcome first = run.Play(road::SampleReply(), kMaxFrames, true);
    const road::ChapterOutcome second = run.Play(road::SampleReply(), kMaxFrames, true);
    ASSERT_TRUE(first.started);
    ASSERT_FALSE(first.digests.empty());
    EXPECT_EQ(battletest::FirstDifference(first.digests, second.digests), std::nullopt);
    EXPECT_EQ(first.steps, second.steps);
    ASSERT_EQ(first.results.size(), 1u);
    ASSERT_EQ(second.results.size(), 1u);
    EXPECT_EQ(protocol::Encode(first.results.front()), protocol::Encode(second.results.front()));
}

// The tutorial's wake step, through the client's own guide actions: the ships' AI takes
// over (the ship leaves its slot) and every monster stops where it is.
TEST_F(ChapterRoad, TheGuidesWakeStepSetsTheShipsGoingAndStopsTheMonsters) {
    run.Start(road::SampleReply());
    AirShipBattleMgr& battle = AirShipBattleMgr::Instance();
    auto monsters = [&battle] { return battle.GetFighterLogicCollection()->GetFightersByType(EFighterType::Monster); };
    for (int frame = 0; frame < kMaxFrames && (!battle.GetIsBattleing() || monsters().empty()); ++frame) {
        engine::Engine::Frame(road::kStepSeconds);
    }
    ASSERT_FALSE(monsters().empty());
    IBattleGuideActions* actions = BattleGuideMgr::Instance().Actions();
    ASSERT_NE(actions, nullptr);
    IFighter* ship = battle.GetFighterLogicCollection()->GetAirShips().front();
    const engine::Vector2 slot = ship->Pos();
    for (int frame = 0; frame < 20; ++frame) engine::Engine::Frame(road::kStepSeconds);
    ASSERT_EQ(ship->Pos(), slot) << "a chapter battle keeps its ships' AI off until the guide wakes them";

    actions->WakeShips();
    for (IFighter* fighter : monsters()) EXPECT_EQ(dynamic_cast<MonsterLogic&>(*fighter).MoveSpeed(), 0.0f);
    for (int frame = 0; frame < 20; ++frame) engine::Engine::Frame(road::kStepSeconds);
    EXPECT_NE(ship->Pos(), slot);
    // A battle still on when the client quits is disposed first.
    app::DisposeBattleBeforeQuit();
    EXPECT_FALSE(battle.GetIsBattleInit());
    engine::Engine::Frame(road::kStepSeconds);
}

TEST_F(ChapterRoad, AReplyForALevelWithoutItsRowIsRefusedAndReportsNothing) {
    const road::ChapterOutcome outcome = run.Play(road::SampleReply(999), 200, false);
    EXPECT_FALSE(outcome.started);
    EXPECT_EQ(outcome.steps, 0);
    EXPECT_TRUE(outcome.results.empty());
    EXPECT_TRUE(Logged("chapter 999: no level row, the battle does not start"));
}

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

// The road with its view and screens: the built content and the UI hierarchy.
class ChapterViewRoad : public ChapterRoad {
protected:
    void SetUp() override {
        ChapterRoad::SetUp();
        ASSERT_TRUE(road::StartSampleContent());
        ASSERT_TRUE(road::StartSampleSound());
    }
    void TearDown() override {
        UIBatteManager::Instance().DisposeAll();
        ChapterRoad::TearDown();
    }

    static EntityCtrlCenter* Entities() {
        BattleFieldRender* render = BattleFieldRender::Current();
        return render != nullptr ? render->GetEntityCtrlCenter() : nullptr;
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

// A screen point that no screen covers, so a tap there reaches the battle scene.
std::optional<engine::Vector2> SceneOnlyPoint() {
    std::vector<engine::RaycastResult> hits;
    for (int32_t y = 1; y < 10; ++y) {
        for (int32_t x = 1; x < 10; ++x) {
            const engine::Vector2 point(engine::Screen::width() * x / 10.0f, engine::Screen::height() * y / 10.0f);
            hits.clear();
            engine::EventSystem::RaycastAll(point, hits);
            if (hits.empty()) return point;
        }
    }
    return std::nullopt;
}

TEST_F(ChapterViewRoad, APickedFlotsamsItemsFlyOnTheDropPanelFromWhereItWasTappedInOrder) {
    // What the scripts do on entering a scene: the scene camera, and the drop panel.
    auto* sceneCamera = engine::GameObject::Create("SceneCamera")->AddComponent<engine::Camera>();
    sceneCamera->SetOrthographic(true);
    UIRoot::GetInstance()->InitSceneCamera(sceneCamera);
    UI::ItemDropPanel& panel = UI::ItemDropPanel::Instance();
    panel.InitDropPanel();
    run.Start(road::SampleReply(), true);
    AirShipBattleMgr& battle = AirShipBattleMgr::Instance();
    uint32_t monster = 0;
    for (int frame = 0; frame < 500 && (monster == 0 || !panel.IsLoaded()); ++frame) {
        engine::Engine::Frame(road::kStepSeconds);
        FighterLogicColletion* registry = battle.GetFighterLogicCollection();
        EntityBase* entity = nullptr;
        if (!battle.GetIsBattleing() || registry == nullptr || Entities() == nullptr) continue;
        for (IFighter* fighter : registry->GetFightersByType(EFighterType::Monster)) {
            if (Entities()->GetEntityBySrl(fighter->Srl(), entity, false)) monster = fighter->Srl();
        }
    }
    ASSERT_NE(monster, 0u);
    ASSERT_TRUE(panel.IsLoaded());
    const int32_t leftBefore = battle.SurplusPickNum();

    // The monster drifts as flotsam: a tagged collider under a free screen point.
    const std::optional<engine::Vector2> screen = SceneOnlyPoint();
    ASSERT_TRUE(screen.has_value());
    engine::Camera* camera = battle.GetBattleCameraCtrl()->GetBattleCamera();
    ASSERT_NE(camera, nullptr);
    const engine::Vector3 under = camera->ScreenToWorldPoint({screen->x, screen->y, 0.0f});
    engine::GameObject* flotsam = engine::GameObject::Create("flotsam");
    flotsam->SetTag(EntityClickEventCenter::FLOTSAM_TAG);
    flotsam->AddComponent<engine::BoxCollider2D>()->SetSize({4.0f, 4.0f});
    flotsam->transform()->SetPosition({under.x, under.y, 0.0f});
    EntityData::Mark(flotsam, monster);
    EntityBase* entity = nullptr;
    ASSERT_TRUE(Entities()->GetEntityBySrl(monster, entity, false));
    const engine::Vector2 drifting = entity->Position();
    engine::PointerInput::Down(0, *screen);
    engine::Engine::Frame(road::kStepSeconds);
    engine::PointerInput::Up(0, *screen);
    engine::Engine::Frame(road::kStepSeconds);
    // Where the monster was at the tap's step, a little further on its way.
    const engine::Vector2 tapped = BattleFieldRender::Current()->GetEntityClickEventCenter()->ClickPos;
    ASSERT_LT((tapped - drifting).magnitude(), 1.0f);
    IFighter* gone = nullptr;
    EXPECT_FALSE(battle.GetFighterLogicCollection()->TryGetFighter(monster, gone));

    pb::S2CPickFlotsam reply;
    reply.SetChapterId(road::kSampleChapter);
    for (auto [id, num] : {std::pair{1, 2}, std::pair{3, 1}}) {
        pb::ProtoItem& item = reply.items().emplace_back();
        item.SetItemId(id);
        item.SetItemNum(num);
    }
    reply.SetLeftFlotsamCnt(leftBefore + 4);
    const int32_t iconsBefore = panel.m_rect->childCount();
    LogicServerStub().OnS2CPickFlotsam(202458, reply);

    // Three icons, at the tap's screen point in the panel, made in the order of the items.
    const engine::Vector3 at = camera->WorldToScreenPoint({tapped.x, tapped.y, 0.0f});
    engine::Vector2 local;
    engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*panel.m_rect, {at.x, at.y},
                                                                     UIRoot::GetInstance()->GetUICamera(), local);
    ASSERT_EQ(panel.m_rect->childCount(), iconsBefore + 3);
    std::vector<engine::Image*> icons;
    for (int32_t i = iconsBefore; i < iconsBefore + 3; ++i) {
        engine::Transform* icon = panel.m_rect->GetChild(i);
        EXPECT_EQ(icon->localPosition(), engine::Vector3(local.x, local.y, 0.0f)) << i;
        icons.push_back(icon->GetComponent<engine::Image>());
    }
    EXPECT_EQ(battle.SurplusPickNum(), leftBefore + 4);
    // When they have arrived each waits in its own item's pool.
    for (int frame = 0; frame < 40; ++frame) engine::Engine::Frame(road::kStepSeconds);
    auto pooled = [&](int32_t itemId, engine::Image* icon) {
        const auto* idle = panel.m_itemPool.Find(itemId);
        return idle != nullptr && std::ranges::find(*idle, engine::Ref<engine::Image>(icon)) != idle->end();
    };
    EXPECT_TRUE(pooled(1, icons[0]));
    EXPECT_TRUE(pooled(1, icons[1]));
    EXPECT_TRUE(pooled(3, icons[2]));
    battle.DisposeBattle(false);
    engine::Engine::Frame(road::kStepSeconds);
}

}  // namespace
}  // namespace game
