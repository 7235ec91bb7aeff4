/*
 * Applies Lua's styling calls to UI controls, doing nothing when the control is null. Plain
 * setters write straight through, while outline colours and font styles go through two material
 * caches, one keyed by colour and one by style id. On a miss the calling label's own font material
 * is set up, stored and handed out to later labels with the same key. SetFontStyle alone fills the
 * style cache and SetFontWidth only reads it, so the order of those two calls decides whether a
 * width is applied.
 */
#include "ui/framework/Extend.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <optional>

#include "config/tables/CSVFontStyleConfig.h"
#include "core/assets/AssetsManager.h"
#include "core/util/NumberParse.h"
#include "core/util/StringUtil.h"
#include "platform/engine/ComponentFactory.h"
#include "platform/engine/Debug.h"
#include "platform/hotfix/PatchRegistry.h"
#include "platform/lua/Lua.h"
#include "ui/framework/UiFrameworkMethodNumbers.h"

namespace UI {
namespace {

using Method = game::methods::Extend;

const bool kRegistered = [] {
    engine::ComponentFactory::Register<Empty4Raycast>("Empty4Raycast");
    return true;
}();

constexpr const char* kOutlineColor = "_OutlineColor";
constexpr const char* kOutlineWidth = "_OutlineWidth";
constexpr const char* kUnderlayColor = "_UnderlayColor";
constexpr const char* kUnderlayOffsetY = "_UnderlayOffsetY";
constexpr const char* kUnderlayKeyword = "UNDERLAY_ON";

// A component's float hash: its bit pattern, with -0 read as 0 and every NaN alike, so
// that equal colours meet and different ones never do.
int32_t FloatHash(float value) {
    if (value == 0.0f) return 0;
    if (std::isnan(value)) return 0x7F800000;
    // For example, 1.0f has the bits 0x3F800000 and gives 1065353216.
    return std::bit_cast<int32_t>(value);
}

template <class Key>
engine::Material* Cached(const std::map<Key, engine::Ref<engine::Material>>& cache, const Key& key) {
    const auto found = cache.find(key);
    // An absent key and an entry whose reference is empty both give null, so callers build the
    // material again in either case and overwrite the entry.
    return found != cache.end() ? found->second.get() : nullptr;
}

// "r#g#b#a" of whole numbers 0-255, each scaled by RBGA_COEFFICIENT; none (logged) for
// other text.
std::optional<engine::Color> StyleColor(int32_t fontStyleID, const char* column,
                                        const std::optional<std::string>& text) {
    // A missing column is read as empty text, which cannot give four parts and so takes the same
    // logged path as malformed text.
    const std::vector<std::string> parts = game::Split(text.value_or(""), '#');
    std::array<int32_t, 4> bytes{};
    bool valid = parts.size() == bytes.size();
    // Stops at the first part that is no number; the parts after it are not parsed.
    for (size_t i = 0; valid && i < bytes.size(); ++i) valid = game::TryParseInt(parts[i], bytes[i]);
    if (!valid) {
        engine::Debug::LogErrorFormat("CSVFontStyleConfig ID={0}: {1} \"{2}\" is no r#g#b#a colour", fontStyleID,
                                      column, text.value_or(""));
        return std::nullopt;
    }
    // The coefficient is narrowed to float before the multiplication. "255#128#0#255" comes out as
    // about (1, 0.502, 0, 1).
    const auto scale = [](int32_t value) {
        return static_cast<float>(value) * static_cast<float>(Extend::RBGA_COEFFICIENT);
    };
    return engine::Color(scale(bytes[0]), scale(bytes[1]), scale(bytes[2]), scale(bytes[3]));
}

}  // namespace

void Extend::SetButtonInteractable(engine::Button* button, bool enable) {
    HOTFIX_HOOK(Method::SetButtonInteractable, void, button, enable);
    if (button != nullptr) button->SetInteractable(enable);
}

void Extend::SetClickListener(engine::Button* button, std::function<void()> action) {
    HOTFIX_HOOK(Method::SetClickListener, void, button);
    // Adds to the listeners already there, so two calls make one click run both actions; call
    // RemoveAllListeners first to replace them. An empty function is ignored.
    if (button != nullptr && action) button->onClick().AddListener(engine::Delegate<void()>(std::move(action)));
}

void Extend::RemoveAllListeners(engine::Button* button) {
    HOTFIX_HOOK(Method::RemoveAllListeners, void, button);
    if (button != nullptr) button->onClick().RemoveAllListeners();
}

void Extend::SetProgressValue(engine::Image* image, float value) {
    HOTFIX_HOOK(Method::SetProgressValue, void, image, value);
    if (image != nullptr) image->SetFillAmount(std::clamp(value, 0.0f, 1.0f));
}

void Extend::SetColor(engine::Graphic* graphic, float r, float g, float b, float a) {
    HOTFIX_HOOK(Method::SetColor, void, graphic, r, g, b, a);
    if (graphic != nullptr) graphic->SetColor(engine::Color(r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f));
}

// Both parameters are taken by value because the coroutine can be suspended after the caller's
// arguments are gone. The image is tested after the wait, not before, since it may disappear
// during the load.
tasks::Task<> Extend::SetSprite(engine::Ref<engine::Image> image, std::string path) {
    engine::Ref<engine::Sprite> sprite = co_await game::AssetsManager::Instance().GetSpriteNative(std::move(path));
    if (image && sprite) image->SetSprite(sprite.get());
}

void Extend::SetOutLineColor(engine::Text* label, float r, float g, float b, float a) {
    HOTFIX_HOOK(Method::SetOutLineColor, void, label, r, g, b, a);
    if (label == nullptr) return;
    const engine::Color color(r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f);
    // The key is built from the divided components: 255, 0, 0, 255 becomes (1, 0, 0, 1), hence
    // {0x3F800000, 0, 0, 0x3F800000}. Integer parts give the map a strict order, which raw floats
    // with a NaN among them would not.
    const std::array<int32_t, 4> key{FloatHash(color.r), FloatHash(color.g), FloatHash(color.b), FloatHash(color.a)};
    engine::Material* material = Cached(m_OutLineMatarialDic, key);
    if (material == nullptr) {
        material = label->fontMaterial();
        material->SetColor(kOutlineColor, color);
        // From here on the material belongs to every label of this colour, so a later change to it
        // shows on all of them.
        m_OutLineMatarialDic[key] = material;
    }
    label->SetFontSharedMaterial(material);
}

void Extend::SetFadeColor(engine::Text* label, engine::Color start, engine::Color end) {
    HOTFIX_HOOK(Method::SetFadeColor, void, label, start, end);
    // The corners alternate left and right, so the upper and lower edges get the same two colours
    // and nothing changes vertically.
    if (label != nullptr) label->SetColorGradientPreset({start, end, start, end});
}

void Extend::SetFontWidth(engine::Text* label, int32_t fontStyleID, float fontWidth) {
    HOTFIX_HOOK(Method::SetFontWidth, void, label, fontStyleID, fontWidth);
    if (label == nullptr) return;
    // A style's material is shared, so writing the width into it would alter every other label of
    // that style.
    if (engine::Material* styled = Cached(m_StyleMaterialDic, fontStyleID)) {
        label->SetFontSharedMaterial(styled);
        return;
    }
    // This material is not stored under the style id, so a later SetFontStyle still builds the
    // style from its table row.
    engine::Material* own = label->fontMaterial();
    if (own->HasProperty(kOutlineWidth)) own->SetFloat(kOutlineWidth, fontWidth);
}

void Extend::SetFontStyle(engine::Text* label, int32_t fontStyleID) {
    HOTFIX_HOOK(Method::SetFontStyle, void, label, fontStyleID);
    if (label == nullptr) return;
    // A hit returns before the table is read: the row counts only the first time a style is built.
    if (engine::Material* styled = Cached(m_StyleMaterialDic, fontStyleID)) {
        label->SetFontSharedMaterial(styled);
        return;
    }
    const game::CSV::CSVFontStyleConfig::Ptr row = game::CSV::CSVFontStyleConfig::Get(fontStyleID);
    if (!row) {
        engine::Debug::LogErrorFormat("CSVFontStyleConfig不存在ID={0}", fontStyleID);
        return;
    }
    // The colours are read before the material is touched, so a bad row changes nothing.
    const bool underlay = row->iIsUnderlay == 1;
    // Asked of the shared material, so that the label's own one is not requested until the row has
    // proved usable.
    const bool outlined = label->fontSharedMaterial()->HasProperty(kOutlineColor);
    const std::optional<engine::Color> outline =
        outlined ? StyleColor(fontStyleID, "OutLineColor", row->sOutLineColor) : std::nullopt;
    const std::optional<engine::Color> underlayColor =
        underlay ? StyleColor(fontStyleID, "UnderlayColor", row->sUnderlayColor) : std::nullopt;
    // Only a colour that will be used can stop the style. With the underlay off, its text is
    // neither parsed nor logged. Both needed colours are parsed before this test, so two bad ones
    // give two log entries.
    if ((outlined && !outline) || (underlay && !underlayColor)) return;
    engine::Material* material = label->fontMaterial();
    if (outline) material->SetColor(kOutlineColor, *outline);
    if (material->HasProperty(kOutlineWidth)) material->SetFloat(kOutlineWidth, row->fTrickness);
    if (underlay) {
        material->EnableKeyword(kUnderlayKeyword);
        material->SetColor(kUnderlayColor, *underlayColor);
        material->SetFloat(kUnderlayOffsetY, row->fUnderlayOffsetY);
    } else {
        // The label's material may already have the keyword on from earlier use, so a style
        // without underlay has to switch it off.
        material->DisableKeyword(kUnderlayKeyword);
    }
    // Stored only once fully set up, so no other label can pick up a half-made style.
    m_StyleMaterialDic[fontStyleID] = material;
    label->SetFontSharedMaterial(material);
}

}  // namespace UI

LUA_BINDING(Extend) {
    using UI::Extend;
    lua::Class<Extend>(state, "Extend")
        .StaticFunction<&Extend::SetButtonInteractable>("SetButtonInteractable")
        .StaticFunction<&Extend::SetClickListener>("SetClickListener")
        .StaticFunction<&Extend::RemoveAllListeners>("RemoveAllListeners")
        .StaticFunction<&Extend::SetProgressValue>("SetProgressValue")
        .StaticFunction<&Extend::SetColor>("SetColor")
        .StaticFunction<&Extend::SetOutLineColor>("SetOutLineColor")
        .StaticFunction<&Extend::SetFadeColor>("SetFadeColor")
        .StaticFunction<&Extend::SetFontWidth>("SetFontWidth")
        .StaticFunction<&Extend::SetFontStyle>("SetFontStyle")
        .StaticFunction<([](engine::Image* image, std::string path) {
            // Lua gets no task to wait on, so the load runs detached. The raw pointer is wrapped
            // before the coroutine starts, which lets it check the image after the load.
            tasks::Forget(Extend::SetSprite(engine::Ref<engine::Image>(image), std::move(path)));
        })>("SetSprite");
}
