/*
 * Builds a material from JSON text and answers lookups of its values by property name. FromJson
 * refuses the whole text only when it is no object with a string "shader"; past that point a bad
 * entry is logged and left out while the rest still load through the setters. The getters search
 * the same maps and return a default for a name that was not set, so reading never adds an entry.
 */
#include "platform/engine/bundle/Material.h"

#include <nlohmann/json.hpp>

#include "platform/engine/Debug.h"

namespace engine {
namespace {

// The length must match exactly and integers count as numbers: for size 4, [1, 0, 0, 0.5] passes
// while [1, 0, 0] does not.
bool IsNumberArray(const nlohmann::json& value, size_t size) {
    if (!value.is_array() || value.size() != size) return false;
    for (const auto& element : value) {
        if (!element.is_number()) return false;
    }
    return true;
}

void Skipped(const std::string& property, std::string_view expected) {
    Debug::LogErrorFormat("Material property '{0}' is no {1}; it is left out", property, expected);
}

}  // namespace

Material* Material::FromJson(std::string_view json, const std::function<Texture2D*(const std::string&)>& findTexture,
                             std::string& error) {
    // With exceptions off, malformed text parses to a discarded value, which is not an object and
    // so takes the same error path. The object test must come first, since value() throws on other
    // types.
    const nlohmann::json root = nlohmann::json::parse(json, nullptr, false);
    if (!root.is_object() || !root.value("shader", nlohmann::json()).is_string()) {
        error = "a material is a JSON object with a \"shader\" name";
        return nullptr;
    }
    // A section that is absent or not an object reads as empty, so its loop does nothing. It is
    // returned by value, and the locals below keep each copy alive while items() walks it.
    const auto section = [&](const char* name) {
        const nlohmann::json& value = root.contains(name) ? root[name] : nlohmann::json::object();
        return value.is_object() ? value : nlohmann::json::object();
    };
    auto* material = NewObject<Material>(root["shader"].get<std::string>());
    const nlohmann::json colors = section("colors");
    const nlohmann::json floats = section("floats");
    const nlohmann::json textures = section("textures");
    const nlohmann::json textureScales = section("textureScales");
    for (const auto& [name, value] : colors.items()) {
        if (!IsNumberArray(value, 4)) {
            Skipped(name, "colour [r, g, b, a]");
            continue;
        }
        material->SetColor(
            name, Color(value[0].get<float>(), value[1].get<float>(), value[2].get<float>(), value[3].get<float>()));
    }
    for (const auto& [name, value] : floats.items()) {
        if (!value.is_number()) {
            Skipped(name, "number");
            continue;
        }
        material->SetFloat(name, value.get<float>());
    }
    for (const auto& [name, value] : textures.items()) {
        if (!value.is_string()) {
            Skipped(name, "texture name");
            continue;
        }
        // A null from findTexture is stored too, so HasProperty is then true for the name although
        // GetTexture gives null.
        material->SetTexture(name, findTexture(value.get<std::string>()));
    }
    for (const auto& [name, value] : textureScales.items()) {
        if (!IsNumberArray(value, 2)) {
            Skipped(name, "texture scale [x, y]");
            continue;
        }
        material->SetTextureScale(name, Vector2(value[0].get<float>(), value[1].get<float>()));
    }
    return material;
}

void Material::DisableKeyword(std::string_view keyword) {
    // Searches first because erasing directly by a string_view key needs C++23; a keyword that is
    // not enabled changes nothing.
    if (auto found = m_Keywords.find(keyword); found != m_Keywords.end()) m_Keywords.erase(found);
}

// The maps are copied, so later changes to either material's values do not reach the other, but
// both refer to the same textures. Copying "A (Instance)" gives "A (Instance) (Instance)".
Material* Material::Copy() const {
    auto* copy = NewObject<Material>(m_ShaderName);
    copy->SetName(name() + " (Instance)");
    copy->m_Colors = m_Colors;
    copy->m_Floats = m_Floats;
    copy->m_Textures = m_Textures;
    copy->m_TextureScales = m_TextureScales;
    copy->m_Keywords = m_Keywords;
    return copy;
}

bool Material::HasProperty(std::string_view name) const {
    // A name that has only a texture scale does not count as a property.
    return m_Colors.contains(name) || m_Floats.contains(name) || m_Textures.contains(name);
}

Color Material::GetColor(std::string_view name) const {
    auto found = m_Colors.find(name);
    return found == m_Colors.end() ? Color() : found->second;
}

Vector2 Material::GetTextureScale(std::string_view name) const {
    auto found = m_TextureScales.find(name);
    return found == m_TextureScales.end() ? Vector2(1.0f, 1.0f) : found->second;
}

float Material::GetFloat(std::string_view name) const {
    auto found = m_Floats.find(name);
    return found == m_Floats.end() ? 0.0f : found->second;
}

Texture2D* Material::GetTexture(std::string_view name) const {
    auto found = m_Textures.find(name);
    return found == m_Textures.end() ? nullptr : found->second.get();
}

}  // namespace engine
