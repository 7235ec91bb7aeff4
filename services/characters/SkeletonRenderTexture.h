#pragma once

#include <cstdint>
#include <map>

#include "platform/engine/Component.h"
#include "platform/engine/RenderTexture.h"
#include "platform/engine/math/Color.h"
#include "platform/tween/Tweeners.h"

namespace game {

// A render texture handed out to skeleton fades, with the number of holders.
struct Skeleton_RenderTexture {
    engine::Ref<engine::RenderTexture> texture;
    int32_t RefCount = 0;
};

// The render textures of skeleton fades, counted by texture: the engine's temporary
// textures (no depth buffer, point filtering) handed out and returned once nobody
// holds them.
class SkeletonRenderTextureMgr {
public:
    static engine::RenderTexture* Get(int32_t width, int32_t height);
    // Lowers the count; at 0 the texture goes back to the engine's pool. A texture
    // that was not handed out here is logged as an error.
    static void Release(engine::RenderTexture* texture);
    static int32_t RefCount(const engine::RenderTexture* texture);

private:
    static std::map<int32_t, Skeleton_RenderTexture>& Records();
};

// Draws a skeleton through a render texture onto a quad; the colour's alpha fades the
// whole character. Holds its texture while enabled.
class SkeletonRenderTextureBase : public engine::Behaviour, public tween::IColored {
public:
    engine::Color GetColor() const override { return m_Color; }
    void SetColor(engine::Color color) override { m_Color = color; }
    const engine::Object* ColorOwner() const override { return this; }
    float Alpha() const { return m_Color.a; }
    void SetAlpha(float alpha) { m_Color.a = alpha; }

    engine::RenderTexture* Texture() const { return m_Texture.get(); }

    void OnEnable() override;
    void OnDisable() override;

protected:
    // The size of the texture to draw into.
    virtual void TextureSize(int32_t& width, int32_t& height) const = 0;

private:
    engine::Color m_Color = engine::Color::white();
    engine::Ref<engine::RenderTexture> m_Texture;
};

// The render texture of a UI skeleton, sized after the skeleton graphic's rectangle.
class SkeletonGraphicRenderTexture : public SkeletonRenderTextureBase {
protected:
    void TextureSize(int32_t& width, int32_t& height) const override;
};

}  // namespace game
