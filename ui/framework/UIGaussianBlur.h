#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/engine/Camera.h"
#include "platform/engine/Component.h"
#include "platform/engine/Mesh.h"
#include "platform/engine/RenderTexture.h"
#include "platform/engine/Ref.h"
#include "platform/engine/bundle/Material.h"
#include "platform/engine/ui/RawImage.h"
#include "platform/tasks/Task.h"

namespace game {

// One frosted snapshot of the screen behind a popup: a command list on the UI camera,
// run for one frame, copies what was drawn, blurs it at a quarter of the screen's size
// and leaves it in a render texture that a raw image shows. Headless nothing is
// drawn: the list is a record of its steps and the texture keeps its size.
class UIGaussianBlur : public engine::Behaviour {
public:
    static constexpr const char* kMaterialPath = "UI/Materials/BackGroundBlur.mat";
    static constexpr const char* kDefaultColor = "#4B4B4B";

    // The capture list as it would run on the UI camera.
    struct CommandList {
        std::string name = "UIGaussianBlur";
        int32_t blurPasses = 0;
        bool attached = false;
    };

    int32_t m_Itorations = 2;
    int32_t m_DownSample = 4;
    engine::Ref<engine::RawImage> m_Image;
    engine::Ref<engine::Camera> m_UICamera;
    engine::Ref<engine::Material> m_Material;
    int32_t m_CopyId = 0;
    int32_t m_EffectId1 = 0;
    int32_t m_EffectId2 = 0;
    std::optional<CommandList> m_CommandBuffer;
    engine::Ref<engine::RenderTexture> m_RenderTexture;
    std::function<void()> m_PostCallBack;

    engine::Material* Mat() const { return m_Material.get(); }

    void Awake() override;
    // Space captures, Escape releases.
    void Update() override;
    // Keeps the image, colours it "BlurBgColor" (or #4B4B4B) and hides it.
    void InitImage(engine::RawImage* image);
    void Capture(std::function<void()> postCallBack);
    void Release(bool isReleaseRT);
    engine::RenderTexture* GetGaussianBlurRT();

private:
    tasks::Task<> RunCapture(std::function<void()> postCallBack);
};

// Writes each vertex's index pattern into the second texture coordinates of a UI
// graphic's mesh, for shaders that need the corner of a quad: x = i >> 1,
// y = (i & 1) ^ (i >> 1); a quad's corners get (0, 0), (0, 1), (1, 1), (1, 0).
class VertIndexAsUV1 : public engine::Behaviour {
public:
    // Nothing while the component is not active.
    void ModifyMesh(engine::Mesh& mesh);
};

}  // namespace game
