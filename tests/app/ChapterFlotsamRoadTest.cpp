// A tapped flotsam of the sample chapter battle with its view and screens: the pick
// reply flies its items on the drop panel from where it was tapped, in order.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "battle/core/AirShipBattleMgr.h"
#include "battle/core/FighterLogicColletion.h"
#include "battle/core/IFighter.h"
#include "battle/view/BattleFieldRender.h"
#include "battle/view/EntityClickEventCenter.h"
#include "battle/view/EntityCtrlCenter.h"
#include "battle/view/EntityData.h"
#include "network/LogicServerStub.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Screen.h"
#include "platform/engine/physics/Physics2D.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/PointerInput.h"
#include "protocol/messages/chapter.pb.h"
#include "tests/app/ChapterRoadFixture.h"
#include "ui/framework/ItemDropPanel.h"
#include "ui/framework/UIRoot.h"

namespace game::testing {
namespace {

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
}  // namespace game::testing
