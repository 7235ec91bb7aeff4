#pragma once

// A bullet's own copy of its checker row (CSVDamageCheckerConfig): the hit shape and the
// timing of its checks. Owned by a BulletAttrData; pooled.
//
// Writing ShapeScale multiplies the present parameters, so two writes multiply twice;
// CopyFrom writes the source's scale again over parameters that already carry it, so a
// copy of a record at scale s has s x s times the table's parameters. Gameplay is tuned
// to this; keep it.

#include <cstdint>

#include "battle/core/EShapeType.h"
#include "battle/weapons/PooledList.h"
#include "core/boot/IClear.h"

namespace game {

class BulletDamageCheckerData : public IClear {
public:
    // Between two checks of an area bullet, ms.
    int32_t Interval = 0;
    EShapeType ShapeType = EShapeType::None;
    int32_t CheckID = 0;
    // Sizes in map units, already multiplied by every scale written.
    PooledList<float> ShapeParam;
    // 1: never hits the serial that the cast excludes.
    int32_t HitDecide = 0;

    // From the checker row; the scale keeps its value. Without the row: logged, the record
    // unchanged (a bullet without a shape hits nothing).
    void Init(int32_t checkID);

    float ShapeScale() const { return m_ShapeScale; }
    // Stores the scale and multiplies every parameter by it, in place.
    void SetShapeScale(float value);

    void CopyFrom(const BulletDamageCheckerData& data);
    // The shape kind stays.
    void Clear() override;

private:
    float m_ShapeScale = 1;
};

}  // namespace game
