#pragma once

// The mini-map of the galaxy control overlay: the room's objects as markers around the
// own ship, the galaxy's (or battle sun's) name and the own coordinates; a tap opens the
// galaxy information pop-up. Its event handlers exist only between Show and Hide.

#include <cstdint>
#include <vector>

#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"
#include "ui/galaxy/GalaxyMiniMapViews.h"

namespace game {

class GalaxyFleet;
class GalaxyNpc;

class UIGalaxyMinMapView {
public:
    // Seconds of game time between two position syncs.
    static constexpr float kSyncInterval = 0.4f;
    static constexpr const char* kInfoPopTemplate = "star/galaxy_building_resource_pop";

    UIGalaxyMinMapView();
    UIGalaxyMinMapView(const UIGalaxyMinMapView&) = delete;
    UIGalaxyMinMapView& operator=(const UIGalaxyMinMapView&) = delete;
    ~UIGalaxyMinMapView();

    void Init(engine::Transform* trans);
    void SetGalaxyID();
    void Show();
    void Hide();
    void Dispose();
    void Update();

    void OnBtnBGClickHandler();
    void OnAddShip(GalaxyFleet* fleet);
    void OnDelShip(GalaxyFleet* fleet);
    void OnAddNpc(GalaxyNpc* npc);
    void OnDelNpc(GalaxyNpc* npc);
    void OnSunMonsterAdd(SunMonster* monster);
    void OnSunMonsterRemove(SunMonster* monster);
    void OnSunMonsterSync(SunMonster* monster);
    void OnMineDel(GalaxyMine* mine);
    void OnPlayerPortAdd(PlayerStarPort* port);
    void OnPlayerPortRemove(PlayerStarPort* port);

    engine::Ref<engine::Transform> transform;
    engine::Ref<engine::Text> txtName;
    engine::Ref<engine::Text> txtCoordX;
    engine::Ref<engine::Text> txtCoordY;
    engine::Ref<engine::Button> btnBG;
    std::int32_t galaxyID = 0;
    bool m_isRegister = false;

    GalaxyShipView mShipView;
    GalaxyNpcView mNpcView;
    GalaxyPortView mPortView;
    GalaxyPortalView mPortalView;
    GalaxyStaticView mStaticView;
    GalaxyMineView mMineView;
    GalaxySunView mSunView;
    GalaxyRockbeltView mRockbeltView;
    GalaxyPlanetView mPlanetView;
    SunMonsterView mSunMonsterView;
    PlayerPortView mPlayerPortView;
    std::vector<GalaxyMiniMapBaseView*> galaxyMiniMapBaseViews;
    float lastTime = 0.0f;

private:
    void InitCom();
    void SyncShipPos();
    void Register();
    void Unregister();
};

}  // namespace game
