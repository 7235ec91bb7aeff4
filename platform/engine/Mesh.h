#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/math/Vector4.h"

namespace engine {

// Vertices, triangles (three vertex indices each) and two channels of texture
// coordinates. The setters copy the arrays.
class Mesh {
public:
    const std::vector<Vector3>& vertices() const { return m_Vertices; }
    void SetVertices(const std::vector<Vector3>& vertices) { m_Vertices = vertices; }
    const std::vector<int32_t>& triangles() const { return m_Triangles; }
    void SetTriangles(const std::vector<int32_t>& triangles) { m_Triangles = triangles; }
    const std::vector<Vector2>& uv() const { return m_UV; }
    void SetUV(const std::vector<Vector2>& uv) { m_UV = uv; }
    // The second texture coordinates (channel 1).
    const std::vector<Vector2>& uv2() const { return m_UV2; }
    void SetUV2(const std::vector<Vector2>& uv) { m_UV2 = uv; }

    const std::vector<Vector4>& tangents() const { return m_Tangents; }
    void SetTangents(const std::vector<Vector4>& tangents) { m_Tangents = tangents; }
    const std::vector<Vector3>& normals() const { return m_Normals; }
    // Each vertex's normal: the normalised sum of the normals of the triangles it is in.
    void RecalculateNormals();

    // Empties the vertices, triangles and first texture coordinates.
    void Clear();
    // Marks the mesh as one rewritten often.
    void MarkDynamic() { m_Dynamic = true; }
    bool isDynamic() const { return m_Dynamic; }

private:
    std::vector<Vector3> m_Vertices;
    std::vector<int32_t> m_Triangles;
    std::vector<Vector2> m_UV;
    std::vector<Vector2> m_UV2;
    std::vector<Vector4> m_Tangents;
    std::vector<Vector3> m_Normals;
    bool m_Dynamic = false;
};

// Holds the mesh that the object's mesh renderer draws; it owns the mesh.
class MeshFilter final : public Component {
public:
    // Null until a mesh is set.
    Mesh* mesh() const { return m_Mesh.get(); }
    void SetMesh(std::unique_ptr<Mesh> mesh) { m_Mesh = std::move(mesh); }

private:
    std::unique_ptr<Mesh> m_Mesh;
};

}  // namespace engine
