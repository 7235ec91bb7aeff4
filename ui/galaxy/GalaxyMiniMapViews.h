#pragma once

// The marker layers of the galaxy mini-map, one per kind of map object, and the boss
// edge indicators of the stellar-warfare scene. A layer owns the markers it copies from
// its container's first child (the template marker). Map coordinates become local
// positions in the container through the room galaxy's `fMinMap`; the mini-map moves
// the containers so that the own ship sits at the origin.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/util/Dictionary.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Vector2.h"
#include "ui/galaxy/GalaxyHudServices.h"

namespace game {

class GalaxyMine;
class PlayerStarPort;
class SunMonster;

class GalaxyMiniMapBaseView {
public:
    virtual ~GalaxyMiniMapBaseView() = default;
    // Nothing in the base.
    virtual void Show();
    // Destroys the markers of `list` and empties it.
    virtual void Hide();

    // `trans` is the layer's container; its first child is the template marker.
    void Init(engine::Transform* trans);
    // The container's local position.
    void SyncPos(float x, float y);
    // An empty or missing path hides `go`; otherwise shows it and loads the sprite into its
    // image (native size), unless the image is gone by then.
    static void SetIcon(engine::GameObject* go, const std::optional<std::string>& iconPath);

    std::vector<engine::Ref<engine::GameObject>> list;
    engine::Ref<engine::Transform> parent;
    engine::Ref<engine::GameObject> prefab;

protected:
    // A copy of the template under the container, active, identity rotation, at
    // coord x fMinMap; scaled uniformly when a scale is given. Null without a template.
    engine::GameObject* CreateMarker(engine::Vector2 coord, std::optional<float> scale = std::nullopt);
    // The room galaxy's fMinMap and fMinMap2 (0 without a row).
    static float MinMap();
    static float MinMap2();
    // Destroys and empties a keyed marker map.
    template <class K>
    static void DestroyAll(Dictionary<K, engine::Ref<engine::Transform>>& markers);
    // A new marker at `coord` filed under `key`; null when the key has one already or there
    // is no template.
    template <class K>
    engine::GameObject* AddKeyedMarker(Dictionary<K, engine::Ref<engine::Transform>>& markers, K key,
                                       engine::Vector2 coord);
    // The marker filed under `key` destroyed, if there is one.
    template <class K>
    static void RemoveKeyedMarker(Dictionary<K, engine::Ref<engine::Transform>>& markers, K key);
    // The marker filed under `key`, if any, placed at `coord` and turned to `rotation`.
    template <class K>
    static void PlaceKeyedMarker(Dictionary<K, engine::Ref<engine::Transform>>& markers, K key, engine::Vector3 local,
                                 engine::Quaternion rotation);
    // The hide of the keyed layers: the base's, then every keyed marker; the layer is off.
    template <class K>
    void HideKeyed(Dictionary<K, engine::Ref<engine::Transform>>& markers, bool& shown);
    // The start of the keyed layers' show: false while no room is on; otherwise the layer
    // is on and its map emptied (the markers it held stay where they are).
    template <class K>
    static bool StartKeyed(Dictionary<K, engine::Ref<engine::Transform>>& markers, bool& shown);
    // A room object's marker filed under its serial, with its row's map icon; nothing for a
    // null object, one without data or one filed already.
    template <class Object>
    void AddObjectMarker(Dictionary<std::int64_t, engine::Ref<engine::Transform>>& markers, Object* object);
    // The marker of a room object with data destroyed, if there is one.
    template <class Object>
    static void RemoveObjectMarker(Dictionary<std::int64_t, engine::Ref<engine::Transform>>& markers, Object* object);
};

// Fleets at full depth: one tinted marker per fleet's main ship, moved every sync.
class GalaxyShipView : public GalaxyMiniMapBaseView {
public:
    void Show() override;
    void Hide() override;
    void AddShipPoint(IHudShip* ship);
    void DelShipPoint(IHudShip* ship);
    // Moves and turns the marked main ships; the own main ship's position, or zero when
    // there is none or the layer is not shown.
    engine::Vector2 SyncShipPos();

