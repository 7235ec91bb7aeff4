/*
 * Sets up a battle that can be tapped: it puts a scene camera, a logic server and a selection
 * handler in place, starts the battle and completes its held asset loads, so that taps reach a
 * live render. Helpers place colliders under screen points and feed pointer input, while requests
 * and selections land in the fixture's vectors. The services are given pointers into the fixture,
 * so teardown takes them out before the fixture's members go.
 */
#include "tests/battle/view/EntityTapFixture.h"

#include <memory>

#include "battle/core/AirShipInfo.h"
#include "battle/view/BattleFieldRender.h"
#include "battle/view/EntityClickEventCenter.h"
#include "battle/view/EntityData.h"
#include "config/tables/CSVMonsterConfig_N.h"
#include "core/events/GameEventCenter.h"
#include "network/LogicServerProxy.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/physics/Physics2D.h"
#include "platform/engine/ui/PointerInput.h"
#include "protocol/messages/chapter.pb.h"
#include "tests/battle/view/HeldAssets.h"

namespace game::testing {

struct EntityTapTest::Wiring {
    class Server final : public LogicServerProxy {
    public:
        explicit Server(Picks& picks) : LogicServerProxy(nullptr), m_Picks(picks) {}
        void C2SPickFlotsam(const pb::C2SPickFlotsam& request) override { m_Picks.sent.push_back(request); }

    private:
        Picks& m_Picks;
    };

    // Holds references to the fixture's picks and selected, which are declared before m_Wiring and
    // so are built before it and destroyed after it.
    Wiring(Picks& picks, std::vector<uint32_t>& selected)
        : server(picks), onSelected([&selected](uint32_t srl) { selected.push_back(srl); }) {}

    Server server;
    // Kept as a member so that teardown can unregister the same delegate that setup registered.
    engine::Delegate<void(uint32_t)> onSelected;
};

EntityTapTest::EntityTapTest() : m_Wiring(std::make_unique<Wiring>(picks, selected)) {}
// Defined here because unique_ptr needs the full Wiring type to delete it.
EntityTapTest::~EntityTapTest() = default;

void EntityTapTest::SetUp() {
    BattleFieldRenderTest::SetUp();
    Battle().SetBattleFieldFactory(&renders);
    camera = engine::GameObject::Create("SceneCamera")->AddComponent<engine::Camera>();
    camera->SetOrthographic(true);
    BattleViewServices::InstallSceneCamera([this] { return camera; });
    BattleViewServices::InstallLogicServer(&m_Wiring->server);
    Load<CSV::CSVMonsterConfig_N>("{ [44] = Row{ Id = 44, MonsterType = 4 } }");
    GameEventCenter::Instance().RegisterEvent(GameEventID::SelectedAirship, m_Wiring->onSelected);
    auto data = std::make_shared<BattleData>();
    data->DungeonID = CHAPTER;
    Battle().InitPVEBattle(data);
    // Complete fails the test for a path with no pending load, so these calls can only follow
    // InitPVEBattle.
    assets->Complete(ROOT);
    assets->Complete("Bg5");
    engine::Engine::Frame(0.02f);
    render = BattleFieldRender::Current();
    ASSERT_NE(render, nullptr);
    ASSERT_NE(render->GetEntityClickEventCenter(), nullptr);
}

void EntityTapTest::TearDown() {
    GameEventCenter::Instance().UnRegisterEvent(GameEventID::SelectedAirship, m_Wiring->onSelected);
    Battle().DisposeBattle(false);
    BattleViewServices::InstallLogicServer(nullptr);
    BattleViewServices::InstallSceneCamera({});
    Battle().SetBattleFieldFactory(&factory);
    BattleFieldRenderTest::TearDown();
}

engine::GameObject* EntityTapTest::Target(const char* tag, uint32_t srl, engine::Vector2 screen) {
    const engine::Vector3 at = camera->ScreenToWorldPoint({screen.x, screen.y, 0.0f});
    engine::GameObject* go = engine::GameObject::Create(tag);
    go->SetTag(tag);
    go->AddComponent<engine::BoxCollider2D>()->SetSize({1.0f, 1.0f});
    go->transform()->SetPosition({at.x, at.y, 0.0f});
    EntityData::Mark(go, srl);
    return go;
}

uint32_t EntityTapTest::Flotsam(engine::Vector2 screen) {
    // The registry's monster, the view entity and the collider share one serial. The fighter's
    // place (3, 4) is independent of the screen point, so a test can tell which of them ClickPos
    // came from.
    const uint32_t srl = Registry().SpawnMonster(FLOTSAM_ROW, 0, ROUND, {3.0f, 4.0f}, engine::Vector2::up());
    render->GetEntityCtrlCenter()->CreateMonster(EFactionType::Attacker, srl, FLOTSAM_ROW, {3.0f, 4.0f});
    Target(EntityClickEventCenter::FLOTSAM_TAG, srl, screen);
    return srl;
}

uint32_t EntityTapTest::Ship(EFactionType side, engine::Vector2 screen) {
    AirShipInfo info;
    const uint32_t srl = Registry().SpawnAirShip(info, side, false);
    Target(EntityClickEventCenter::AIRSHIP_TAG, srl, screen);
    return srl;
}

void EntityTapTest::Press(engine::Vector2 screen) {
    engine::PointerInput::Down(0, screen);
    // The frame lets the press reach the input state before the tap centre reads it in Update.
    // Lift has no such update, so a Tap gives the centre one, with the finger down.
    engine::Engine::Frame(0.02f);
    Taps().Update(120);
}

void EntityTapTest::Lift(engine::Vector2 screen) {
    engine::PointerInput::Up(0, screen);
    engine::Engine::Frame(0.02f);
}

void EntityTapTest::Tap(engine::Vector2 screen) {
    Press(screen);
    Lift(screen);
}

EntityClickEventCenter& EntityTapTest::Taps() { return *render->GetEntityClickEventCenter(); }

bool EntityTapTest::InRegistry(uint32_t srl) {
    IFighter* fighter = nullptr;
    return Registry().TryGetFighter(srl, fighter);
}

}  // namespace game::testing
