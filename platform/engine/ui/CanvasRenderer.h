#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Mesh.h"
#include "platform/engine/Ref.h"
#include "platform/engine/bundle/Material.h"
#include "platform/engine/bundle/Texture2D.h"

namespace engine {

// Draws a mesh that a UI component built itself with a material. Headless it keeps what
// it was handed: the mesh is borrowed (its owner hands it again after each change and
// takes it away before it goes), and it counts the hand-overs.
class CanvasRenderer final : public Component {
public:
    Mesh* mesh() const { return m_Mesh; }
    void SetMesh(Mesh* mesh) {
        m_Mesh = mesh;
        ++m_MeshSets;
    }
    int32_t meshSetCount() const { return m_MeshSets; }

    Material* material() const { return m_Material.get(); }
    Texture2D* texture() const { return m_Texture.get(); }
    void SetMaterial(Material* material, Texture2D* texture) {
        m_Material = material;
        m_Texture = texture;
    }

private:
    Mesh* m_Mesh = nullptr;
    int32_t m_MeshSets = 0;
    Ref<Material> m_Material;
    Ref<Texture2D> m_Texture;
};

}  // namespace engine
