/*
 * Registers the renderer components by name during static initialisation, makes per-renderer
 * material copies on demand and reads serialized fields.
 */
#include "platform/engine/Renderer.h"

#include "platform/engine/ComponentFactory.h"

namespace engine {
namespace {

const bool kRegistered = [] {
    ComponentFactory::Register<MeshRenderer>("MeshRenderer");
    ComponentFactory::Register<SpriteRenderer>("SpriteRenderer");
    return true;
}();

}  // namespace

Material* Renderer::material() {
    // SetSharedMaterial clears the flag, so a newly assigned material is copied again on the next
    // call.
    if (m_Material && !m_OwnsMaterial) {
        m_Material = m_Material->Copy();
        m_OwnsMaterial = true;
    }
    return m_Material.get();
}

void Renderer::ReadFields(const FieldReader& fields) {
    fields.Read("enabled", m_Enabled);
    fields.Read("sortingOrder", m_SortingOrder);
    fields.Read("sortingLayerName", m_SortingLayerName);
    // Without the field the current material stays, copy included.
    if (fields.Has("material")) SetSharedMaterial(fields.AssetField<Material>("material"));
}

void SpriteRenderer::ReadFields(const FieldReader& fields) {
    Renderer::ReadFields(fields);
    fields.Read("color", m_Color);
    fields.Read("size", m_Size);
}

}  // namespace engine
