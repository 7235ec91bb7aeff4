// The battle camera in a running battle: the default and follow views of the map, the
// next-ship rule, the automatic follow of PVP, deaths, shakes, free input on the universe
// map only, the size interface and the scripted camera moves.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "battle/core/AirShipInfo.h"
#include "battle/core/BattleFieldPresenter.h"
#include "battle/core/FighterLogicColletion.h"
#include "battle/view/BattleCameraCtrl.h"
#include "battle/view/BattleFieldRender.h"
#include "battle/view/CameraImpulseEvent.h"
#include "config/tables/CSVAirShipConfig.h"
#include "config/tables/CSVRankConfig.h"
#include "network/PlayerManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/PlayerPrefs.h"
#include "tests/battle/manager/BattleFakes.h"
#include "tests/battle/registry/RegistryFakes.h"
#include "tests/battle/view/CameraSceneFixture.h"

namespace game::testing {
namespace {

using engine::Vector3;

// The manager tests' parts with the view's own root, camera and presenter.
class CameraFactory final : public FakeFactory {
public:
    using FakeFactory::FakeFactory;

    std::unique_ptr<IBattleFieldRender> CreateBattleFieldRender() override {
        return std::make_unique<BattleFieldRender>();
    }
    std::unique_ptr<IBattleCameraCtrl> CreateBattleCameraCtrl() override {
        return std::make_unique<BattleCameraCtrl>();
    }
    std::unique_ptr<IBattleFieldPresenter> CreateBattleFieldPresenter() override {
        return std::make_unique<BattleFieldPresenter>();
    }
    IFighterClasses& FighterClasses() override { return classes; }

    FakeBattle classes;
};

class BattleCameraTest : public CameraSceneTest {
protected:
    void SetUp() override {
        CameraSceneTest::SetUp();
        engine::Application::SetDataRoot(m_DataRoot.string());
        engine::PlayerPrefs::DeleteAll();
        Player::PlayerManager::Instance().SetPlayerID(7);
        Assets("{ [11] = Row{ ConfigID = 11, ResourceType = 1, Path = 'Ship', Toward = 1 } }");
        Load<CSV::CSVAirShipConfig>("{ [1] = Row{ Id = 1, ShipMode = 11, CameraID = 7 } }");
        Load<CSV::CSVRankConfig>(
            "{ [1] = Row{ id = 1, GameType = 0, PlayerRankMin = 0, PlayerRankMax = 9, MapId = {5} } }");
        Battle().SetBattleFieldFactory(&factory);
        Battle().SetBattleFieldHooks(&hooks);
    }
    void TearDown() override {
        Battle().DisposeBattle(false);
        Battle().SetBattleFieldFactory(nullptr);
        Battle().SetBattleFieldHooks(nullptr);
        CameraSceneTest::TearDown();
        std::filesystem::remove_all(m_DataRoot);
    }

    void Start(EBattleType type) {
        auto data = std::make_shared<BattleData>();
        data->DungeonID = LEVEL;
        data->SelfMainAirShipInfo = &mainShip;
        if (type == EBattleType::PVE) {
            Battle().InitPVEBattle(data);
        } else {
            Battle().InitPVPBattle(data, 9, type, EPVPBattleType::PVP, false);
        }
        factory.classes.current = Battle().GetFighterLogicCollection();
        ASSERT_NE(Camera(), nullptr);
    }
    BattleCameraCtrl* Camera() { return dynamic_cast<BattleCameraCtrl*>(Battle().GetBattleCameraCtrl()); }
    FighterLogicColletion& Registry() { return *Battle().GetFighterLogicCollection(); }

    // Defending ships of these serials, with their objects there.
    void Ships(std::initializer_list<uint32_t> serials) {
        for (uint32_t srl : serials) {
            factory.classes.shipSrls.push_back(srl);
            AirShipInfo ship;
            ship.ShipID = 1;
            Registry().SpawnAirShip(ship, EFactionType::Defense, false);
        }
        prefabs.CompleteAll();
    }
    engine::Transform* ShipObject(uint32_t srl) {
        EntityBase* entity = nullptr;
        BattleFieldRender::Current()->GetEntityCtrlCenter()->GetEntityBySrl(srl, entity, false);
        return entity != nullptr ? entity->CacheTransform() : nullptr;
    }
    static void PostDurTime(int32_t battleDurTime) {
        GameEventCenter::Instance().Post(GameEventID::UpdateBattleDurTime, battleDurTime);
    }
    // One frame of 120 ms: one logic step of the battle, which updates the camera.
    static void Steps(int32_t count = 1) { Frames(count, 0.12f); }
    static void Wheel(float axis) {
        engine::Input::MoveAxis("Mouse ScrollWheel", axis);
        Steps();
    }

