/*
 * Runs a real battle manager with the view's own render root, camera and presenter over otherwise
 * fake parts. SetUp writes the table rows and hands the manager its factory and hooks, which Start
 * then uses to build a PVE or PVP battle. Ships can follow only after Start, because they are
 * spawned into that battle's registry. TearDown ends the battle before it takes the factory and
 * hooks away.
 */
#include "tests/battle/view/BattleCameraFixture.h"

#include "battle/core/BattleFieldPresenter.h"
#include "battle/view/BattleFieldRender.h"
#include "config/tables/CSVAirShipConfig.h"
#include "config/tables/CSVRankConfig.h"
#include "network/PlayerManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/Input.h"
#include "platform/engine/PlayerPrefs.h"

namespace game::testing {

std::unique_ptr<IBattleFieldRender> CameraFactory::CreateBattleFieldRender() {
    return std::make_unique<BattleFieldRender>();
}

std::unique_ptr<IBattleCameraCtrl> CameraFactory::CreateBattleCameraCtrl() {
    return std::make_unique<BattleCameraCtrl>();
}

std::unique_ptr<IBattleFieldPresenter> CameraFactory::CreateBattleFieldPresenter() {
    return std::make_unique<BattleFieldPresenter>();
}

void BattleCameraTest::SetUp() {
    CameraSceneTest::SetUp();
    engine::Application::SetDataRoot(m_DataRoot.string());
    engine::PlayerPrefs::DeleteAll();
    Player::PlayerManager::Instance().SetPlayerID(7);
    // The rows form a chain: ship 1 has ShipMode 11, which is the ConfigID of this asset.
    Assets("{ [11] = Row{ ConfigID = 11, ResourceType = 1, Path = 'Ship', Toward = 1 } }");
    Load<CSV::CSVAirShipConfig>("{ [1] = Row{ Id = 1, ShipMode = 11, CameraID = 7 } }");
    Load<CSV::CSVRankConfig>(
        "{ [1] = Row{ id = 1, GameType = 0, PlayerRankMin = 0, PlayerRankMax = 9, MapId = {5} } }");
    Battle().SetBattleFieldFactory(&factory);
    Battle().SetBattleFieldHooks(&hooks);
}

void BattleCameraTest::TearDown() {
    // The battle is disposed while its factory and hooks are still set; the manager outlives the
    // test, so both pointers are then cleared.
    Battle().DisposeBattle(false);
    Battle().SetBattleFieldFactory(nullptr);
    Battle().SetBattleFieldHooks(nullptr);
    CameraSceneTest::TearDown();
    std::filesystem::remove_all(m_DataRoot);
}

void BattleCameraTest::Start(EBattleType type) {
    auto data = std::make_shared<BattleData>();
    data->DungeonID = LEVEL;
    data->SelfMainAirShipInfo = &mainShip;
    if (type == EBattleType::PVE) {
        Battle().InitPVEBattle(data);
    } else {
        Battle().InitPVPBattle(data, 9, type, EPVPBattleType::PVP, false);
    }
    // The registry exists only once the battle is initialised, so the fake classes receive it
    // here.
    factory.classes.current = Battle().GetFighterLogicCollection();
    ASSERT_NE(Camera(), nullptr);
}

void BattleCameraTest::Ships(std::initializer_list<uint32_t> serials) {
    for (uint32_t srl : serials) {
        // The serial is queued before the spawn, as the ship's data carries none.
        factory.classes.shipSrls.push_back(srl);
        AirShipInfo ship;
        ship.ShipID = 1;
        Registry().SpawnAirShip(ship, EFactionType::Defense, false);
    }
    // Finishes the pending prefab loads, so the ships' objects are there on return.
    prefabs.CompleteAll();
}

engine::Transform* BattleCameraTest::ShipObject(uint32_t srl) {
    EntityBase* entity = nullptr;
    BattleFieldRender::Current()->GetEntityCtrlCenter()->GetEntityBySrl(srl, entity, false);
    // Null when the serial has no entity.
    return entity != nullptr ? entity->CacheTransform() : nullptr;
}

void BattleCameraTest::PostDurTime(int32_t battleDurTime) {
    GameEventCenter::Instance().Post(GameEventID::UpdateBattleDurTime, battleDurTime);
}

void BattleCameraTest::Wheel(float axis) {
    // The axis is moved before the frame that is to read it.
    engine::Input::MoveAxis("Mouse ScrollWheel", axis);
    Steps();
}

}  // namespace game::testing
