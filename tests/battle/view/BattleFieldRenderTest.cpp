// The view root of a battle with its scene controllers: loads that the tests complete,
// cancellation in the middle of them, the shared scene root, the music of each battle
// type, and the turret range meshes.
#include <gmock/gmock.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/view/BattleFieldRender.h"
#include "battle/view/BattleViewServices.h"
#include "battle/view/EntityData.h"
#include "battle/view/TurretATKRangeShowCtrl.h"
#include "config/tables/CSVFreedomBattleDungeon.h"
#include "config/tables/CSVLevelDataConfig.h"
#include "config/tables/CSVMapConfig.h"
#include "config/tables/CSVMonsterConfig_N.h"
#include "core/events/GameEventCenter.h"
#include "network/LogicServerProxy.h"
#include "protocol/messages/chapter.pb.h"
#include "platform/engine/physics/Physics2D.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/PointerInput.h"
#include "core/assets/AssetsManager.h"
#include "platform/engine/Mesh.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/template/ObjectTemplate.h"
#include "platform/tasks/CompletionSource.h"
#include "tests/battle/geometry/LogContains.h"
#include "tests/battle/view/HeldAssets.h"
#include "tests/battle/view/ViewBattleFixture.h"
#include "tests/uievents/UiScene.h"

namespace game::testing {
namespace {

class HeardSound final : public IBattleViewSound {
public:
    void PlaySound(int32_t soundId) override { sounds.push_back(soundId); }
    tasks::Task<uint32_t> PlayLoopSound(int32_t) override { co_return 0u; }
    void StopSoundBySrl(uint32_t) override {}
    void PlayBGM(int32_t soundId) override { music.push_back(soundId); }

    std::vector<int32_t> sounds;
    std::vector<int32_t> music;
};

constexpr const char* ROOT = SceneCtrlBase::SCENE_ROOT_PATH;

class BattleFieldRenderTest : public ViewBattleTest {
protected:
    void SetUp() override {
        ViewBattleTest::SetUp();
        auto owned = std::make_unique<HeldAssets>();
        assets = owned.get();
        AssetsManager::Instance().SetLoader(std::move(owned));
        BattleViewServices::InstallSound(&sound);
        // The shared root of an earlier test is gone with that test's engine.
        if (engine::GameObject* root = SceneCtrlBase::GetSceneGo()) engine::Object::DestroyImmediate(root);
        Load<CSV::CSVMapConfig>(
            "{ [5] = Row{ MapID = 5, Background = 'Bg5', BgmID = 50 }, [6] = Row{ MapID = 6, BgmID = 60 } }");
        Load<CSV::CSVLevelDataConfig>(
            "{ [100] = Row{ BarrierID = 100, BarrierType = 4, RoomId = 5, BgmID = 70 },"
            "  [200] = Row{ BarrierID = 200, BarrierType = 1, RoomId = 5, BgmID = 70 },"
            "  [300] = Row{ BarrierID = 300, BarrierType = 3, RoomId = 5, BgmID = 80, FreeBattleId = 9 } }");
        Load<CSV::CSVFreedomBattleDungeon>(
            "{ [9] = Row{ BarrierID = 9, RoomId = 6, EnemySquad = {}, ReinforceShip = {} } }");
    }
    void TearDown() override {
        BattleViewServices::InstallSound(nullptr);
        ViewBattleTest::TearDown();
        AssetsManager::Instance().SetLoader(nullptr);
    }

