#pragma once

// The hangars and planes of one mother ship. Each logic step of the ship it launches at
// most one plane: the first ready plane, from a ready hangar that sees an enemy (a draw
// picks among two or more ready hangars). It keeps the hangar points on the ship as the
// ship moves, and answers the battle screens with each plane's phase and progress.
// Pooled; owned by its mother ship, which hands its planes over (PlaneController) before
// it clears the manager. The manager owns its two controllers.

#include <cstdint>
#include <vector>

#include "battle/core/EFactionType.h"
#include "battle/core/MechaInfo.h"
#include "battle/units/HangarController.h"
#include "battle/units/PlaneController.h"
#include "battle/units/PlaneTimeData.h"
#include "battle/weapons/PooledList.h"
#include "core/boot/IClear.h"
#include "platform/engine/math/Vector2.h"

namespace game {

class PlaneManager final : public IClear {
public:
    void Init(uint32_t airShipSrl, int32_t airShipId, const std::vector<MechaInfo>& mechaInfos,
              EFactionType factionType, engine::Vector2 airShipPos, engine::Vector2 airShipDir);
    void Update(int32_t deltaTime);
    // The hangars first, then the planes.
    void OnAirShipPosDirChanged(engine::Vector2 airShipPos, engine::Vector2 airShipDir);
    // The phase of a plane of this ship's controller; state None with both times 0 for a
    // serial the controller does not hold.
    PlaneTimeStateData GetPlaneTimeData(uint32_t planeSrl) const;
    void Clear() override;

    HangarController* GetHangarController() const { return m_HangarController.get(); }
    PlaneController* GetPlaneController() const { return m_PlaneController.get(); }

private:
    void CreateHangarController(int32_t airShipId, engine::Vector2 airShipPos, engine::Vector2 airShipDir);
    void CreatePlaneController(uint32_t airShipSrl, const std::vector<MechaInfo>& mechaInfos);
    void TryMakePlaneSortie();

    EFactionType m_FactionType = EFactionType::None;
    Pooled<HangarController> m_HangarController;
    Pooled<PlaneController> m_PlaneController;
};

}  // namespace game
