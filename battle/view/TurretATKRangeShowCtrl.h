#pragma once

// The firing arcs of a selected turret's battery group, drawn around each mount point on
// the ship as a band at the view range and, unless the arc is a full circle, two edge
// lines along its limits. The objects hang under the ship's entity and live until the
// battle's view is disposed; a hide only deactivates them.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "battle/core/IBattleCameraFollow.h"
#include "battle/core/IBattleViewParts.h"
#include "battle/core/ICarriedCannon.h"
#include "config/tables/CSVTurretConfig.h"
#include "core/pool/ListRecycle.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/bundle/Material.h"
#include "platform/tasks/Task.h"

namespace game {

// The sector a turret watches: degrees to the right and left of its facing, and how far.
struct TurretArc {
    int32_t LeftAngle = 0;
    int32_t RightAngle = 0;
    float ViewRange = 0.0f;
};

class TurretATKRangeShowCtrl final : public ITurretATKRangeShowCtrl, public ITurretAtkRangeDisplay {
public:
    static constexpr const char* ANNULUS_MATERIAL = "fightmap/AttackRangeAnnulus.mat";
    static constexpr const char* EDGE_LINE_MATERIAL = "fightmap/AttackRangeLine.mat";
    static constexpr float BAND_WIDTH = 0.3f;

    // Reads a turret's sector from the layer that owns the turret data.
    using ArcReader = std::function<TurretArc(const ICarriedCannon&)>;
    using MeshGoList = ListRecycle<engine::Ref<engine::GameObject>>;

    explicit TurretATKRangeShowCtrl(ArcReader arcReader) : m_ArcReader(std::move(arcReader)) {}

    void Init() override;
    // Hides the pair shown last, builds the group's objects under the ship and shows them.
    tasks::Task<> ShowTurretAtkRange(uint32_t airshipSrl, int32_t turretId) override;
    void HideTurretAtkRange(uint32_t airshipSrl, int32_t turretId) override;
    void Dispose() override;

    MeshGoList& GetMeshGoList(uint32_t airshipSrl, int32_t turretId);
    static void SetGoListActive(MeshGoList& goList, bool isActive);
    // The range object of one turret, named by its row id.
    tasks::Task<engine::Ref<engine::GameObject>> GenTurretAtkRange_Mesh(const CSV::CSVTurretConfig& turretConfig,
                                                                        TurretArc arc);
    engine::GameObject* GenAnnulus(int32_t rightAngle, int32_t leftAngle, float radius);
    engine::GameObject* GenEdgeLine(float startOffset, int32_t angle, float length, const std::string& name);

    uint32_t CurShowShipSrl() const { return m_CurShowShipSrl; }
    int32_t CurShowTurretId() const { return m_CurShowTurretId; }

private:
    void DeSpawnMeshGoList(std::map<int32_t, MeshGoList*>& shipItemMeshGoDictItem);
    tasks::Task<> LoadMaterial(engine::Ref<engine::Material>& material, const char* path);

    ArcReader m_ArcReader;
    std::map<uint32_t, std::map<int32_t, MeshGoList*>> ShipAtkRangeDict;
    engine::Ref<engine::Material> m_AnnulusMaterial;
    engine::Ref<engine::Material> m_EdgeLineMaterial;
    uint32_t m_CurShowShipSrl = 0;
    int32_t m_CurShowTurretId = 0;
};

}  // namespace game
