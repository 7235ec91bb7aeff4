#pragma once

// The firing arc of one turret with one piece of equipment on the Lua ship-fitting
// screens: a thin ring sector at the weapon's range between its right and left view
// angles and the sector's two edge lines, all turned by the turret's mounting angle.
// The meshes come from the battle's mesh generator; this widget picks the numbers and
// places the three objects of its template.

#include <cstdint>
#include <memory>

#include "config/tables/CSVEquipConfigNew.h"
#include "config/tables/CSVTurretConfig.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/template/SerializedFields.h"

namespace game {

class TurretData {
public:
    int32_t LeftAngle() const { return m_LeftAngle; }
    void SetLeftAngle(int32_t value) { m_LeftAngle = value; }
    int32_t RightAngle() const { return m_RightAngle; }
    void SetRightAngle(int32_t value) { m_RightAngle = value; }
    float ViewRange() const { return m_ViewRange; }
    void SetViewRange(float value) { m_ViewRange = value; }

    CSV::CSVTurretConfig::Ptr turretConfig;
    CSV::CSVEquipConfigNew::Ptr equipCfg;

    // The view of the equipment, its range capped by "UITunnelRangeLimit"; the turret's
    // own angles and range are not used. A missing row is logged and leaves the view
    // at 0.
    void Init(int32_t turretId, int32_t equipId);
    void SetView(int32_t left, int32_t right, float range);
    void SetViewDelta(int32_t leftDelta, int32_t rightDelta, float rangeDelta);
    void Clear();

private:
    int32_t m_LeftAngle = 0;
    int32_t m_RightAngle = 0;
    float m_ViewRange = 0.0f;
};

class UIAirShipLoadFireRadius : public engine::Behaviour, public engine::ISerializedFields {
public:
    engine::Ref<engine::GameObject> annulusGo;
    engine::Ref<engine::GameObject> leftLineGo;
    engine::Ref<engine::GameObject> rightLineGo;
    std::unique_ptr<TurretData> turretData;

    // "annulusGo", "leftLineGo", "rightLineGo".
    void ReadFields(const engine::FieldReader& fields) override;
    void SenTurretAtkRange_Mesh(int32_t turretId, int32_t equipId);
    engine::GameObject* GenAnnulus(engine::GameObject* go, int32_t rightAngle, int32_t leftAngle, float radius);
    engine::GameObject* GenEdgeLine(engine::GameObject* go, float startOffset, int32_t angle, float length);
};

}  // namespace game
