#pragma once

// The universe map's scene controller (map 10000): the root "Universe" with one node per
// galaxy row and one label per constellation row, the link template the nodes draw
// their links from, the pairs already linked, and the player's three name toggles.

#include <cstdint>
#include <map>
#include <set>

#include "battle/view/GalaxySceneCtrlBase.h"
#include "core/util/Dictionary.h"
#include "galaxy/world/UniverseMapNodes.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/template/ObjectTemplate.h"

namespace game {

class UniverseSceneCtrl final : public GalaxySceneCtrlBase {
public:
    static constexpr int32_t UNIVERSE_MAP_ID = 10000;
    static constexpr const char* kLinePath = "Effect/Prefabs/scence/Scence_linerenderer.prefab";

    UniverseSceneCtrl() = default;
    UniverseSceneCtrl(const UniverseSceneCtrl&) = delete;
    UniverseSceneCtrl& operator=(const UniverseSceneCtrl&) = delete;
    ~UniverseSceneCtrl() override;

    // The scene, the two templates, the nodes and labels, then the stored toggles. The
    // token is not looked at after the scene: a cancelled build is disposed by the view
    // root, which gives back everything built so far.
    tasks::Task<> Init(int32_t id, tasks::CancellationToken token) override;
    void PlayMapBgm() override;
    // The base disposal, the toggles' handlers, the nodes and labels back to their pools,
    // the root with everything under it, the link template and the linked pairs.
    void Dispose() override;

    GalaxyPoint* GetGalaxy(int32_t id) const;
    engine::GameObject* gameObject() const { return m_GameObject.get(); }
    engine::ObjectTemplate* lineAsset() const { return m_LineAsset.get(); }
    void SetLineAsset(engine::ObjectTemplate* asset);
    // The child of the link template named by the line id, or null.
    engine::GameObject* LineTemplate(int32_t lineId) const;

    // A link between the two galaxies has been drawn, from either side.
    bool HasDrawnLink(int32_t galaxyId, int32_t otherId) const;
    void RecordLink(int32_t galaxyId, int32_t otherId);

    // The toggles' handlers (events SetUnionNameActive, SetGalaxyNameActive,
    // SetConstellationNameActive); nothing once the root is gone.
    void OnUnionNameActiveHandler(bool active);
    void OnGalaxyNameActiveHandler(bool active);
    void OnConstellationNameActiveHandler(bool active);

    Dictionary<int32_t, GalaxyPoint*> galaxyDict;
    Dictionary<int32_t, Constellation*> constellationDict;
    // Galaxy id -> the galaxies a link has been drawn to from it.
    std::map<int32_t, std::set<int32_t>> pointMap;

private:
    void BuildMap();
    void ApplyStoredToggles();
    void DisposeMap();

    engine::Ref<engine::GameObject> m_GameObject;
    engine::Ref<engine::ObjectTemplate> m_LineAsset;
    // An inactive copy of the link template under the root, whose children the links clone.
    engine::Ref<engine::GameObject> m_LineSource;
    bool m_Subscribed = false;
};

}  // namespace game
