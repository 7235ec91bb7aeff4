/*
 * Installs the app's layer seams and then looks at them from the side of the lower layers, which
 * know only interfaces and callbacks. A dynamic_cast tells whether the object behind an interface
 * is the expected one, and the callback seams are checked by changing their input and reading the
 * effect. The seams sit in process-wide state, so what one test leaves installed the next one
 * finds; the tests therefore withdraw the seams they looked at by passing null or empty values.
 */
#include <gtest/gtest.h>

#include "app/ClientBattleCheckUnits.h"
#include "app/ClientBattleFieldFactory.h"
#include "app/ClientBattleFieldHooks.h"
#include "app/ClientBattleGuideActions.h"
#include "app/ClientFightDataSource.h"
#include "app/LayerSeams.h"
#include "battle/core/AirShipBattleMgr.h"
#include "battle/core/BattleDataCheckManager.h"
#include "battle/core/BattleGuideMgr.h"
#include "battle/core/BattleFieldPresenter.h"
#include "battle/core/BattlePlayerPrefs.h"
#include "battle/core/IFightDataSource.h"
#include "battle/core/PlayerFightDataCtrl.h"
#include "battle/units/EnemyAidCtrl.h"
#include "battle/units/LootCtrl.h"
#include "battle/units/UnitFighterClasses.h"
#include "battle/view/BattleCameraCtrl.h"
#include "battle/view/BattleFieldRender.h"
#include "battle/view/TurretATKRangeShowCtrl.h"
#include "battle/weapons/SPCtrl.h"
#include "battle/core/LogicBattleHandlers.h"
#include "core/ui/DeviceNotch.h"
#include "network/LogicServerStub.h"
#include "network/PlayerManager.h"
#include "platform/engine/GameObject.h"
#include "services/platform/LoginManager.h"
#include "services/platform/SdkManager.h"
#include "services/settings/SetBase.h"
#include "tests/core/EngineFixture.h"
#include "ui/framework/UISound.h"

