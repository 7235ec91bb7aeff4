#pragma once

// The two flat meshes of the turret range displays: the edge lines and the range ring.

#include "battle/core/AnnulusMeshData.h"
#include "battle/core/FlatMesh.h"
#include "battle/core/Line2DMeshData.h"

namespace game {

class MeshGenerater {
public:
    MeshGenerater() = delete;

    // Four vertices, start left, start right, end right, end left of the segment's
    // direction; two triangles.
    static FlatMesh GenLine2DMesh(const Line2DMeshData& lineData);
    // Mul x (LeftAngle + RightAngle) segments; vertex 2i on the inner rim and 2i + 1 on
    // the outer rim of step i. A negative step count is bad data: logged, empty mesh.
    static FlatMesh GenAnnulusMesh(const AnnulusMeshData& annulusData);
};

}  // namespace game