    HeldAssets* assets = nullptr;
    HeardSound sound;
};

TEST_F(BattleFieldRenderTest, AStartCancelledWhileTheSceneLoadsLeavesNoCentresAndKeepsTheSharedRoot) {
    BattleFieldRender render;
    tasks::CancellationTokenSource cancel;
    tasks::Task<> start = render.Init(EBattleType::PVE, 200, 0, cancel.Token());
    ASSERT_TRUE(assets->IsPending(ROOT));
    render.Update(120);
    EXPECT_EQ(render.GetSceneCtrl(), nullptr);
    cancel.Cancel();
    render.DisposeBattle();
    assets->Complete(ROOT);
    engine::Engine::Frame(0.02f);
    ASSERT_TRUE(start.IsCompleted());
    start.Result();
    EXPECT_EQ(render.GetSceneCtrl(), nullptr);
    EXPECT_EQ(render.GetEntityCtrlCenter(), nullptr);
    EXPECT_EQ(render.GetFlyWordCtrlCenter(), nullptr);
    EXPECT_EQ(render.GetEntityBarCtrlCenter(), nullptr);
    EXPECT_EQ(render.GetEntityClickEventCenter(), nullptr);
    EXPECT_FALSE(assets->IsPending("Bg5"));
    EXPECT_TRUE(sound.music.empty());
    ASSERT_NE(SceneCtrlBase::GetSceneGo(), nullptr);

    // The next start loads its background only, under the root that stayed.
    BattleFieldRender next;
    tasks::Task<> second = next.Init(EBattleType::PVE, 200, 0, tasks::CancellationToken::None());
    EXPECT_FALSE(assets->IsPending(ROOT));
    assets->Complete("Bg5");
    engine::Engine::Frame(0.02f);
    ASSERT_TRUE(second.IsCompleted());
    second.Result();
    EXPECT_EQ(assets->Requests(ROOT), 1);
    ASSERT_NE(next.GetSceneCtrl(), nullptr);
    EXPECT_EQ(next.SceneMapID(), 5);
    ASSERT_NE(next.GetSceneCtrl()->GetScenrGoBg(), nullptr);
    EXPECT_EQ(next.GetSceneCtrl()->GetScenrGoBg()->transform()->parent(), SceneCtrlBase::GetSceneGo()->transform());
    EXPECT_NE(next.GetEntityCtrlCenter(), nullptr);
    EXPECT_NE(next.GetEntityClickEventCenter(), nullptr);

    engine::GameObject* background = next.GetSceneCtrl()->GetScenrGoBg();
    const engine::Ref<engine::GameObject> backgroundRef(background);
    next.DisposeBattle();
    engine::Engine::Frame(0.02f);
    EXPECT_FALSE(backgroundRef);
    EXPECT_EQ(next.GetSceneCtrl(), nullptr);
    EXPECT_EQ(next.GetEntityCtrlCenter(), nullptr);
    EXPECT_NE(SceneCtrlBase::GetSceneGo(), nullptr);
}

TEST_F(BattleFieldRenderTest, AnUnknownTypeIsLoggedByNameAndStillGetsItsCentres) {
    BattleFieldRender render;
    tasks::Task<> start = render.Init(EBattleType::None, 200, 0, tasks::CancellationToken::None());
    ASSERT_TRUE(start.IsCompleted());
    EXPECT_TRUE(AnyContains(log->Errors(), "没有处理的类型!!! 请检查!!!  battleType  None"));
    EXPECT_EQ(render.GetSceneCtrl(), nullptr);
    EXPECT_EQ(render.SceneMapID(), std::nullopt);
    EXPECT_NE(render.GetEntityCtrlCenter(), nullptr);
    EXPECT_NE(render.GetFlyWordCtrlCenter(), nullptr);
    EXPECT_NE(render.GetEntityBarCtrlCenter(), nullptr);
    EXPECT_NE(render.GetEntityClickEventCenter(), nullptr);
    render.DisposeBattle();
    log->Reset();
}

TEST_F(BattleFieldRenderTest, AMissingLevelFailsTheStartWithoutCentres) {
    BattleFieldRender render;
    tasks::Task<> start = render.Init(EBattleType::PVE, 999, 0, tasks::CancellationToken::None());
    ASSERT_TRUE(start.IsCompleted());
    EXPECT_THROW(start.Result(), KeyNotFoundException);
    EXPECT_EQ(render.GetEntityCtrlCenter(), nullptr);
    EXPECT_EQ(render.GetSceneCtrl(), nullptr);
}

TEST_F(BattleFieldRenderTest, FreedomTakesTheLevelsFreeBattleAndPlaysItsMusicEvenWhenCancelled) {
    {
        BattleFieldRender render;
        tasks::Task<> start = render.Init(EBattleType::Freedom, 300, 0, tasks::CancellationToken::None());
        assets->Complete(ROOT);
        engine::Engine::Frame(0.02f);
        ASSERT_TRUE(start.IsCompleted());
        EXPECT_EQ(render.SceneMapID(), 6);
        EXPECT_EQ(sound.music, std::vector<int32_t>{80}) << "barrier type 3: the level's music, not the map's";
        render.DisposeBattle();
    }
    sound.music.clear();
    engine::Object::DestroyImmediate(SceneCtrlBase::GetSceneGo());
    BattleFieldRender render;
    tasks::CancellationTokenSource cancel;
    tasks::Task<> start = render.Init(EBattleType::Freedom, 300, 0, cancel.Token());
    cancel.Cancel();
    assets->Complete(ROOT);
    engine::Engine::Frame(0.02f);
    ASSERT_TRUE(start.IsCompleted());
    EXPECT_EQ(render.GetSceneCtrl(), nullptr);
    EXPECT_EQ(sound.music, std::vector<int32_t>{80});
}

// The battle's own starts: the render is the battle field's view root; a chapter's
// monster waves stand at `round`.
class RenderFactory final : public FakeFactory {
public:
    RenderFactory(BattleWorld& world, int32_t round = 0) : FakeFactory(world), m_Round(round) {}
    std::unique_ptr<IBattleFieldRender> CreateBattleFieldRender() override {
        return std::make_unique<BattleFieldRender>();
    }
    std::unique_ptr<IPVEModeCtrl> CreatePVEModeCtrl(BattleData& data, FighterLogicColletion& registry) override {
        std::unique_ptr<IPVEModeCtrl> mode = FakeFactory::CreatePVEModeCtrl(data, registry);
        static_cast<FakePveMode&>(*mode).roundId = m_Round;
        return mode;
    }
    IFighterClasses& FighterClasses() override { return classes; }
    FakeBattle classes;

private:
    int32_t m_Round;
};

TEST_F(BattleFieldRenderTest, AChapterPlaysTheMapsMusicThenTheLevelsAndABarrierOfTypeFourNone) {
    RenderFactory renders{world};
    Battle().SetBattleFieldFactory(&renders);
    const struct {
        int32_t level;
        std::vector<int32_t> music;
    } cases[] = {{200, {50, 70}}, {100, {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        sound.music.clear();
        auto data = std::make_shared<BattleData>();
        data->DungeonID = c.level;
        Battle().InitPVEBattle(data);
        if (assets->IsPending(ROOT)) assets->Complete(ROOT);
        assets->Complete("Bg5");
        engine::Engine::Frame(0.02f);
        EXPECT_EQ(sound.music, c.music);
        ASSERT_NE(BattleFieldRender::Current(), nullptr);
        EXPECT_NE(BattleFieldRender::Current()->GetEntityCtrlCenter(), nullptr);
        Battle().DisposeBattle(false);
    }
    Battle().SetBattleFieldFactory(&factory);
}

// A chapter battle on the view root, seen through an orthographic scene camera, with the
// logic server's requests kept and the selection events noted. Tap targets are tagged
// colliders placed under a screen point.
class EntityTapTest : public BattleFieldRenderTest {
protected:
    static constexpr int32_t ROUND = 3;
    static constexpr int32_t FLOTSAM_ROW = 44;

    class Picks final : public LogicServerProxy {
    public:
        Picks() : LogicServerProxy(nullptr) {}
        void C2SPickFlotsam(const pb::C2SPickFlotsam& request) override { sent.push_back(request); }
        std::vector<pb::C2SPickFlotsam> sent;
    };

    void SetUp() override {
        BattleFieldRenderTest::SetUp();
        Battle().SetBattleFieldFactory(&renders);
        camera = engine::GameObject::Create("SceneCamera")->AddComponent<engine::Camera>();
        camera->SetOrthographic(true);
        BattleViewServices::InstallSceneCamera([this] { return camera; });
        BattleViewServices::InstallLogicServer(&picks);
        Load<CSV::CSVMonsterConfig_N>("{ [44] = Row{ Id = 44, MonsterType = 4 } }");
        GameEventCenter::Instance().RegisterEvent(GameEventID::SelectedAirship, onSelected);
        auto data = std::make_shared<BattleData>();
        data->DungeonID = CHAPTER;
        Battle().InitPVEBattle(data);
        assets->Complete(ROOT);
        assets->Complete("Bg5");
        engine::Engine::Frame(0.02f);
        render = BattleFieldRender::Current();
        ASSERT_NE(render, nullptr);
        ASSERT_NE(render->GetEntityClickEventCenter(), nullptr);
    }
    void TearDown() override {
        GameEventCenter::Instance().UnRegisterEvent(GameEventID::SelectedAirship, onSelected);
        Battle().DisposeBattle(false);
        BattleViewServices::InstallLogicServer(nullptr);
        BattleViewServices::InstallSceneCamera({});
        Battle().SetBattleFieldFactory(&factory);
        BattleFieldRenderTest::TearDown();
    }

    // A collider tagged as the templates tag a fighter's object, under the screen point.
    engine::GameObject* Target(const char* tag, uint32_t srl, engine::Vector2 screen) {
        const engine::Vector3 at = camera->ScreenToWorldPoint({screen.x, screen.y, 0.0f});
        engine::GameObject* go = engine::GameObject::Create(tag);
        go->SetTag(tag);
        go->AddComponent<engine::BoxCollider2D>()->SetSize({1.0f, 1.0f});
        go->transform()->SetPosition({at.x, at.y, 0.0f});
        EntityData::Mark(go, srl);
        return go;
    }

    // A drifting monster of the registry with its view entity at (3, 4) and its collider
    // under the screen point.
    uint32_t Flotsam(engine::Vector2 screen) {
        const uint32_t srl = Registry().SpawnMonster(FLOTSAM_ROW, 0, ROUND, {3.0f, 4.0f}, engine::Vector2::up());
        render->GetEntityCtrlCenter()->CreateMonster(EFactionType::Attacker, srl, FLOTSAM_ROW, {3.0f, 4.0f});
        Target(EntityClickEventCenter::FLOTSAM_TAG, srl, screen);
        return srl;
    }

    uint32_t Ship(EFactionType side, engine::Vector2 screen) {
        AirShipInfo info;
        const uint32_t srl = Registry().SpawnAirShip(info, side, false);
        Target(EntityClickEventCenter::AIRSHIP_TAG, srl, screen);
        return srl;
    }

    void Press(engine::Vector2 screen) {
        engine::PointerInput::Down(0, screen);
        engine::Engine::Frame(0.02f);
        Taps().Update(120);
    }
    void Lift(engine::Vector2 screen) {
        engine::PointerInput::Up(0, screen);
        engine::Engine::Frame(0.02f);
    }
    void Tap(engine::Vector2 screen) {
        Press(screen);
        Lift(screen);
    }

    EntityClickEventCenter& Taps() { return *render->GetEntityClickEventCenter(); }
    bool InRegistry(uint32_t srl) {
        IFighter* fighter = nullptr;
        return Registry().TryGetFighter(srl, fighter);
    }

    RenderFactory renders{world, ROUND};
    engine::Camera* camera = nullptr;
    BattleFieldRender* render = nullptr;
    Picks picks;
    std::vector<uint32_t> selected;
    engine::Delegate<void(uint32_t)> onSelected{[this](uint32_t srl) { selected.push_back(srl); }};
};

TEST_F(EntityTapTest, ATapOnAFlotsamPicksItUpOnceWhenTheTouchBegins) {
    const engine::Vector2 screen(200, 150);
    const uint32_t srl = Flotsam(screen);
    ASSERT_TRUE(InRegistry(srl));

    Press(screen);
    EXPECT_FALSE(InRegistry(srl));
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
    uievents::MakeGraphic(canvas, "Button", 150, 100, 100, 100);

    Tap(screen);
    EXPECT_TRUE(InRegistry(srl));
    EXPECT_TRUE(picks.sent.empty());
    EXPECT_TRUE(sound.sounds.empty());
    EXPECT_EQ(Taps().ClickPos, engine::Vector2(0.0f, 0.0f));

    engine::Object::DestroyImmediate(canvas);
    Tap(screen);
    EXPECT_EQ(picks.sent.size(), 1u);
}

TEST_F(EntityTapTest, ATapSelectsAnOwnShipOnlyAndAnUntaggedColliderIsIgnored) {
    const engine::Vector2 own(200, 150), opponent(400, 150), untagged(600, 150);
    const uint32_t ownSrl = Ship(EFactionType::Defense, own);
    Ship(EFactionType::Attacker, opponent);
    Target("Untagged", Flotsam({800, 150}), untagged);
    for (const engine::Vector2 at : {own, opponent, untagged}) Tap(at);
    EXPECT_EQ(selected, std::vector<uint32_t>{ownSrl});
    EXPECT_TRUE(picks.sent.empty());
}

// The arc of a turret that watches 30 degrees left and 45 right, 10 far.
TEST_F(BattleFieldRenderTest, TheRangeBandAndEdgeLinesOfATurret) {
    TurretATKRangeShowCtrl ranges([](const ICarriedCannon&) { return TurretArc{}; });
    engine::GameObject* band = ranges.GenAnnulus(45, 30, 10);
    const engine::Mesh* mesh = band->GetComponent<engine::MeshFilter>()->mesh();
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(mesh->vertices().size(), 152u);
    EXPECT_EQ(mesh->triangles().size(), 150u * 3);
    EXPECT_EQ(band->name(), "Annulus");

    const struct {
        int32_t angle;
        float x, y;
    } edges[] = {{-45, 7.071f, 7.071f}, {30, -5.0f, 8.660f}};
    for (const auto& edge : edges) {
        engine::GameObject* line = ranges.GenEdgeLine(0, edge.angle, 10, "Edge");
        const std::vector<engine::Vector3>& points = line->GetComponent<engine::MeshFilter>()->mesh()->vertices();
        ASSERT_EQ(points.size(), 4u);
        // The strip runs start left, start right, end right, end left: its end is the
        // midpoint of the last two.
        EXPECT_NEAR((points[2].x + points[3].x) / 2, edge.x, 1e-3f) << edge.angle;
        EXPECT_NEAR((points[2].y + points[3].y) / 2, edge.y, 1e-3f) << edge.angle;
    }
}

TEST_F(BattleFieldRenderTest, AFullCircleHasNoEdgeLines) {
    TurretATKRangeShowCtrl ranges([](const ICarriedCannon&) { return TurretArc{}; });
    CSV::CSVTurretConfig row;
    row.iId = 77;
    row.iInitialAngle = 90;
    const struct {
        int32_t left, right;
        int32_t children;
    } cases[] = {{180, 180, 1}, {179, 180, 3}, {30, 45, 3}};
    for (const auto& c : cases) {
        tasks::Task<engine::Ref<engine::GameObject>> made =
            ranges.GenTurretAtkRange_Mesh(row, TurretArc{c.left, c.right, 10.0f});
        if (assets->IsPending(TurretATKRangeShowCtrl::ANNULUS_MATERIAL)) {
            assets->Complete(TurretATKRangeShowCtrl::ANNULUS_MATERIAL);
        }
        engine::Engine::Frame(0.02f);
        if (assets->IsPending(TurretATKRangeShowCtrl::EDGE_LINE_MATERIAL)) {
            assets->Complete(TurretATKRangeShowCtrl::EDGE_LINE_MATERIAL);
        }
        engine::Engine::Frame(0.02f);
        ASSERT_TRUE(made.IsCompleted());
        engine::GameObject* go = made.Result().get();
        ASSERT_NE(go, nullptr);
        EXPECT_EQ(go->name(), "77");
        EXPECT_EQ(go->transform()->childCount(), c.children) << c.left << " + " << c.right;
        engine::Transform* annulus = go->transform()->Find("Annulus");
        ASSERT_NE(annulus, nullptr);
        EXPECT_NE(annulus->GetComponent<engine::MeshRenderer>()->sharedMaterial(), nullptr);
        EXPECT_NEAR(annulus->localEulerAngles().z, 90, 1e-3f);
        if (c.children == 3) {
            EXPECT_NE(go->transform()->Find("RightEdgeLine"), nullptr);
            EXPECT_NE(go->transform()->Find("LeftEdgeLine"), nullptr);
        }
    }
    EXPECT_EQ(assets->Requests(TurretATKRangeShowCtrl::ANNULUS_MATERIAL), 1);
    EXPECT_EQ(assets->Requests(TurretATKRangeShowCtrl::EDGE_LINE_MATERIAL), 1);
}

}  // namespace
}  // namespace game::testing
