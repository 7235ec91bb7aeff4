#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/bundle/Material.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/Image.h"
#include "platform/tasks/Task.h"

namespace game {

// Grey, soft-clip and custom looks of UI images, texts and skeletal graphics, and
// material property setters. Materials load through the asset manager with the image
// or graphic as owner: the calls return at once and the material is put on when its
// load completes, unless the owner is gone by then. A missing image, graphic or
// material raises MissingReferenceException. Main thread only.
class MaterialExtensions {
public:
    static constexpr const char* IMG_GREY = "UI/Materials/ImageGrey.mat";
    static constexpr const char* IMG_SOFT_GREY = "UI/Materials/SoftGreyClipUI.mat";
    static constexpr const char* IMG_SOFT = "UI/Materials/SoftClipUI.mat";
    // The main and tint colour property names; scripts may change them.
    static inline std::string MAIN = "_Color";
    static inline std::string TINT = "_TintColor";

    // Greys (or restores) the images and texts of the object and its active
    // descendants; a text's own colour is remembered from its first greying.
    static void SetTransformGrey(engine::Transform* transform, bool isGrey);
    // Forgets every remembered text colour, whatever the object.
    static void ClearTransformGrey(engine::GameObject* gameObject);

    static void SetImageGrey(engine::Image* image);
    static tasks::Task<> SetImageGreyAsync(engine::Image* image);
    static void SetImageGrey(engine::Image* image, bool isGrey);
    // Back to the default UI material.
    static void ResetGrey(engine::Image* image);
    // Grey on load, or at once back to the default material.
    static void SetSkeletonGraphicGrey(engine::Graphic* skeletonGraphic, bool isGrey);
    static void SetSoftClipGrey(engine::Image* image);
    static void SetSoftClip(engine::Image* image);
    static void SetMaterial(engine::Image* image, const std::string& materialPath);
    // The texture loads without an owner.
    static void SetTexture(engine::Material* t, const std::string& propertyName, const std::string& texturePath);

    static void SetColorRGBA(engine::Material* t, const std::string& propertyName, float r, float g, float b, float a);
    // Keeps the property's current alpha.
    static void SetColorRGB(engine::Material* t, const std::string& propertyName, float r, float g, float b);
    static void SetMainColorRGBA(engine::Material* t, float r, float g, float b, float a);
    static void SetMainColorRGB(engine::Material* t, float r, float g, float b);
    static void SetTintColorRGBA(engine::Material* t, float r, float g, float b, float a);
    static void SetTintColorRGB(engine::Material* t, float r, float g, float b);
    static void SetPropFloat(engine::Material* t, const std::string& propertyName, float value);
    static engine::Material* GetMaterial(engine::Renderer* renderer);

private:
    static tasks::Task<> PutMaterial(engine::Ref<engine::Graphic> graphic, std::string materialPath);
    static tasks::Task<> PutTexture(engine::Ref<engine::Material> material, std::string propertyName,
                                    std::string texturePath);

    // Text component's instance id -> its colour before it was greyed.
    static inline std::unordered_map<int32_t, engine::Color> textMap;
};

}  // namespace game
