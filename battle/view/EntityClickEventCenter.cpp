/*
 * Turns the first touch on the battle scene into a ship selection or a flotsam pickup. Init caches
 * a camera, Update uses it to find the collider under a new touch, and HitHandler decides by the
 * object's tag what the hit means. Until Init has found a camera, and again after Dispose, Update
 * ignores touches on the scene.
 */
#include "battle/view/EntityClickEventCenter.h"

#include "battle/core/AirShipBattleMgr.h"
#include "battle/core/FighterLogicColletion.h"
#include "battle/core/IAirShipFighter.h"
#include "battle/core/IModeCtrl.h"
#include "battle/view/BattleFieldRender.h"
#include "battle/view/BattleSceneMethodNumbers.h"
#include "battle/view/BattleViewServices.h"
#include "battle/view/EntityData.h"
#include "battle/view/MonsterEntity.h"
#include "core/events/GameEventCenter.h"
#include "network/LogicServerProxy.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/hotfix/PatchRegistry.h"
#include "protocol/messages/chapter.pb.h"

namespace game {
namespace {

bool PointerOverUI(engine::Vector2 screenPosition) {
    std::vector<engine::RaycastResult> hits;
    engine::EventSystem::RaycastAll(screenPosition, hits);
    return !hits.empty();
}

}  // namespace

void EntityClickEventCenter::Init() {
    HOTFIX_HOOK(methods::EntityClickEventCenter::Init, void, this);
    // Yields null if the renderer, its scene controller or the camera is missing, so both sources
    // below can be tried the same way.
    auto cameraOf = [](BattleFieldRender* render) -> engine::Camera* {
        SceneCtrlBase* sceneCtrl = render != nullptr ? render->GetSceneCtrl() : nullptr;
        return sceneCtrl != nullptr ? sceneCtrl->GetBattleCamera() : nullptr;
    };
    engine::Camera* camera = cameraOf(BattleFieldRender::Current());
    if (camera == nullptr) camera = cameraOf(BattleViewServices::GalaxyScenes().GetBattleFieldRender());
    m_BattleCamera = camera;
}

void EntityClickEventCenter::Update(int32_t detalTime) {
    HOTFIX_HOOK(methods::EntityClickEventCenter::Update, void, this, detalTime);
    if (engine::EventSystem::touchCount() == 0) return;
    const engine::EventSystem::Touch touch = engine::EventSystem::GetTouch(0);
    // Only the Began phase passes, so a finger held or dragged over a flotsam cannot pick it again
    // on later updates, and one that starts on UI and slides off does not count.
    if (PointerOverUI(touch.position) || touch.phase != engine::EventSystem::TouchPhase::Began) return;
    engine::Camera* camera = m_BattleCamera.get();
    if (camera == nullptr) return;
    const engine::Vector3 world = camera->ScreenToWorldPoint({touch.position.x, touch.position.y, 0.0f});
    // The zero direction makes the ray a point test: it strikes only a collider that covers the
    // touched point.
    const engine::RaycastHit2D hit = engine::Physics2D::Raycast({world.x, world.y}, engine::Vector2::zero());
    if (hit) HitHandler(*hit.collider);
}

void EntityClickEventCenter::HitHandler(engine::Collider2D& collider) {
    HOTFIX_HOOK(methods::EntityClickEventCenter::HitHandler, void, this, &collider);
    engine::GameObject* go = collider.gameObject();
    auto* data = go->GetComponent<EntityData>();
    // The serial in EntityData is what ties the collider to its fighter and view entity, so an
    // object without it is ignored.
    if (data == nullptr) return;
    AirShipBattleMgr& battle = AirShipBattleMgr::Instance();
    FighterLogicColletion* fighters = battle.GetFighterLogicCollection();
    if (go->CompareTag(AIRSHIP_TAG)) {
        IAirShipFighter* ship = fighters != nullptr ? fighters->GetAirShipBySrl(data->Srl) : nullptr;
        if (ship != nullptr && ship->FactionType() == EFactionType::Defense) {
            GameEventCenter::Instance().Post(GameEventID::SelectedAirship, data->Srl);
        }
        return;
    }
    if (!go->CompareTag(FLOTSAM_TAG)) return;
    BattleFieldRender* render = BattleFieldRender::Current();
    EntityBase* entity = nullptr;
    // The lookup comes before any change, so a flotsam without a view entity is neither despawned
    // nor requested from the server.
    if (render == nullptr || render->GetEntityCtrlCenter() == nullptr ||
        !render->GetEntityCtrlCenter()->GetEntityBySrl(data->Srl, entity, false)) {
        return;
    }
    auto* monster = dynamic_cast<MonsterEntity*>(entity);
    if (fighters != nullptr) fighters->DeSpawnFighter(data->Srl, EFighterType::Monster);
    ClickPos = entity->Position();
    pb::C2SPickFlotsam pick;
    pick.SetChapterId(battle.DungeonID());
    // The id falls back to 0 when the entity is not a MonsterEntity or has no config row.
    pick.SetMonsterId(monster != nullptr && monster->MonsterConfig_N() ? monster->MonsterConfig_N()->iId : 0);
    // A missing mode controller casts to null as well, and the round is then sent as 0.
    auto* mode = dynamic_cast<IPVEModeCtrl*>(battle.GetModelCtrl());
    pick.SetRound(mode != nullptr ? mode->RoundId() : 0);
    if (LogicServerProxy* proxy = BattleViewServices::LogicServer()) proxy->C2SPickFlotsam(pick);
    BattleViewServices::Sound().PlaySound(PICK_SOUND);
}

void EntityClickEventCenter::Dispose() {
    HOTFIX_HOOK(methods::EntityClickEventCenter::Dispose, void, this);
    m_BattleCamera = nullptr;
}

}  // namespace game
