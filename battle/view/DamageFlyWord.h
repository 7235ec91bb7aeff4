#pragma once

// The component of the damage-number template: draws a number as glyph quads cut from
// the digit atlas that its renderer's material shows. The mesh is made once per object
// and rewritten by every word shown on it: the quads when the glyph count differs from
// the last word's on it, the texture coordinates always.

#include <cstdint>
#include <vector>

#include "battle/view/IntSeparation.h"
#include "platform/engine/Component.h"
#include "platform/engine/Mesh.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/template/SerializedFields.h"

namespace game {

class WordMeshData;

class DamageFlyWord final : public engine::Behaviour, public engine::ISerializedFields {
public:
    // The sign of `num` is not drawn. A number beyond the eight prepared shapes (more
    // than 8 digits, or 7 behind a plus) is logged and leaves the mesh empty.
    void ShowFlyWord(int32_t num, int32_t type, bool isHasAdd);
    void RefreshMesh(const std::vector<engine::Vector3>& vertices, const std::vector<int32_t>& triangles,
                     const std::vector<engine::Vector2>* uv);

    void SetMeshParts(engine::MeshFilter* meshFilter, engine::MeshRenderer* meshRenderer);
    engine::MeshFilter* MeshFilter() const { return m_MeshFilter.get(); }
    engine::MeshRenderer* MeshRenderer() const { return m_MeshRenderer.get(); }

    // {"m_MeshFilter": {"object": path}, "m_MeshRenderer": {"object": path}}.
    void ReadFields(const engine::FieldReader& fields) override;

private:
    engine::Mesh* Mesh();

    engine::Ref<engine::MeshFilter> m_MeshFilter;
    engine::Ref<engine::MeshRenderer> m_MeshRenderer;
    IntSeparation m_IntSeparation;
    // The shape whose quads ShowFlyWord last wrote into the mesh, and that mesh.
    const WordMeshData* m_MeshShape = nullptr;
    const engine::Mesh* m_ShapedMesh = nullptr;
};

}  // namespace game
