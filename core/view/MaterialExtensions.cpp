/*
 * Changes the look of UI graphics by swapping their materials and sets properties on materials
 * directly. The material swaps that need an asset end in PutMaterial, which waits for the load and
 * then applies the result; PutTexture does the same for a texture property. Going back to the
 * default material needs no load and happens within the call. Texts are greyed by colour instead,
 * and textMap carries their earlier colours from the greying call to the restoring one.
 */
#include "core/view/MaterialExtensions.h"

#include <vector>

#include "core/assets/AssetsManager.h"
#include "core/util/EngineObjectExtention.h"
#include "core/view/ViewMethodNumbers.h"
#include "platform/engine/bundle/Texture2D.h"
#include "platform/engine/ui/Text.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {
namespace {

using Method = methods::MaterialExtensions;
using engine::Color;

constexpr Color GreyText(0.5f, 0.5f, 0.5f, 1.0f);

// The object's own components first, then those of its active descendants, which
// include the object's own again.
template <class T>
std::vector<T*> OwnAndChildren(engine::Transform& transform) {
    // Components on the object itself end up in the list twice, so whatever is done with the
    // result must bear being repeated on the same component.
    std::vector<T*> found = transform.GetComponents<T>();
    for (T* component : transform.GetComponentsInChildren<T>()) found.push_back(component);
    return found;
}

}  // namespace

void MaterialExtensions::SetTransformGrey(engine::Transform* transform, bool isGrey) {
    HOTFIX_HOOK(Method::SetTransformGrey, void, transform, isGrey);
    engine::Transform& root = EngineObjectExtention::Checked(transform, "transform");
    const std::vector<engine::Image*> images = OwnAndChildren<engine::Image>(root);
    const std::vector<engine::Text*> texts = OwnAndChildren<engine::Text>(root);
    if (isGrey) {
        for (engine::Image* image : images) SetImageGrey(image);
        // The colours are stored in a loop of their own, before any text turns grey. try_emplace
        // leaves an existing entry alone: a red text greyed twice still has red stored, where an
        // overwrite would have stored the grey.
        for (engine::Text* text : texts) textMap.try_emplace(text->GetInstanceID(), text->color());
        for (engine::Text* text : texts) text->SetColor(GreyText);
    } else {
        for (engine::Image* image : images) ResetGrey(image);
        for (engine::Text* text : texts) {
            // A text without an entry keeps its present colour. That covers texts that were not
            // greyed here, and the second appearance of a text in the list, whose entry was erased
            // at the first.
            if (auto found = textMap.find(text->GetInstanceID()); found != textMap.end()) {
                text->SetColor(found->second);
                textMap.erase(found);
            }
        }
    }
}

void MaterialExtensions::ClearTransformGrey(engine::GameObject* gameObject) {
    HOTFIX_HOOK(Method::ClearTransformGrey, void, gameObject);
    // Texts that are still grey now can't get their colour back through SetTransformGrey, and
    // greying them again would remember the grey as their own colour. Restore them before
    // clearing.
    textMap.clear();
}

void MaterialExtensions::SetImageGrey(engine::Image* image) {
    HOTFIX_HOOK(Method::SetImageGrey, void, image);
    SetMaterial(image, IMG_GREY);
}

tasks::Task<> MaterialExtensions::SetImageGreyAsync(engine::Image* image) {
    // The task is handed back instead of being dropped, so the caller can wait until the load has
    // ended. This function is no coroutine itself, so a missing image raises its exception at the
    // call and not when the task is awaited.
    return PutMaterial(&EngineObjectExtention::Checked(image, "image"), IMG_GREY);
}

void MaterialExtensions::SetImageGrey(engine::Image* image, bool isGrey) {
    HOTFIX_HOOK(Method::SetImageGreyIf, void, image, isGrey);
    if (isGrey)
        SetImageGrey(image);
    else
        ResetGrey(image);
}

void MaterialExtensions::ResetGrey(engine::Image* image) {
    HOTFIX_HOOK(Method::ResetGrey, void, image);
    engine::Image& target = EngineObjectExtention::Checked(image, "image");
    // Setting null selects the default material; an image that already has it is left alone.
    if (target.material() != engine::Graphic::defaultGraphicMaterial()) target.SetMaterial(nullptr);
}

void MaterialExtensions::SetSkeletonGraphicGrey(engine::Graphic* skeletonGraphic, bool isGrey) {
    HOTFIX_HOOK(Method::SetSkeletonGraphicGrey, void, skeletonGraphic, isGrey);
    engine::Graphic& graphic = EngineObjectExtention::Checked(skeletonGraphic, "skeleton graphic");
    if (isGrey)
        tasks::Forget(PutMaterial(&graphic, IMG_GREY));
    else
        graphic.SetMaterial(nullptr);
}