    Dictionary<std::int64_t, engine::Ref<engine::Transform>> dict;
    // Whether the room's fleet map is read (between Show and Hide).
    bool galaxyDict = false;

private:
    static std::string ShipColor(const IHudShip& ship);
};

class GalaxyNpcView : public GalaxyMiniMapBaseView {
public:
    void Show() override;
    void Hide() override;
    void AddNpcPoint(IHudShip* ship);
    void DelNpcPoint(IHudShip* ship);
    // Moves and turns every marked NPC ship.
    void SyncPos();

    Dictionary<std::int64_t, engine::Ref<engine::Transform>> dict;
    bool galaxyDict = false;

private:
    static std::string NpcColor(const IHudShip& ship);
};

class GalaxyPortView : public GalaxyMiniMapBaseView {
public:
    void Show() override;
};

class GalaxyPortalView : public GalaxyMiniMapBaseView {
public:
    void Show() override;
};

class GalaxyStaticView : public GalaxyMiniMapBaseView {
public:
    void Show() override;
};

class GalaxyMineView : public GalaxyMiniMapBaseView {
public:
    void Show() override;
    void Hide() override;
    void DelMinePoint(GalaxyMine* mine);

    Dictionary<std::int64_t, engine::Ref<engine::GameObject>> mMineGoDic;
};

class GalaxySunView : public GalaxyMiniMapBaseView {
public:
    void Show() override;
};

class GalaxyRockbeltView : public GalaxyMiniMapBaseView {
public:
    void Show() override;
};

class GalaxyPlanetView : public GalaxyMiniMapBaseView {
public:
    void Show() override;
};

// Plain markers at the nebulas' coordinates, without icon or scale. The mini-map makes
// no such layer, so nebulas have no marker there.
class GalaxyNebulaView : public GalaxyMiniMapBaseView {
public:
    void Show() override;
};

class SunMonsterView : public GalaxyMiniMapBaseView {
public:
    void Show() override;
    void Hide() override;
    void AddSunMonster(SunMonster* monster);
    void RemoveSunMonster(SunMonster* monster);
    void SyncPos(SunMonster* monster);

    Dictionary<std::int64_t, engine::Ref<engine::Transform>> dict;
    bool galaxyDict = false;
};

class PlayerPortView : public GalaxyMiniMapBaseView {
public:
    void Show() override;
    void Hide() override;
    void AddPlayerPort(PlayerStarPort* port);
    void RemovePlayerPort(PlayerStarPort* port);

    Dictionary<std::int64_t, engine::Ref<engine::Transform>> dict;
    bool galaxyDict = false;
};

// Indicators on the screen edge pointing towards the boss monsters that are off screen
// in the stellar-warfare scene.
class BossMonsterView : public GalaxyMiniMapBaseView {
public:
    // Distances from the own ship below which a boss gets no indicator, and below which
    // the own ship counts as not moved (map units).
    static constexpr float kNearBoss = 50.0f;
    static constexpr float kMoved = 0.05f;

    // Takes the screen corners from the screen size now.
    BossMonsterView();

    void Show() override;
    void Hide() override;
    void Update();
    void RemoveSunMonster(SunMonster* monster);
    // The first screen edge (1 left, 2 top, 3 right, 4 bottom) that the segment p1->p2
    // crosses, with the crossing point; false and edge 0 without a crossing.
    bool TryFindIntersection(engine::Vector2 p1, engine::Vector2 p2, engine::Vector2& point, int& edge) const;

    Dictionary<std::int64_t, engine::Ref<engine::Transform>> dict;
    engine::Ref<engine::RectTransform> m_RectTransform;
    engine::Vector2 m_curPos;
    engine::Vector2 line0, line1, line2, line3;

private:
    void CreateBossIcon();
    // Removes the indicator of a boss near the own ship; otherwise, when the line from the
    // own ship to the boss leaves the screen, makes or moves its indicator there.
    void Place(SunMonster* monster, engine::Vector2 own, engine::Vector2 ownScreen);
    void AddSunMonster(SunMonster* monster, engine::Vector2 local, int edge, engine::Vector2 origin);
    void SyncPos(engine::Transform* indicator, engine::Vector2 local, int edge, engine::Vector2 origin);
    // A screen point in the layer's local units.
    engine::Vector2 ToLocal(engine::Vector2 screen) const;
    static engine::Vector2 ToScreen(engine::Vector2 mapPoint);
};

}  // namespace game
