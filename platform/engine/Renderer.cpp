#include "platform/engine/Renderer.h"

#include "platform/engine/ComponentFactory.h"

namespace engine {
namespace {

const bool kRegistered = [] {
    ComponentFactory::Register<MeshRenderer>("MeshRenderer");
    return true;
}();

}  // namespace

Material* Renderer::sharedMaterial() const { return m_Materials.empty() ? nullptr : m_Materials.front().get(); }

void Renderer::SetSharedMaterial(Material* material) {
    if (m_Materials.empty()) m_Materials.emplace_back(material);
    else m_Materials.front() = material;
}

std::vector<Material*> Renderer::sharedMaterials() const {
    std::vector<Material*> materials;
    for (const auto& material : m_Materials) materials.push_back(material.get());
    return materials;
}

void Renderer::SetSharedMaterials(const std::vector<Material*>& materials) {
    m_Materials.assign(materials.begin(), materials.end());
}

void Renderer::ReadFields(const FieldReader& fields) {
    fields.Read("enabled", m_Enabled);
    fields.Read("sortingOrder", m_SortingOrder);
    if (fields.Has("material")) SetSharedMaterial(fields.AssetField<Material>("material"));
}

}  // namespace engine
