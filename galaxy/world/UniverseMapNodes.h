#pragma once

// The objects of the universe map: one node per galaxy (GalaxyPoint: name, icon, the
// marker of the room's galaxy, the badge of the union holding a sun there, the links to
// its connected galaxies) and one label per constellation (Constellation). The universe
// controller takes them from the class pool, fills them (Init), hangs them under its
// root and gives them back when the scene goes.

#include <cstdint>
#include <functional>
#include <string>

#include "config/tables/CSVConstellationConfig.h"
#include "config/tables/CSVGalaxyConfig.h"
#include "galaxy/objects/GalaxyObject.h"
#include "platform/engine/LineRenderer.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/ui/Text.h"

namespace game {

class UniverseSceneCtrl;

class GalaxyPoint : public GalaxyObject {
public:
    static constexpr const char* kModelPath = "Galaxy/galaxy.prefab";
    // The template's own empty star: a row with this icon keeps it.
    static constexpr const char* kEmptyStarIcon = "UI/Icons/star/star_zero.png";
    static constexpr const char* kInfoPopTemplate = "star/galaxy_building_resource_pop";
    static constexpr int32_t kLinkTextureLength = 200;

    void Init(UniverseSceneCtrl* scene, CSV::CSVGalaxyConfig::Ptr conf);
    void SetUnionName(bool active);
    void SetNameActive(bool active);
    // Shows the badge of the union holding a sun in the galaxy, when there is one; also
    // run at every GalaxySunGensCompleted. Nothing before the model is in place.
    void ShowBattleSun();
    void OnLoadComplete() override;
    void Clear() override;

    // The curve of a link between galaxies of different constellations: curveResolution
    // points of a cubic Bezier from `start` to `end` bowing `range` to either side.
    void DrawCubicBezierCurve(engine::LineRenderer& renderer, engine::Vector3 start, engine::Vector3 end);
    static engine::Vector3 CalculatePointAtFourThirds(engine::Vector3 p0, engine::Vector3 p1, float t);
    static engine::Vector3 CalculateCubicBezierPoint(float t, engine::Vector3 p0, engine::Vector3 p1,
                                                     engine::Vector3 p2, engine::Vector3 p3);
    // A link texture tiled above once ("_Tex" scale x above 1) repeats once per 200 units
    // of the link's length; the renderer's own material takes the new scale.
    static void RepeatLineTexture(engine::LineRenderer& renderer, float length);

    // Opens the galaxy information pop-up: the screens above the galaxy world install it.
    using InfoPopOpener = std::function<void(const std::string& path, std::int32_t galaxyId)>;
    static void InstallGalaxyInfoPop(InfoPopOpener opener);

    UniverseSceneCtrl* Scene() const { return m_Scene; }
    const CSV::CSVGalaxyConfig::Ptr& Conf() const { return m_Conf; }
    bool IsCurr() const { return m_IsCurr; }
    engine::Text* lbl_name() const { return m_lbl_name.get(); }
    engine::SpriteRenderer* unionIcon() const { return m_unionIcon.get(); }
    bool unionActive() const { return m_unionActive; }
    bool nameActive() const { return m_nameActive; }

    std::int32_t curveResolution = 2000;
    // The sideways offset of a curve's inner control points; its sign flips at random
    // and the flipped sign stays.
    std::int32_t range = 35;

private:
    void SetName();
    void SetLines();
    void SetPosActive();
    tasks::Task<> LoadSprite();
    tasks::Task<> ShowBattleSunAsync();
    void OnEventClickHandler();
    // The model's child at `path`, or null.
    engine::GameObject* ModelChild(const char* path) const;

    UniverseSceneCtrl* m_Scene = nullptr;
    CSV::CSVGalaxyConfig::Ptr m_Conf;
    bool m_IsCurr = false;
    engine::Ref<engine::Text> m_lbl_name;
    engine::Ref<engine::SpriteRenderer> m_unionIcon;
    bool m_unionActive = false;
    bool m_nameActive = false;
};

class Constellation : public GalaxyObject {
public:
    void Init(UniverseSceneCtrl* scene, CSV::CSVConstellationConfig::Ptr conf);

    UniverseSceneCtrl* Scene() const { return m_Scene; }
    const CSV::CSVConstellationConfig::Ptr& Conf() const { return m_Conf; }

private:
    UniverseSceneCtrl* m_Scene = nullptr;
    CSV::CSVConstellationConfig::Ptr m_Conf;
};

}  // namespace game
