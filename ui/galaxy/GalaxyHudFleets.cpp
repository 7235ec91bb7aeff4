/*
 * Answers the screens' questions about fleets and ships by passing them on to the galaxy objects.
 * HudFleetViews::Of makes a fleet's view at the first question and returns the same one later;
 * Fleets and Npcs both go through it. HudFleetView::Main binds its ship view before handing it
 * out, which the ship's answers depend on.
 */
#include "ui/galaxy/GalaxyHudFleets.h"

#include "galaxy/objects/GalaxyFleetManager.h"
#include "galaxy/objects/GalaxyMainShip.h"
#include "galaxy/objects/GalaxyNpcManager.h"
#include "galaxy/objects/GalaxyShip.h"
#include "platform/engine/math/ColorUtility.h"
#include "platform/hotfix/PatchRegistry.h"
#include "ui/galaxy/UiGalaxyMethodNumbers.h"

namespace game {

std::int64_t HudShipView::UID() const {
    HOTFIX_HOOK(methods::HudShipView::UID, std::int64_t, this);
    return m_Ship->UID;
}

engine::Vector2 HudShipView::Pos() const {
    HOTFIX_HOOK(methods::HudShipView::Pos, engine::Vector2, this);
    return m_Ship->Pos();
}

engine::Quaternion HudShipView::Rotation() const {
    HOTFIX_HOOK(methods::HudShipView::Rotation, engine::Quaternion, this);
    engine::GameObject* root = m_Ship->gameObject();
    // A ship without a scene object reads as unrotated.
    return root != nullptr ? root->transform()->rotation() : engine::Quaternion::identity();
}

const pb::ProtoFighterInfo* HudShipView::Data() const {
    HOTFIX_HOOK(methods::HudShipView::Data, const pb::ProtoFighterInfo*, this);
    // Borrowed from the ship, which keeps the ownership.
    return m_Ship->Data.get();
}

CSV::CSVNPCConfig::Ptr HudShipView::NpcConf() const {
    HOTFIX_HOOK(methods::HudShipView::NpcConf, CSV::CSVNPCConfig::Ptr, this);
    return m_Ship->NpcConf;
}

std::string HudShipView::CircleColor() const {
    HOTFIX_HOOK(methods::HudShipView::CircleColor, std::string, this);
    // ToHtmlStringRGB gives six hex digits without the "#" and drops alpha, so pure red becomes
    // "#FF0000".
    return "#" + engine::ColorUtility::ToHtmlStringRGB(m_Ship->circleColor);
}

bool HudShipView::IsOwnMainShip() const {
    HOTFIX_HOOK(methods::HudShipView::IsOwnMainShip, bool, this);
    return dynamic_cast<const GalaxyMainShip*>(m_Ship) != nullptr;
}

IHudShip* HudFleetView::Main() const {
    HOTFIX_HOOK(methods::HudFleetView::Main, IHudShip*, this);
    if (m_Fleet.Main == nullptr) return nullptr;
    // Bound anew at each call because the fleet's main ship can change. The address returned stays
    // the same, so a pointer from an earlier call moves to the new ship as well.
    m_Main.Bind(*m_Fleet.Main);
    return &m_Main;
}

float HudFleetView::TotalCircleSize() const {
    HOTFIX_HOOK(methods::HudFleetView::TotalCircleSize, float, this);
    return m_Fleet.TotalCircleSize();
}

IHudFleet* HudFleetViews::Of(const GalaxyFleet* fleet) {
    HOTFIX_HOOK(methods::HudFleetViews::Of, IHudFleet*, this, fleet);
    if (fleet == nullptr) return nullptr;
    // operator[] inserts an empty pointer for a new fleet, which the next line fills. The views
    // sit behind unique_ptr, so growth of the map leaves pointers already handed out valid.
    std::unique_ptr<HudFleetView>& view = m_Views[fleet];
    if (!view) view = std::make_unique<HudFleetView>(*fleet);
    return view.get();
}

HudFleetList HudFleetViews::Fleets(const GalaxyFleetManager& fleets) {
    HOTFIX_HOOK(methods::HudFleetViews::Fleets, HudFleetList, this, &fleets);
    HudFleetList views;
    // A null fleet keeps its entry with a null view, so users of the list must check.
    for (const auto& [playerId, fleet] : fleets.GetAll()) views.emplace_back(playerId, Of(fleet));
    return views;
}

std::vector<IHudFleet*> HudFleetViews::Npcs(const GalaxyNpcManager& npcs) {
    HOTFIX_HOOK(methods::HudFleetViews::Npcs, std::vector<IHudFleet*>, this, &npcs);
    std::vector<IHudFleet*> views;
    for (const auto& [serial, npc] : npcs.GetAll()) views.push_back(Of(npc));
    return views;
}

}  // namespace game
