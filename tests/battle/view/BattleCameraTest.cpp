// The battle camera in a running battle: the default and follow views of the map, the
// next-ship rule, the automatic follow of PVP and deaths.

#include <cstdint>
#include <initializer_list>

#include <gtest/gtest.h>

#include "battle/view/BattleFieldRender.h"
#include "battle/view/CameraImpulseEvent.h"
#include "tests/battle/view/BattleCameraFixture.h"

namespace game::testing {
namespace {

using engine::Vector3;

// One row of the next-ship rule: `ships` are put on the field, `followed` is set by hand, and
// `next` is the serial expected after a single step.
struct NextShipCase {
    std::initializer_list<uint32_t> ships;
    uint32_t followed;
    uint32_t next;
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
    // The follow camera is still inactive here but already has its size and height, so the first
    // follow does not depend on a later set-up step.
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

    // Serial 0 means that nothing is followed: the state goes back and the virtual camera's target
    // is cleared too, so it keeps no pointer to the ship.
    Camera()->SetFollowShipSrl(0);
    EXPECT_EQ(Camera()->BattleCameraState(), EBattleCameraState::Default);
    EXPECT_EQ(Camera()->FollowShipSrl(), 0u);
    EXPECT_EQ(Virtual("followVirtualCamera")->Follow(), nullptr);
    Camera()->SetFollowShipSrl(12345);  // no view entity
    EXPECT_EQ(Camera()->BattleCameraState(), EBattleCameraState::Default);
}

// The distance from the followed ship decides who is next, and the smallest one wins. From 10005,
// ship 10001 lies -4 away, which wraps to 4294967292 and leaves 7292 modulo 10000, while 10003
// leaves 7294, so the step goes to 10001. A lone ship stays followed.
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
        // Each case ends its battle, so the ships of one row cannot become candidates in the next.
        Battle().DisposeBattle(false);
    }
    // 1 - 10003 wraps to 4294957294 in 32 bits, and its remainder by 10000 is 7294.
    EXPECT_EQ(BattleCameraCtrl::SerialDistance(1, 10003), 7294u);
}

TEST_F(BattleCameraTest, WhenTheFollowedShipDiesTheCameraMovesToEntryOneOfTheShipsLeft) {
    Start(EBattleType::PVE);
    Ships({10001, 10003, 10005});
    Camera()->SetFollowShipSrl(10003);
    // The ship leaves the registry before its death is posted, so the camera chooses among 10001
    // and 10005 only.
    Registry().DeSpawnFighter(10003, EFighterType::AirShip);
    GameEventCenter::Instance().Post(GameEventID::AirShipDead, 10003u, EFactionType::Defense);
    // The next-ship rule would give 10005 here, at distance 2; the expected 10001 shows that a
    // death uses the order of the list instead.
    EXPECT_EQ(Camera()->FollowShipSrl(), 10001u);

    // Another ship's death changes nothing; the last ship's leaves the default view.
    GameEventCenter::Instance().Post(GameEventID::AirShipDead, 10005u, EFactionType::Defense);
    EXPECT_EQ(Camera()->FollowShipSrl(), 10001u);
    // Both remaining ships go before the post, so no candidate is left and the camera cannot move
    // on to 10005.
    Registry().DeSpawnFighter(10001, EFighterType::AirShip);
    Registry().DeSpawnFighter(10005, EFighterType::AirShip);
    GameEventCenter::Instance().Post(GameEventID::AirShipDead, 10001u, EFactionType::Defense);
    EXPECT_EQ(Camera()->BattleCameraState(), EBattleCameraState::Default);
}

TEST_F(BattleCameraTest, WithNothingFollowedTheNextShipButtonFollowsTheMainShip) {
    Start(EBattleType::PVE);
    Ships({10001, 10003});
    // The main ship is deliberately the second entry: a fallback to the first ship of the list
    // would give 10001.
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
    // The posted times are multiples of 120 ms. 1920 is the last one before two seconds and 2040
    // the first one after, so the follow has to start exactly between them.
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
    // Asking for no ship changes nothing visible at this point, yet it counts as a choice: the
    // automatic follow must not override it at 2040.
    Camera()->SetFollowShipSrl(0);
    PostDurTime(2040);
    EXPECT_EQ(Camera()->BattleCameraState(), EBattleCameraState::Default);

    Battle().DisposeBattle(false);
    // The same time in a PVE battle starts no follow at all.
    Start(EBattleType::PVE);
    Ships({10001, 10003});
    PostDurTime(2040);
    EXPECT_EQ(Camera()->BattleCameraState(), EBattleCameraState::Default);
}

}  // namespace
}  // namespace game::testing
