/*
 * Connects battle code to the screens through two interface objects. Install hands their addresses
 * to the camera services, the loot control and the logic handlers; from then on calls arrive
 * through the interfaces and are passed on to the window manager, the battle camera or the item
 * drop panel. The objects hold no state of their own and look up the current manager, battle or
 * panel on each call.
 */
#include "ui/battle/BattleScreenServices.h"

#include "battle/core/AirShipBattleMgr.h"
#include "battle/core/LogicBattleHandlers.h"
#include "battle/units/LootCtrl.h"
#include "battle/view/BattleCameraCtrl.h"
#include "platform/hotfix/PatchRegistry.h"
#include "ui/battle/UiBattleMethodNumbers4.h"
#include "ui/framework/ItemDropPanel.h"
#include "ui/framework/UIBatteManager.h"

namespace UI {
namespace {

// The galaxy object information popup, named by its class for the free camera's wheel.
constexpr const char* kGalaxyBuildingResourceView = "UI.UIGalaxyBuildingResourceView";

// A function-local static is built on first use and lives until the program ends, so the raw
// pointer given out by Install stays valid without an owner. Drops relies on the same rule.
CameraScreens& Screens() {
    static CameraScreens screens;
    return screens;
}

LootDropDisplay& Drops() {
    static LootDropDisplay drops;
    return drops;
}

}  // namespace

void BattleScreenServices::Install() {
    HOTFIX_HOOK(game::methods::BattleScreenServices::Install, void);
    game::BattleViewServices::InstallCameraScreens(&Screens());
    // Loot control and logic handlers share one display object, so both setters must be kept in
    // step here and in Uninstall.
    game::LootCtrl::SetDropDisplay(&Drops());
    game::LogicBattleHandlers::SetDropDisplay(&Drops());
}

void BattleScreenServices::Uninstall() {
    HOTFIX_HOOK(game::methods::BattleScreenServices::Uninstall, void);
    // Only the pointers are withdrawn; the static objects remain, and Install can hand them out
    // again.
    game::BattleViewServices::InstallCameraScreens(nullptr);
    game::LootCtrl::SetDropDisplay(nullptr);
    game::LogicBattleHandlers::SetDropDisplay(nullptr);
}

bool CameraScreens::AnyPopupExist() {
    HOTFIX_HOOK(game::methods::CameraScreens::AnyPopupExist, bool, this);
    return game::UIBatteManager::Instance().CheckPopupExist("", nullptr);
}

bool CameraScreens::GalaxyBuildingResourcePopupExist() {
    HOTFIX_HOOK(game::methods::CameraScreens::GalaxyBuildingResourcePopupExist, bool, this);
    return game::UIBatteManager::Instance().CheckPopupExistByName("", kGalaxyBuildingResourceView);
}

bool LootDropDisplay::WorldToScreenPoint(engine::Vector2 mapPos, engine::Vector2& screenPoint) {
    HOTFIX_HOOK(game::methods::LootDropDisplay::WorldToScreenPoint, bool, this, mapPos);
    // The controller is known here only through its base type. No controller, one of another type,
    // or one without a camera all end in false.
    auto* cameraCtrl = dynamic_cast<game::BattleCameraCtrl*>(game::AirShipBattleMgr::Instance().GetBattleCameraCtrl());
    const engine::Camera* camera = cameraCtrl != nullptr ? cameraCtrl->GetBattleCamera() : nullptr;
    if (camera == nullptr) return false;
    // Map points lie on the plane z = 0. Of the result only x and y are kept, the depth is
    // dropped.
    const engine::Vector3 screen = camera->WorldToScreenPoint(engine::Vector3(mapPos.x, mapPos.y, 0.0f));
    // Written only on success: after false the caller's screenPoint still has its old value and
    // must not be taken as a position.
    screenPoint = engine::Vector2(screen.x, screen.y);
    return true;
}

void LootDropDisplay::ShowMonsterDeathDropItem(float x, float y, int32_t itemId, int32_t count) {
    HOTFIX_HOOK(game::methods::LootDropDisplay::ShowMonsterDeathDropItem, void, this, x, y, itemId, count);
    ItemDropPanel::Instance().ShowMonsterDeathDropItem(x, y, itemId, count);
}

void LootDropDisplay::ShowDropItem(float x, float y, int32_t itemId, int32_t count) {
    HOTFIX_HOOK(game::methods::LootDropDisplay::ShowDropItem, void, this, x, y, itemId, count);
    ItemDropPanel::Instance().ShowDropItem(x, y, itemId, count);
}

}  // namespace UI
