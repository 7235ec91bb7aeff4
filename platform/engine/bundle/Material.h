#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/engine/bundle/Texture2D.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector4.h"

namespace engine {

// A shader name and the property values handed to it: colours, floats and textures
// by property name. Nothing is drawn; the values are kept for whoever reads them.
class Material : public Object {
public:
    explicit Material(std::string shaderName = "UI/Default") : m_ShaderName(std::move(shaderName)) {}

    // A material described by JSON: {"shader": name, "colors": {prop: [r, g, b, a]},
    // "floats": {prop: value}, "textures": {prop: texture}}; `findTexture` turns a
    // texture's name into the texture (or null); "textureScales": {prop: [x, y]} tiles them. A new engine-owned
    // material, or null when the text is no such object, with `error` saying why.
    static Material* FromJson(std::string_view json, const std::function<Texture2D*(const std::string&)>& findTexture,
                              std::string& error);

    const std::string& shaderName() const { return m_ShaderName; }
    void SetShaderName(std::string name) { m_ShaderName = std::move(name); }

    bool HasProperty(std::string_view name) const;
    Color GetColor(std::string_view name) const;  // Color() when unset
    void SetColor(std::string name, Color value) { m_Colors[std::move(name)] = value; }
    // Vectors share the colour slots, as a shader's four-float properties do.
    Vector4 GetVector(std::string_view name) const {
        const Color value = GetColor(name);
        return {value.r, value.g, value.b, value.a};
    }
    void SetVector(std::string name, Vector4 value) {
        SetColor(std::move(name), Color(value.x, value.y, value.z, value.w));
    }
    float GetFloat(std::string_view name) const;  // 0 when unset
    void SetFloat(std::string name, float value) { m_Floats[std::move(name)] = value; }
    Texture2D* GetTexture(std::string_view name) const;  // null when unset or gone
    void SetTexture(std::string name, Texture2D* texture) { m_Textures[std::move(name)] = texture; }
    // The tiling of a texture property; (1, 1) when unset.
    Vector2 GetTextureScale(std::string_view name) const;
    void SetTextureScale(std::string name, Vector2 scale) { m_TextureScales[std::move(name)] = scale; }

    // Shader keywords, each off until enabled.
    void EnableKeyword(const std::string& keyword) { m_Keywords.insert(keyword); }
    void DisableKeyword(std::string_view keyword);
    bool IsKeywordEnabled(std::string_view keyword) const { return m_Keywords.contains(keyword); }

    // A new engine-owned material with this one's shader, values and keywords, named
    // "<name> (Instance)".
    Material* Copy() const;

    Color color() const { return GetColor("_Color"); }
    void SetColor(Color value) { SetColor("_Color", value); }

private:
    std::string m_ShaderName;
    std::map<std::string, Color, std::less<>> m_Colors;
    std::map<std::string, float, std::less<>> m_Floats;
    std::map<std::string, Ref<Texture2D>, std::less<>> m_Textures;
    std::map<std::string, Vector2, std::less<>> m_TextureScales;
    std::set<std::string, std::less<>> m_Keywords;
};

}  // namespace engine
