#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "platform/engine/Shader.h"
#include "platform/engine/math/Color.h"

namespace engine {

// Property values that one renderer draws with in place of its material's, without
// changing the shared material. A value type: a renderer keeps a copy.
class MaterialPropertyBlock {
public:
    bool isEmpty() const { return m_Colors.empty() && m_Floats.empty(); }
    void Clear() {
        m_Colors.clear();
        m_Floats.clear();
    }

    void SetColor(std::string name, Color value) { m_Colors[std::move(name)] = value; }
    // Color() when unset.
    Color GetColor(std::string_view name) const {
        auto found = m_Colors.find(name);
        return found == m_Colors.end() ? Color() : found->second;
    }
    void SetFloat(std::string name, float value) { m_Floats[std::move(name)] = value; }
    // 0 when unset.
    float GetFloat(std::string_view name) const {
        auto found = m_Floats.find(name);
        return found == m_Floats.end() ? 0.0f : found->second;
    }
    // By a property id of Shader::PropertyToID.
    void SetColor(int32_t nameID, Color value) { SetColor(Shader::PropertyName(nameID), value); }
    void SetFloat(int32_t nameID, float value) { SetFloat(Shader::PropertyName(nameID), value); }

    bool HasColor(std::string_view name) const { return m_Colors.find(name) != m_Colors.end(); }
    bool HasFloat(std::string_view name) const { return m_Floats.find(name) != m_Floats.end(); }

private:
    std::map<std::string, Color, std::less<>> m_Colors;
    std::map<std::string, float, std::less<>> m_Floats;
};

}  // namespace engine
