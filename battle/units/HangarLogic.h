#pragma once

// One hangar of a mother ship: where its planes start (InitPos facing InitDir) and the
// three points of their take-off and landing run (AppearPos, TakeOffPos, ReturnPos), in
// map coordinates, computed from the ship's position and facing and the hangar row's
// offsets in the ship's frame; and whether the hangar sees an enemy (a monster, an air
// ship or a plane of the other side, not stealthed, inside its view sector). Pooled;
// owned by its HangarCdData. Planes hold it while they fly from it.

#include <cstdint>
#include <vector>

#include "battle/core/EFactionType.h"
#include "battle/core/EFighterType.h"
#include "config/tables/CSVHangarConfig.h"
#include "core/boot/IClear.h"
#include "platform/engine/math/Vector2.h"

namespace game {

class HangarLogic final : public IClear {
public:
    HangarLogic();

    // A missing hangar row is logged; the points are then the ship's own position.
    void Init(int32_t hangarId, EFactionType factionType, engine::Vector2 airShipPos, engine::Vector2 airShipDir);
    // The points again, unless the ship stands and faces as it did when they were computed.
    void OnAirShipPosDirChanged(engine::Vector2 airShipPos, engine::Vector2 airShipDir);
    bool CheckEnemyInView() const;
    bool CanUse() const { return CheckEnemyInView(); }
    void Clear() override;

    const CSV::CSVHangarConfig::Ptr& Config() const { return m_Config; }

    int32_t HangarId = 0;
    engine::Vector2 AppearPos;
    engine::Vector2 TakeOffPos;
    engine::Vector2 ReturnPos;
    engine::Vector2 InitPos;
    engine::Vector2 InitDir;

private:
    void CalPoints(engine::Vector2 airShipPos, engine::Vector2 airShipDir);

    CSV::CSVHangarConfig::Ptr m_Config;
    EFactionType m_FactionType = EFactionType::None;
    std::vector<EFighterType> m_TargetFighterTypes;
    engine::Vector2 m_AirShipPos;
    engine::Vector2 m_AirShipDir;
};

}  // namespace game
