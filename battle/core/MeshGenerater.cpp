/*
 * Builds vertices, texture coordinates and triangle indices for a straight strip and for a ring
 * sector, each from a plain data record and without shared state. Both work in the x-y plane and
 * list their triangles clockwise as seen with x to the right and y up.
 */
#include "battle/core/MeshGenerater.h"

#include <fmt/format.h>

#include "core/log/Log.h"
#include "platform/engine/math/Mathf.h"
#include "battle/core/BattleCoreMethodNumbers.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

using engine::Mathf;
using engine::Vector2;
using engine::Vector3;

FlatMesh MeshGenerater::GenLine2DMesh(const Line2DMeshData& lineData) {
    HOTFIX_HOOK(methods::MeshGenerater::GenLine2DMesh, FlatMesh, lineData);
    Vector2 d = (lineData.EndPos - lineData.StartPos).normalized();
    // The direction turned left by 90 degrees, at half the width. From (0, 0) to (4, 0) with width
    // 2, n is (0, 1) and the corners are (0, 1), (0, -1), (4, -1) and (4, 1).
    Vector2 n = Vector2(-d.y, d.x) * lineData.Width / 2.0f;
    FlatMesh mesh;
    mesh.vertices = {Vector3(lineData.StartPos + n), Vector3(lineData.StartPos - n), Vector3(lineData.EndPos - n),
                     Vector3(lineData.EndPos + n)};
    mesh.uv = {{0.0f, 1.0f}, {0.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 1.0f}};
    mesh.triangles = {0, 2, 1, 0, 3, 2};
    return mesh;
}

FlatMesh MeshGenerater::GenAnnulusMesh(const AnnulusMeshData& annulusData) {
    HOTFIX_HOOK(methods::MeshGenerater::GenAnnulusMesh, FlatMesh, annulusData);
    FlatMesh mesh;
    int32_t steps = annulusData.Mul * (annulusData.LeftAngle + annulusData.RightAngle);
    if (steps < 0) {
        Log::err(fmt::format("GenAnnulusMesh steps={0} Mul={1} LeftAngle={2} RightAngle={3}", steps, annulusData.Mul,
                             annulusData.LeftAngle, annulusData.RightAngle));
        return mesh;
    }
    float outer = annulusData.Radius + annulusData.Width;
    mesh.vertices.reserve(static_cast<std::size_t>(steps) * 2 + 2);
    mesh.uv.reserve(static_cast<std::size_t>(steps) * 2 + 2);
    // One pass more than there are steps, to close the last segment. Mul 2 with both angles 30
    // gives 120 steps from 60 to 120 degrees, so 242 vertices and 720 indices.
    for (int32_t i = 0; i <= steps; ++i) {
        // With no steps only i = 0 exists: the start angle, at u = 0.
        float degrees = static_cast<float>(90 - annulusData.RightAngle);
        float u = 0.0f;
        // More than 0 steps also means that Mul is not 0, so neither division below has a zero
        // divisor.
        if (steps > 0) {
            degrees += static_cast<float>(i) / static_cast<float>(annulusData.Mul);
            u = static_cast<float>(i) / static_cast<float>(steps);
        }
        float radians = degrees * Mathf::Deg2Rad;
        Vector2 ray(Mathf::Cos(radians), Mathf::Sin(radians));
        mesh.vertices.emplace_back(annulusData.Radius * ray);
        mesh.vertices.emplace_back(outer * ray);
        mesh.uv.emplace_back(u, 0.0f);
        mesh.uv.emplace_back(u, 1.0f);
    }
    mesh.triangles.reserve(static_cast<std::size_t>(steps) * 6);
    for (int32_t k = 0; k < steps; ++k) {
        int32_t b = 2 * k;
        mesh.triangles.insert(mesh.triangles.end(), {b, b + 2, b + 1, b + 2, b + 3, b + 1});
    }
    return mesh;
}

}  // namespace game