namespace {

TEST(LayerSeamsTest, TheNotchComesFromTheDeviceInformationAndTheBattleKeysFromThePlayerId) {
    app::InstallLayerSeams();

    // The device information is shared static state, so it is emptied before and after the check.
    // The height follows it at the time of the call: without information it is 0, and with
    // liuhaiping_height at 88 it is 88, with no new installation between the two.
    game::SdkManager::deviceInfo.reset();
    EXPECT_EQ(game::DeviceNotch::Height(), 0);
    game::SdkManager::deviceInfo.emplace();
    game::SdkManager::deviceInfo->liuhaiping_height = 88;
    EXPECT_EQ(game::DeviceNotch::Height(), 88);
    game::SdkManager::deviceInfo.reset();

    // Setting the id after the seams are in is enough to build the key: 1001 becomes the prefix
    // before the underscore.
    game::Player::PlayerManager::Instance().SetPlayerID(1001);
    EXPECT_EQ(game::BattlePlayerPrefs::UniversalGalaxyPlayerPrefsKey, "1001_UniversalGalaxyPlayerPrefsKey");

    game::DeviceNotch::SetSource({});
    game::Player::PlayerManager::SetPlayerPrefsKeyInit({});
}

TEST(LayerSeamsTest, ABattleManagerStartsWithTheHooksThatReachTheWindowManager) {
    app::InstallLayerSeams();
    engine::GameObject* host = engine::GameObject::Create("BattleManagerHost");
    auto* battleManager = host->AddComponent<game::AirShipBattleMgr>();
    // The component is added after the installation and is given no hooks by the test, so the ones
    // found here come from the seam. Casting the address yields null for another type, where
    // casting the reference would throw.
    EXPECT_NE(dynamic_cast<app::ClientBattleFieldHooks*>(&battleManager->BattleFieldHooks()), nullptr);
    // The manager goes first, while the hooks it was started with are still installed.
    engine::Object::DestroyImmediate(host);
    game::AirShipBattleMgr::InstallBattleFieldHooks(nullptr);
    game::UISound::SetPlayer({});
    game::LoginManager::SetCommonPopOpener({});
}

TEST(LayerSeamsTest, TheLogicServersBattleMessagesReachTheBattleCore) {
    app::InstallLayerSeams();
    // A cast of null is null, so this one check fails both for handlers never installed and for
    // handlers of another type.
    EXPECT_NE(dynamic_cast<game::LogicBattleHandlers*>(game::LogicServerStub::BattleHandlers()), nullptr);
    game::LogicServerStub::InstallBattleHandlers(nullptr);
}

// The client's own parts, not a test's: every battle manager starts with the client's
// factory, whose parts are the real view, statistics and unit parts, the statistics
// and the data check read the client's registry view and unit computations, and the
// tutorial's steps reach the client's guide actions.
TEST(LayerSeamsTest, TheBattleCoreFindsTheClientsOwnPartsInEverySeam) {
    app::InstallLayerSeams();
    engine::GameObject* host = engine::GameObject::Create("BattleManagerHost");
    auto* battleManager = host->AddComponent<game::AirShipBattleMgr>();
    // An assertion and not an expectation, because the next line takes a reference to the factory
    // and the remaining checks use it.
    ASSERT_TRUE(battleManager->HasBattleFieldFactory());
    game::IBattleFieldFactory& factory = battleManager->BattleFieldFactory();
    EXPECT_NE(dynamic_cast<app::ClientBattleFieldFactory*>(&factory), nullptr);
    // The created part is a temporary: it lives until the end of this statement and is then
    // destroyed, so the pointer is good for the cast only. The same holds for the Create calls
    // below.
    EXPECT_NE(dynamic_cast<game::BattleFieldRender*>(factory.CreateBattleFieldRender().get()), nullptr);
    EXPECT_NE(dynamic_cast<game::BattleCameraCtrl*>(factory.CreateBattleCameraCtrl().get()), nullptr);
    EXPECT_NE(dynamic_cast<game::BattleFieldPresenter*>(factory.CreateBattleFieldPresenter().get()), nullptr);
    EXPECT_NE(dynamic_cast<game::TurretATKRangeShowCtrl*>(factory.CreateTurretATKRangeShowCtrl().get()), nullptr);
    EXPECT_NE(dynamic_cast<game::PlayerFightDataCtrl*>(factory.CreatePlayerFightDataCtrl().get()), nullptr);
    EXPECT_NE(dynamic_cast<game::SPCtrl*>(factory.CreateSPCtrl().get()), nullptr);
    EXPECT_NE(dynamic_cast<game::LootCtrl*>(factory.CreateLootCtrl().get()), nullptr);
    EXPECT_NE(dynamic_cast<game::EnemyAidCtrl*>(factory.CreateEnemyAidCtrl().get()), nullptr);
    // The unit classes come as a reference and not as a new object, so there is nothing to own
    // here and the address is cast.
    EXPECT_NE(dynamic_cast<game::UnitFighterClasses*>(&factory.FighterClasses()), nullptr);
    EXPECT_NE(dynamic_cast<const app::ClientFightDataSource*>(game::IFightDataSource::Current()), nullptr);
    EXPECT_NE(dynamic_cast<app::ClientBattleCheckUnits*>(game::BattleDataCheckManager::Instance().BattleCheckUnits()),
              nullptr);
    EXPECT_NE(dynamic_cast<app::ClientBattleGuideActions*>(game::BattleGuideMgr::Instance().Actions()), nullptr);
    engine::Object::DestroyImmediate(host);
    game::AirShipBattleMgr::InstallBattleFieldFactory(nullptr);
    game::AirShipBattleMgr::InstallBattleFieldHooks(nullptr);
    game::IFightDataSource::Install(nullptr);
    game::BattleDataCheckManager::Instance().SetBattleCheckUnits(nullptr);
    game::BattleGuideMgr::Instance().SetActions(nullptr);
}

// The callbacks are withdrawn in TearDown and not at the end of the test body, so this happens
// even when the body stops early. It comes before the base class takes the engine down.
class LayerSeamsOnAnEngine : public game::testing::EngineTest {
protected:
    void TearDown() override {
        game::QualitySet::SetBulletThumbnailSwitch({});
        game::DeviceNotch::SetSource({});
        game::Player::PlayerManager::SetPlayerPrefsKeyInit({});
        EngineTest::TearDown();
    }
};

TEST_F(LayerSeamsOnAnEngine, TheQualityLevelSwitchesTheBattlesBulletVisuals) {
    app::InstallLayerSeams();
    game::QualitySet quality;
    // The order makes the flag change at each step after the first: on for level 1, off for 0, on
    // again for 2. A flag stuck at either value fails at least one step.
    for (const auto& [level, thumbnail] : {std::pair{1, true}, std::pair{0, false}, std::pair{2, true}}) {
        quality.ExcuteSet(0, level);
        EXPECT_EQ(game::AirShipBattleMgr::Instance().BulletIsThumbnail, thumbnail) << level;
    }
}

}  // namespace
