/*
 * Lends the engine's temporary render textures to components that draw a skeleton through one, and
 * counts the holders of each by instance id. Enabling a component asks its subclass for a size and
 * takes a texture. Disabling it gives the texture back, and the last release returns it to the
 * engine's pool.
 */
#include "services/characters/SkeletonRenderTexture.h"

#include <algorithm>

#include "core/log/Log.h"
#include "platform/engine/RectTransform.h"
#include "platform/skeleton/SkeletonComponents.h"

namespace game {

std::map<int32_t, Skeleton_RenderTexture>& SkeletonRenderTextureMgr::Records() {
    // Allocated once and never deleted, so a release during static destruction still finds a live
    // map.
    static auto* records = new std::map<int32_t, Skeleton_RenderTexture>();  // by instance id
    return *records;
}

engine::RenderTexture* SkeletonRenderTextureMgr::Get(int32_t width, int32_t height) {
    engine::RenderTexture* texture =
        engine::RenderTexture::GetTemporary(width, height, 0, engine::RenderTextureFormat::ARGB32);
    texture->SetFilterMode(engine::FilterMode::Point);
    Skeleton_RenderTexture& record = Records()[texture->GetInstanceID()];
    record.texture = texture;
    ++record.RefCount;
    return texture;
}

void SkeletonRenderTextureMgr::Release(engine::RenderTexture* texture) {
    const auto found = texture != nullptr ? Records().find(texture->GetInstanceID()) : Records().end();
    if (found == Records().end() || !found->second.texture) {
        Log::err("SkeletonRenderTextureMgr: release of a render texture that was not handed out");
        return;
    }
    if (--found->second.RefCount > 0) return;
    Records().erase(found);
    engine::RenderTexture::ReleaseTemporary(texture);
}

int32_t SkeletonRenderTextureMgr::RefCount(const engine::RenderTexture* texture) {
    if (texture == nullptr) return 0;
    const auto found = Records().find(texture->GetInstanceID());
    return found == Records().end() ? 0 : found->second.RefCount;
}

void SkeletonRenderTextureBase::OnEnable() {
    // A second enable keeps the texture already held, so one Get stays matched by one Release.
    if (m_Texture) return;
    int32_t width = 1;
    int32_t height = 1;
    TextureSize(width, height);
    // A subclass may leave the 1 x 1 default or produce zero: a rectangle of 0.6 x 200 truncates
    // to 0 x 200 and is raised to 1 x 200.
    m_Texture = SkeletonRenderTextureMgr::Get(std::max(width, 1), std::max(height, 1));
}

void SkeletonRenderTextureBase::OnDisable() {
    if (engine::RenderTexture* texture = m_Texture.get()) SkeletonRenderTextureMgr::Release(texture);
    m_Texture = nullptr;
}

void SkeletonGraphicRenderTexture::TextureSize(int32_t& width, int32_t& height) const {
    const auto* graphic = GetComponent<skeleton::SkeletonGraphic>();
    const engine::RectTransform* rect = graphic != nullptr ? graphic->rectTransform() : nullptr;
    if (rect == nullptr) return;
    width = engine::Mathf::ToInt32Truncate(rect->rect().width);
    height = engine::Mathf::ToInt32Truncate(rect->rect().height);
}

}  // namespace game
