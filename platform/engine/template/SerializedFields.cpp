#include "platform/engine/template/SerializedFields.h"

#include <limits>

#include <nlohmann/json.hpp>

#include "platform/engine/Debug.h"
#include "platform/engine/Transform.h"

namespace engine {

FieldReader::FieldReader(const nlohmann::json& fields, GameObject& root, std::string where, const AssetResolver& assets)
    : m_Fields(fields), m_Root(root), m_Where(std::move(where)), m_Assets(assets) {}

const nlohmann::json* FieldReader::Field(std::string_view name) const {
    auto found = m_Fields.find(name);
    return found == m_Fields.end() ? nullptr : &*found;
}

bool FieldReader::Has(std::string_view name) const { return Field(name) != nullptr; }

void FieldReader::Misread(std::string_view name, std::string_view expected) const {
    Debug::LogErrorFormat("{0}: field '{1}' is no {2}; it keeps its value", m_Where, name, expected);
}

bool FieldReader::Read(std::string_view name, bool& value) const {
    const nlohmann::json* field = Field(name);
    if (field == nullptr) return false;
    if (!field->is_boolean()) {
        Misread(name, "boolean");
        return false;
    }
    value = field->get<bool>();
    return true;
}

bool FieldReader::Read(std::string_view name, int64_t& value) const {
    const nlohmann::json* field = Field(name);
    if (field == nullptr) return false;
    if (!field->is_number_integer()) {
        Misread(name, "integer");
        return false;
    }
    value = field->get<int64_t>();
    return true;
}

bool FieldReader::Read(std::string_view name, int32_t& value) const {
    int64_t wide = 0;
    if (!Read(name, wide)) return false;
    if (wide < std::numeric_limits<int32_t>::min() || wide > std::numeric_limits<int32_t>::max()) {
        Misread(name, "32-bit integer");
        return false;
    }
    value = static_cast<int32_t>(wide);
    return true;
}

bool FieldReader::Read(std::string_view name, double& value) const {
    const nlohmann::json* field = Field(name);
    if (field == nullptr) return false;
    if (!field->is_number()) {
        Misread(name, "number");
        return false;
    }
    value = field->get<double>();
    return true;
}

bool FieldReader::Read(std::string_view name, float& value) const {
    double wide = 0;
    if (!Read(name, wide)) return false;
    value = static_cast<float>(wide);
    return true;
}

bool FieldReader::Read(std::string_view name, std::string& value) const {
    const nlohmann::json* field = Field(name);
    if (field == nullptr) return false;
    if (!field->is_string()) {
        Misread(name, "text");
        return false;
    }
    value = field->get<std::string>();
    return true;
}

template <size_t N>
bool FieldReader::ReadNumbers(std::string_view name, float (&out)[N], std::string_view expected) const {
    const nlohmann::json* field = Field(name);
    if (field == nullptr) return false;
    bool ok = field->is_array() && field->size() == N;
    for (size_t i = 0; ok && i < N; ++i) ok = (*field)[i].is_number();
    if (!ok) {
        Misread(name, expected);
        return false;
    }
    for (size_t i = 0; i < N; ++i) out[i] = (*field)[i].get<float>();
    return true;
}

bool FieldReader::Read(std::string_view name, Vector2& value) const {
    float v[2];
    if (!ReadNumbers(name, v, "[x, y]")) return false;
    value = Vector2(v[0], v[1]);
    return true;
}

bool FieldReader::Read(std::string_view name, Vector3& value) const {
    float v[3];
    if (!ReadNumbers(name, v, "[x, y, z]")) return false;
    value = Vector3(v[0], v[1], v[2]);
    return true;
}

bool FieldReader::Read(std::string_view name, Vector4& value) const {
    float v[4];
    if (!ReadNumbers(name, v, "[x, y, z, w]")) return false;
    value = Vector4(v[0], v[1], v[2], v[3]);
    return true;
}

bool FieldReader::Read(std::string_view name, Color& value) const {
    float v[4];
    if (!ReadNumbers(name, v, "[r, g, b, a]")) return false;
    value = Color(v[0], v[1], v[2], v[3]);
    return true;
}

bool FieldReader::Read(std::string_view name, Quaternion& value) const {
    Vector3 euler;
    if (!Read(name, euler)) return false;
    value = Quaternion::Euler(euler);
    return true;
}

GameObject* FieldReader::ObjectField(std::string_view name) const {
    const nlohmann::json* field = Field(name);
    return field == nullptr ? nullptr : ResolveObject(*field, name);
}

Object* FieldReader::AssetField(std::string_view name, const std::type_info& type) const {
    const nlohmann::json* field = Field(name);
    return field == nullptr ? nullptr : ResolveAsset(*field, name, type);
}

std::vector<GameObject*> FieldReader::ObjectListField(std::string_view name) const {
    std::vector<GameObject*> objects;
    if (const nlohmann::json* field = ListField(name)) {
        for (const nlohmann::json& element : *field) objects.push_back(ResolveObject(element, name));
    }
    return objects;
}

std::vector<Object*> FieldReader::AssetListField(std::string_view name, const std::type_info& type) const {
    std::vector<Object*> assets;
    if (const nlohmann::json* field = ListField(name)) {
        for (const nlohmann::json& element : *field) assets.push_back(ResolveAsset(element, name, type));
    }
    return assets;
}

const nlohmann::json* FieldReader::ListField(std::string_view name) const {
    const nlohmann::json* field = Field(name);
    if (field != nullptr && !field->is_array()) {
        Misread(name, "array of references");
        return nullptr;
    }
    return field;
}

GameObject* FieldReader::ResolveObject(const nlohmann::json& reference, std::string_view name) const {
    if (!reference.is_object() || !reference.value("object", nlohmann::json()).is_string()) {
        Misread(name, "reference {\"object\": path}");
        return nullptr;
    }
    const std::string path = reference["object"].get<std::string>();
    if (path.empty()) return &m_Root;
    Transform* found = m_Root.transform()->Find(path);
    if (found == nullptr) {
        Misread(name, "path of an object of this instance");
        return nullptr;
    }
    return found->gameObject();
}

Object* FieldReader::ResolveAsset(const nlohmann::json& reference, std::string_view name,
                                  const std::type_info& type) const {
    if (!reference.is_object() || !reference.value("asset", nlohmann::json()).is_string()) {
        Misread(name, "reference {\"asset\": name}");
        return nullptr;
    }
    Object* asset = m_Assets ? m_Assets(reference["asset"].get<std::string>(), type) : nullptr;
    if (asset == nullptr) Misread(name, "asset that a loaded bundle holds");
    return asset;
}

}  // namespace engine