void MaterialExtensions::SetSoftClipGrey(engine::Image* image) {
    HOTFIX_HOOK(Method::SetSoftClipGrey, void, image);
    SetMaterial(image, IMG_SOFT_GREY);
}

void MaterialExtensions::SetSoftClip(engine::Image* image) {
    HOTFIX_HOOK(Method::SetSoftClip, void, image);
    SetMaterial(image, IMG_SOFT);
}

void MaterialExtensions::SetMaterial(engine::Image* image, const std::string& materialPath) {
    HOTFIX_HOOK(Method::SetMaterial, void, image, materialPath);
    // The image is checked before the task starts, so the exception reaches the caller; nobody
    // awaits the forgotten task.
    tasks::Forget(PutMaterial(&EngineObjectExtention::Checked(image, "image"), materialPath));
}

void MaterialExtensions::SetTexture(engine::Material* t, const std::string& propertyName,
                                    const std::string& texturePath) {
    HOTFIX_HOOK(Method::SetTexture, void, t, propertyName, texturePath);
    tasks::Forget(PutTexture(&EngineObjectExtention::Checked(t, "material"), propertyName, texturePath));
}

void MaterialExtensions::SetColorRGBA(engine::Material* t, const std::string& propertyName, float r, float g, float b,
                                      float a) {
    HOTFIX_HOOK(Method::SetColorRGBA, void, t, propertyName, r, g, b, a);
    EngineObjectExtention::Checked(t, "material").SetColor(propertyName, Color(r, g, b, a));
}

void MaterialExtensions::SetColorRGB(engine::Material* t, const std::string& propertyName, float r, float g, float b) {
    HOTFIX_HOOK(Method::SetColorRGB, void, t, propertyName, r, g, b);
    engine::Material& material = EngineObjectExtention::Checked(t, "material");
    // The alpha is read from the material just before writing: a property with alpha 0.5 set to
    // (0.2, 0.4, 0.6) becomes (0.2, 0.4, 0.6, 0.5).
    material.SetColor(propertyName, Color(r, g, b, material.GetColor(propertyName).a));
}

void MaterialExtensions::SetMainColorRGBA(engine::Material* t, float r, float g, float b, float a) {
    HOTFIX_HOOK(Method::SetMainColorRGBA, void, t, r, g, b, a);
    // The property name is read at each call, so a changed MAIN counts from the next call on;
    // materials already coloured are not touched by the change.
    SetColorRGBA(t, MAIN, r, g, b, a);
}

void MaterialExtensions::SetMainColorRGB(engine::Material* t, float r, float g, float b) {
    HOTFIX_HOOK(Method::SetMainColorRGB, void, t, r, g, b);
    SetColorRGB(t, MAIN, r, g, b);
}

void MaterialExtensions::SetTintColorRGBA(engine::Material* t, float r, float g, float b, float a) {
    HOTFIX_HOOK(Method::SetTintColorRGBA, void, t, r, g, b, a);
    SetColorRGBA(t, TINT, r, g, b, a);
}

void MaterialExtensions::SetTintColorRGB(engine::Material* t, float r, float g, float b) {
    HOTFIX_HOOK(Method::SetTintColorRGB, void, t, r, g, b);
    SetColorRGB(t, TINT, r, g, b);
}

void MaterialExtensions::SetPropFloat(engine::Material* t, const std::string& propertyName, float value) {
    HOTFIX_HOOK(Method::SetPropFloat, void, t, propertyName, value);
    EngineObjectExtention::Checked(t, "material").SetFloat(propertyName, value);
}

engine::Material* MaterialExtensions::GetMaterial(engine::Renderer* renderer) {
    HOTFIX_HOOK(Method::GetMaterial, engine::Material*, renderer);
    return EngineObjectExtention::Checked(renderer, "renderer").sharedMaterial();
}

// The path is taken by value because the coroutine can outlive the call that started it, and a
// reference to the caller's string could dangle after the wait. The Ref lets the code notice that
// the graphic has gone in the meantime.
tasks::Task<> MaterialExtensions::PutMaterial(engine::Ref<engine::Graphic> graphic, std::string materialPath) {
    engine::Ref<engine::Material> material =
        co_await AssetsManager::Instance().LoadAsset<engine::Material>(materialPath, graphic.get(), 0);
    // Both are tested only after the wait: the graphic may have been destroyed during the load,
    // and the load may have given no material. In either case nothing is changed.
    if (graphic && material) graphic->SetMaterial(material.get());
}

tasks::Task<> MaterialExtensions::PutTexture(engine::Ref<engine::Material> material, std::string propertyName,
                                             std::string texturePath) {
    engine::Ref<engine::Texture2D> texture =
        co_await AssetsManager::Instance().LoadAsset<engine::Texture2D>(texturePath, nullptr, 0);
    // The material isn't passed to the load as owner, so this test is what keeps a finished load
    // from writing to a material that has gone.
    if (material && texture) material->SetTexture(propertyName, texture.get());
}

}  // namespace game
