#include <gtest/gtest.h>

#include "app/ClientBattleFieldHooks.h"
#include "app/LayerSeams.h"
#include "battle/core/AirShipBattleMgr.h"
#include "services/platform/LoginManager.h"
#include "battle/core/BattlePlayerPrefs.h"
#include "core/ui/DeviceNotch.h"
#include "network/PlayerManager.h"
#include "services/platform/SdkManager.h"
#include "platform/engine/GameObject.h"
#include "ui/framework/UISound.h"

namespace {

TEST(LayerSeamsTest, TheNotchComesFromTheDeviceInformationAndTheBattleKeysFromThePlayerId) {
    app::InstallLayerSeams();

    game::SdkManager::deviceInfo.reset();
    EXPECT_EQ(game::DeviceNotch::Height(), 0);
    game::SdkManager::deviceInfo.emplace();
    game::SdkManager::deviceInfo->liuhaiping_height = 88;
    EXPECT_EQ(game::DeviceNotch::Height(), 88);
    game::SdkManager::deviceInfo.reset();

    game::Player::PlayerManager::Instance().SetPlayerID(1001);
    EXPECT_EQ(game::BattlePlayerPrefs::UniversalGalaxyPlayerPrefsKey, "1001_UniversalGalaxyPlayerPrefsKey");

    game::DeviceNotch::SetSource({});
    game::Player::PlayerManager::SetPlayerPrefsKeyInit({});
}

TEST(LayerSeamsTest, ABattleManagerStartsWithTheHooksThatReachTheWindowManager) {
    app::InstallLayerSeams();
    engine::GameObject* host = engine::GameObject::Create("BattleManagerHost");
    auto* battleManager = host->AddComponent<game::AirShipBattleMgr>();
    EXPECT_NE(dynamic_cast<app::ClientBattleFieldHooks*>(&battleManager->BattleFieldHooks()), nullptr);
    engine::Object::DestroyImmediate(host);
    game::AirShipBattleMgr::InstallBattleFieldHooks(nullptr);
    game::UISound::SetPlayer({});
    game::LoginManager::SetCommonPopOpener({});
}

}  // namespace
