#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/MaterialPropertyBlock.h"
#include "platform/engine/Ref.h"
#include "platform/engine/bundle/Material.h"
#include "platform/engine/bundle/Sprite.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/template/SerializedFields.h"

namespace engine {

// What draws an object: materials, a sorting order and per-renderer property
// overrides. Nothing is drawn headless; the state is kept for whoever reads it.
class Renderer : public Component, public ISerializedFields {
public:
    bool enabled() const { return m_Enabled; }
    void SetEnabled(bool value) { m_Enabled = value; }

    // Order within the sorting layer: higher draws later, on top.
    int32_t sortingOrder() const { return m_SortingOrder; }
    void SetSortingOrder(int32_t value) { m_SortingOrder = value; }
    // The sorting layer it draws in, by name ("Default" at creation).
    const std::string& sortingLayerName() const { return m_SortingLayerName; }
    void SetSortingLayerName(std::string value) { m_SortingLayerName = std::move(value); }

    // The material it draws with, shared with other renderers; null when none is set.
    Material* sharedMaterial() const { return m_Material.get(); }
    void SetSharedMaterial(Material* material) {
        m_Material = material;
        m_OwnsMaterial = false;
    }
    // The renderer's own material: on first use a copy of the shared one takes its place,
    // so that changes reach this renderer only. Null when none is set.
    Material* material();

    // Copies the block into the renderer (an empty block removes the overrides).
    void SetPropertyBlock(const MaterialPropertyBlock& properties) { m_PropertyBlock = properties; }
    // Copies the renderer's overrides into `properties`.
    void GetPropertyBlock(MaterialPropertyBlock& properties) const { properties = m_PropertyBlock; }
    bool HasPropertyBlock() const { return !m_PropertyBlock.isEmpty(); }

    // {"enabled": bool, "sortingOrder": n, "sortingLayerName": text, "material": {"asset": path}}.
    void ReadFields(const FieldReader& fields) override;

protected:
    Renderer() = default;

private:
    bool m_Enabled = true;
    int32_t m_SortingOrder = 0;
    std::string m_SortingLayerName = "Default";
    Ref<Material> m_Material;
    bool m_OwnsMaterial = false;
    MaterialPropertyBlock m_PropertyBlock;
};

// The renderer of a mesh.
class MeshRenderer : public Renderer {};

// Draws a sprite tinted by a colour (white leaves it as drawn), at a drawn size
// that a sliced or tiled sprite stretches to.
class SpriteRenderer final : public Renderer {
public:
    Color color() const { return m_Color; }
    void SetColor(Color value) { m_Color = value; }
    Vector2 size() const { return m_Size; }
    void SetSize(Vector2 value) { m_Size = value; }
    // The sprite drawn; none at the start and once the sprite is destroyed.
    Sprite* sprite() const { return m_Sprite.get(); }
    void SetSprite(Sprite* value) { m_Sprite = value; }

    // The renderer's fields and {"color": [r, g, b, a], "size": [w, h]}.
    void ReadFields(const FieldReader& fields) override;

private:
    Color m_Color = Color::white();
    Vector2 m_Size{1.0f, 1.0f};
    Ref<Sprite> m_Sprite;
};

}  // namespace engine
