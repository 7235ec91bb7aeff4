/*
 * Computes vertex normals from the triangle list, empties mesh data and registers the MeshFilter
 * component.
 */
#include "platform/engine/Mesh.h"

#include "platform/engine/ComponentFactory.h"

namespace engine {
namespace {

const bool kRegistered = [] {
    ComponentFactory::Register<MeshFilter>("MeshFilter");
    return true;
}();

}  // namespace

void Mesh::RecalculateNormals() {
    m_Normals.assign(m_Vertices.size(), Vector3::zero());
    const auto count = static_cast<int32_t>(m_Vertices.size());
    for (size_t t = 0; t + 2 < m_Triangles.size(); t += 3) {
        const int32_t a = m_Triangles[t], b = m_Triangles[t + 1], c = m_Triangles[t + 2];
        // A triangle with an index outside the vertices is skipped whole, so it adds to none of
        // its corners.
        if (a < 0 || b < 0 || c < 0 || a >= count || b >= count || c >= count) continue;
        // The cross product keeps its length, twice the triangle's area, so larger triangles weigh
        // more in the sum.
        const Vector3 face = Vector3::Cross(m_Vertices[b] - m_Vertices[a], m_Vertices[c] - m_Vertices[a]);
        m_Normals[a] += face;
        m_Normals[b] += face;
        m_Normals[c] += face;
    }
    for (Vector3& normal : m_Normals) normal = normal.normalized();
}

void Mesh::Clear() {
    m_Vertices.clear();
    m_Triangles.clear();
    m_UV.clear();
}

}  // namespace engine
