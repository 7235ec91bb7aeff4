#pragma once

// The planes of one mother ship, in creation and arrival order: it builds one plane per
// MechaInfo of the ship through the registry, finds the first plane ready to sortie, and
// hands its planes to another mother ship of the side when its ship is cleared. Pooled;
// owned by the ship's PlaneManager. The planes belong to the registry (they stay
// registered for the whole battle); the list only names them.

#include <cstdint>
#include <vector>

#include "battle/core/EFactionType.h"
#include "battle/core/MechaInfo.h"
#include "core/boot/IClear.h"
#include "platform/engine/math/Vector2.h"

namespace game {

class AirShipLogic;
class FighterLogicColletion;
class PlaneData;
class PlaneLogic;

class PlaneController final : public IClear {
public:
    void Init(uint32_t airshipSrl, const std::vector<MechaInfo>& mechaInfos, EFactionType factionType);
    // A plane whose design rows are missing is logged and not built.
    void AddPlane(uint32_t airshipSrl, const MechaInfo& mechaInfo);
    void AddNewPlane(PlaneLogic* planeLogic);
    bool TryGetCanUsePlane(PlaneLogic*& planeLogic) const;
    // Null when no plane of the list has the serial.
    PlaneData* GetPlaneFlyCdDataBySrl(uint32_t srl) const;
    // Nothing for a null ship or one without a plane controller.
    void TransferPlanes2NewAirShip(AirShipLogic* newAirShipLogic);
    void OnAirShipPosDirChanged(engine::Vector2 airShipPos, engine::Vector2 airShipDir);
    void Clear() override;

    const std::vector<PlaneLogic*>& PlaneList() const { return m_PlaneList; }

private:
    FighterLogicColletion* m_FighterCollection = nullptr;
    std::vector<PlaneLogic*> m_PlaneList;
    EFactionType m_FactionType = EFactionType::None;
    int32_t m_ReducedFillingTime = 0;
};

}  // namespace game