    AirShipInfo mainShip;
    BattleWorld world;
    CameraFactory factory{world};
    FakeHooks hooks{world};
    std::filesystem::path m_DataRoot =
        std::filesystem::temp_directory_path() / ("battle-camera-" + std::to_string(::getpid()));
};

TEST_F(BattleCameraTest, ABattleStartsOnTheMapsDefaultViewWithItsFollowHeight) {
    Start(EBattleType::PVE);
    EXPECT_EQ(Camera()->BattleCameraState(), EBattleCameraState::Default);
    EXPECT_EQ(Camera()->GetBattleCamera(), sceneCamera);
    EXPECT_FLOAT_EQ(sceneCamera->orthographicSize(), 8.0f);
    EXPECT_EQ(Eye(), Vector3(0, 2, 0));
    EXPECT_TRUE(Active("defaultVirtualCamera"));
    EXPECT_FALSE(Active("followVirtualCamera"));
    EXPECT_FALSE(Active("dragMoveCamera"));
    EXPECT_TRUE(Virtual("defaultVirtualCamera")->Lens().orthographic);
    EXPECT_FLOAT_EQ(Virtual("defaultVirtualCamera")->Lens().orthographicSize, 8.0f);
    EXPECT_EQ(Virtual("defaultVirtualCamera")->transform()->position(), Vector3(0, 2, 0));
    EXPECT_FLOAT_EQ(Camera()->GetFollowVirtualCameraCurSize(), 8.0f);
    EXPECT_EQ(Virtual("followVirtualCamera")->transform()->localPosition(), Vector3(0, 1, 0));
    EXPECT_FALSE(Listening());
}

TEST_F(BattleCameraTest, FollowingAShipAimsTheFollowCameraAtItAndZeroGoesBackToTheDefaultView) {
    Start(EBattleType::PVE);
    Ships({10001});
    Camera()->SetFollowShipSrl(10001);
    EXPECT_EQ(Camera()->BattleCameraState(), EBattleCameraState::FollowTarget);
    EXPECT_EQ(Virtual("followVirtualCamera")->Follow(), ShipObject(10001));
    EXPECT_TRUE(Active("followVirtualCamera"));
    EXPECT_FALSE(Active("defaultVirtualCamera"));
    // Outside PVP the map's follow height stays.
    EXPECT_EQ(Virtual("followVirtualCamera")->transform()->localPosition(), Vector3(0, 1, 0));

    Camera()->SetFollowShipSrl(0);
    EXPECT_EQ(Camera()->BattleCameraState(), EBattleCameraState::Default);
    EXPECT_EQ(Camera()->FollowShipSrl(), 0u);
    EXPECT_EQ(Virtual("followVirtualCamera")->Follow(), nullptr);
    Camera()->SetFollowShipSrl(12345);  // no view entity
    EXPECT_EQ(Camera()->BattleCameraState(), EBattleCameraState::Default);
}

struct NextShipCase {
    std::initializer_list<uint32_t> ships;
    uint32_t followed;
    uint32_t next;
};

TEST_F(BattleCameraTest, TheNextShipIsTheNextSerialAfterTheFollowedOneWrappingModuloTenThousand) {
    const NextShipCase cases[] = {
        {{10001, 10003, 10005}, 10003, 10005},
        {{10001, 10003, 10005}, 10005, 10001},
        // Ship 1 lies 7294 after 10003 in unsigned arithmetic (signed, -2 would put it first).
        {{1, 10003, 10005}, 10003, 10005},
        {{10003}, 10003, 10003},
    };
    for (const NextShipCase& next : cases) {
        Start(EBattleType::PVE);
        Ships(next.ships);
        Camera()->SetFollowShipSrl(next.followed);
        Camera()->FollowNextShip();
        EXPECT_EQ(Camera()->FollowShipSrl(), next.next) << next.followed;
        Battle().DisposeBattle(false);
    }
    EXPECT_EQ(BattleCameraCtrl::SerialDistance(1, 10003), 7294u);
}

TEST_F(BattleCameraTest, WhenTheFollowedShipDiesTheCameraMovesToEntryOneOfTheShipsLeft) {
    Start(EBattleType::PVE);
    Ships({10001, 10003, 10005});
    Camera()->SetFollowShipSrl(10003);
    Registry().DeSpawnFighter(10003, EFighterType::AirShip);
    GameEventCenter::Instance().Post(GameEventID::AirShipDead, 10003u, EFactionType::Defense);
    EXPECT_EQ(Camera()->FollowShipSrl(), 10001u);

    // Another ship's death changes nothing; the last ship's leaves the default view.
    GameEventCenter::Instance().Post(GameEventID::AirShipDead, 10005u, EFactionType::Defense);
    EXPECT_EQ(Camera()->FollowShipSrl(), 10001u);
    Registry().DeSpawnFighter(10001, EFighterType::AirShip);
    Registry().DeSpawnFighter(10005, EFighterType::AirShip);
    GameEventCenter::Instance().Post(GameEventID::AirShipDead, 10001u, EFactionType::Defense);
    EXPECT_EQ(Camera()->BattleCameraState(), EBattleCameraState::Default);
}

TEST_F(BattleCameraTest, WithNothingFollowedTheNextShipButtonFollowsTheMainShip) {
    Start(EBattleType::PVE);
    Ships({10001, 10003});
    mainShip.Srl = 10003;
    Camera()->FollowNextShip();
    EXPECT_EQ(Camera()->FollowShipSrl(), 10003u);
    Camera()->SetFollowShipSrl(0);
    Camera()->FollowMultiPlayerNextShip();
    EXPECT_EQ(Camera()->FollowShipSrl(), 10003u);
    // No ship of the local player in a multiplayer list: the default view.
    Camera()->FollowMultiPlayerNextShip();
    EXPECT_EQ(Camera()->BattleCameraState(), EBattleCameraState::Default);
}

TEST_F(BattleCameraTest, APVPBattleFollowsTheMainShipInTheFirstStepAfterTwoSeconds) {
    Start(EBattleType::PVP);
    Ships({10001, 10003});
    mainShip.Srl = 10003;
    PostDurTime(1920);
    EXPECT_EQ(Camera()->BattleCameraState(), EBattleCameraState::Default);
    PostDurTime(2040);
    EXPECT_EQ(Camera()->BattleCameraState(), EBattleCameraState::FollowTarget);
    EXPECT_EQ(Camera()->FollowShipSrl(), 10003u);
    // In PVP the ship's own follow row sets the height.
    EXPECT_EQ(Virtual("followVirtualCamera")->transform()->localPosition(), Vector3(0, 3, 0));

    Battle().DisposeBattle(false);
    Start(EBattleType::PVP);
    Ships({10001, 10003});
    Camera()->SetFollowShipSrl(0);
    PostDurTime(2040);
    EXPECT_EQ(Camera()->BattleCameraState(), EBattleCameraState::Default);

    Battle().DisposeBattle(false);
    Start(EBattleType::PVE);
    Ships({10001, 10003});
    PostDurTime(2040);
    EXPECT_EQ(Camera()->BattleCameraState(), EBattleCameraState::Default);
}

TEST_F(BattleCameraTest, AShakeGoesBackToItsPoolTheUpdateAfterItsLastImpulseAndATriggerMeanwhileIsIgnored) {
    Load<CSV::CSVCameraImpulseConfig>(
        "{ [1] = Row{ ShockId = 1, StartTime = 100, ShockTime = {200, 50, 300, 0}, Shockrange = {0.5, 0.25} } }");
    Start(EBattleType::PVE);
    const int32_t parked = Parked<CameraImpulseEvent>();
    Camera()->TriggerCameraImpulseById(1);
    Camera()->Update(120);
    Camera()->TriggerCameraImpulseById(1);
    Camera()->Update(120);
    Camera()->Update(120);
    EXPECT_EQ(Impulses()->ImpulseCount(), 2);
    EXPECT_EQ(Parked<CameraImpulseEvent>(), parked - (parked > 0 ? 1 : 0));
    Camera()->Update(120);
    EXPECT_EQ(Parked<CameraImpulseEvent>(), parked > 0 ? parked : 1);
    EXPECT_EQ(Impulses()->ImpulseCount(), 2);

    Camera()->TriggerCameraImpulseById(99);  // no row: logged, nothing shakes
    Camera()->Update(120);
    EXPECT_EQ(Impulses()->ImpulseCount(), 2);
    log->Reset();
}

TEST_F(BattleCameraTest, PointerInputTurnsTheCameraFreeOnlyOnTheUniverseMap) {
    Start(EBattleType::PVE);
    Steps(3);  // the first step only starts the battle; the others pass the switch of Init
    Wheel(2.0f);
    EXPECT_EQ(Camera()->BattleCameraState(), EBattleCameraState::Default);
    EXPECT_FLOAT_EQ(sceneCamera->orthographicSize(), 8.0f);

    galaxy.sceneType = EGalaxySceneType::Universe;
    Wheel(-2.0f);  // a negative wheel alone does not act
    EXPECT_EQ(Camera()->BattleCameraState(), EBattleCameraState::Default);
    Wheel(2.0f);  // switched; the free controller runs twice in this step
    EXPECT_EQ(Camera()->BattleCameraState(), EBattleCameraState::Free);
    EXPECT_TRUE(Listening());
    EXPECT_FALSE(Active("defaultVirtualCamera"));
    EXPECT_FLOAT_EQ(sceneCamera->orthographicSize(), 4.0f);
    Wheel(2.0f);  // the frame after a switch is skipped
    EXPECT_FLOAT_EQ(sceneCamera->orthographicSize(), 4.0f);
    Wheel(2.0f);  // free: once a step
    EXPECT_FLOAT_EQ(sceneCamera->orthographicSize(), 2.0f);

    Camera()->SetFollowShipSrl(0);
    Wheel(2.0f);
    EXPECT_EQ(Camera()->BattleCameraState(), EBattleCameraState::Default);
    Wheel(2.0f);
    EXPECT_EQ(Camera()->BattleCameraState(), EBattleCameraState::Free);
}

TEST_F(BattleCameraTest, TheSizeGoesToTheFollowCameraOnlyWhileAShipIsFollowedAndIsAlwaysAnnounced) {
    Start(EBattleType::PVE);
    std::vector<float>& sizes = HearSizes();
    Camera()->ChangeFollowCameraSize(5.0f);
    EXPECT_FLOAT_EQ(sceneCamera->orthographicSize(), 5.0f);
    EXPECT_FLOAT_EQ(Camera()->GetFollowVirtualCameraCurSize(), 8.0f);
    Camera()->SetIsCanDragFollowCamera(true);
    EXPECT_FALSE(Camera()->IsCanDragFollowCamera);

    Ships({10001});
    Camera()->SetFollowShipSrl(10001);
    EXPECT_TRUE(Camera()->IsCanDragFollowCamera);
    Camera()->ChangeFollowCameraSize(7.0f);
    EXPECT_FLOAT_EQ(Camera()->GetFollowVirtualCameraCurSize(), 7.0f);
    EXPECT_EQ(sizes, (std::vector<float>{5.0f, 7.0f}));
    Camera()->SetIsCanDragFollowCamera(false);
    EXPECT_FALSE(Camera()->IsCanDragFollowCamera);
}

TEST_F(BattleCameraTest, WhileTheJoystickIsHeldTheFollowViewIsNotDragged) {
    Start(EBattleType::PVE);
    Ships({10001});
    Camera()->SetFollowShipSrl(10001);
    ShipJoystick::SetIsOn(true);
    engine::PointerInput::Down(0, {500, 500});
    Steps(2);
    EXPECT_FALSE(Active("dragMoveCamera"));
    ShipJoystick::SetIsOn(false);
    Steps();
    EXPECT_TRUE(Active("dragMoveCamera"));
}

TEST_F(BattleCameraTest, ACameraAnimationMovesTheDefaultCameraAndASecondOneFinishesTheFirstAtOnce) {
    Start(EBattleType::PVE);
    vcam::VirtualCamera* fixed = Virtual("defaultVirtualCamera");
    int32_t done = 0;
    Camera()->PlayCameraAnimById(4, 0.0f, [&done] { ++done; });
    Frames(2, 0.25f);
    EXPECT_GT(fixed->Lens().orthographicSize, 8.0f);
    EXPECT_LT(fixed->Lens().orthographicSize, 10.0f);
    EXPECT_GT(fixed->transform()->position().y, 2.0f);

    Camera()->PlayCameraAnimById(1, 1.0f, {});
    EXPECT_FLOAT_EQ(fixed->Lens().orthographicSize, 10.0f);
    EXPECT_FLOAT_EQ(fixed->transform()->position().y, 5.0f);
    EXPECT_EQ(done, 1);
    Frames(2, 0.25f);  // the delay holds the new one
    EXPECT_FLOAT_EQ(fixed->Lens().orthographicSize, 10.0f);
    Frames(4, 0.5f);
    EXPECT_FLOAT_EQ(fixed->Lens().orthographicSize, 8.0f);
}

}  // namespace
}  // namespace game::testing
