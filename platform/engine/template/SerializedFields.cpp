/*
 * Decodes JSON fields into every form a component could ask for, then serves them by name through
 * FieldReader. FieldValue does the decoding when a template is prepared; FieldReader later checks
 * the wanted form, copies the value out or resolves a reference against the instance root or the
 * asset resolver. A missing field is skipped quietly, while one of the wrong form is logged
 * through Misread. The set and the reader hold pointers and references to what they are given, so
 * the JSON, the root, the error text and the resolver must outlive them.
 */
#include "platform/engine/template/SerializedFields.h"

#include <limits>

#include <nlohmann/json.hpp>

#include "platform/engine/Debug.h"
#include "platform/engine/Transform.h"

namespace engine {

namespace {

// An empty text is returned as a present value, distinct from a missing one, because ResolveObject
// takes an empty path as the root.
std::optional<std::string> TextAt(const nlohmann::json& reference, const char* key) {
    if (!reference.is_object()) return std::nullopt;
    auto found = reference.find(key);
    if (found == reference.end() || !found->is_string()) return std::nullopt;
    return found->get<std::string>();
}

FieldValue::Reference ReferenceOf(const nlohmann::json& value) {
    return {TextAt(value, "object"), TextAt(value, "asset")};
}

}  // namespace

// The flags overlap on purpose: 5 is both an integer and a number, so it can be read as either,
// while 5.0 is a number only. `reference` is filled for any value and has both parts empty unless
// the value is an object with those texts.
FieldValue::FieldValue(std::string fieldName, const nlohmann::json& value)
    : name(std::move(fieldName)),
      isBoolean(value.is_boolean()),
      isInteger(value.is_number_integer()),
      isNumber(value.is_number()),
      isString(value.is_string()),
      isArray(value.is_array()),
      reference(ReferenceOf(value)) {
    if (isBoolean) boolean = value.get<bool>();
    if (isInteger) integer = value.get<int64_t>();
    if (isNumber) number = value.get<double>();
    if (isString) text = value.get<std::string>();
    if (!isArray) return;
    // The size test comes first, so an array of more than four elements is not scanned and cannot
    // overrun `numbers`.
    bool allNumbers = value.size() <= std::size(numbers);
    for (size_t i = 0; allNumbers && i < value.size(); ++i) allNumbers = value[i].is_number();
    // One element that is no number leaves kNoNumbers: [1, "a", 3] fits no vector. An empty array
    // gets the count 0, which fits none either.
    if (allNumbers) {
        numberCount = static_cast<uint8_t>(value.size());
        for (size_t i = 0; i < value.size(); ++i) numbers[i] = value[i].get<float>();
    }
    elements.reserve(value.size());
    // Arrays of numbers get elements too, each with an empty reference, so reading [1, 2] as an
    // object list logs twice and gives two nulls.
    for (const nlohmann::json& element : value) elements.push_back(ReferenceOf(element));
}

// The value must be a JSON object, since key() fails on other kinds; PreparedTemplate checks this
// with Section before it makes a set.
FieldSet::FieldSet(const nlohmann::json& fields) : m_Json(&fields) {
    m_Fields.reserve(fields.size());
    for (auto field = fields.begin(); field != fields.end(); ++field) m_Fields.emplace_back(field.key(), field.value());
}

// The search is linear. The pointer lasts as long as the set, whose fields do not change after
// construction.
const FieldValue* FieldSet::Find(std::string_view name) const {
    for (const FieldValue& field : m_Fields) {
        if (field.name == name) return &field;
    }
    return nullptr;
}

FieldReader::FieldReader(const FieldSet& fields, GameObject& root, const std::string& where,
                         const AssetResolver& assets)
    : m_Fields(fields), m_Root(root), m_Where(where), m_Assets(assets) {}

bool FieldReader::Has(std::string_view name) const { return m_Fields.Find(name) != nullptr; }

// Static so that TemplateBuilder can report a transform field in the same words without having a
// reader.
void FieldReader::LogMisread(std::string_view where, std::string_view name, std::string_view expected) {
    Debug::LogErrorFormat("{0}: field '{1}' is no {2}; it keeps its value", where, name, expected);
}

void FieldReader::Misread(std::string_view name, std::string_view expected) const {
    LogMisread(m_Where, name, expected);
}

// The overloads share this contract: false means `value` was not touched, either quietly because
// the field is missing or after a logged error.
bool FieldReader::Read(std::string_view name, bool& value) const {
    const FieldValue* field = m_Fields.Find(name);
    if (field == nullptr) return false;
    if (!field->isBoolean) {
        Misread(name, "boolean");
        return false;
    }
    value = field->boolean;
    return true;
}

bool FieldReader::Read(std::string_view name, int64_t& value) const {
    const FieldValue* field = m_Fields.Find(name);
    if (field == nullptr) return false;
    if (!field->isInteger) {
        Misread(name, "integer");
        return false;
    }
    value = field->integer;
    return true;
}

bool FieldReader::Read(std::string_view name, int32_t& value) const {
    int64_t wide = 0;
    if (!Read(name, wide)) return false;
    // 3000000000 passes the 64-bit read but exceeds 2147483647, so it is logged here rather than
    // cut down. A value that is no integer was already logged by the inner read, and only once.
    if (wide < std::numeric_limits<int32_t>::min() || wide > std::numeric_limits<int32_t>::max()) {
        Misread(name, "32-bit integer");
        return false;
    }
    value = static_cast<int32_t>(wide);
    return true;
}

bool FieldReader::Read(std::string_view name, double& value) const {
    const FieldValue* field = m_Fields.Find(name);
    if (field == nullptr) return false;
    // Integers pass as well, because isNumber covers both kinds.
    if (!field->isNumber) {
        Misread(name, "number");
        return false;
    }
    value = field->number;
    return true;
}

bool FieldReader::Read(std::string_view name, float& value) const {
    double wide = 0;
    if (!Read(name, wide)) return false;
    value = static_cast<float>(wide);
    return true;
}

bool FieldReader::Read(std::string_view name, std::string& value) const {
    const FieldValue* field = m_Fields.Find(name);
    if (field == nullptr) return false;
    if (!field->isString) {
        Misread(name, "text");
        return false;
    }
    value = field->text;
    return true;
}

// N is deduced from the caller's array, so the required count and the copied length cannot differ.
// The match is exact: [1, 2, 3] is refused for a Vector2 instead of losing its last number.
template <size_t N>
bool FieldReader::ReadNumbers(std::string_view name, float (&out)[N], std::string_view expected) const {
    const FieldValue* field = m_Fields.Find(name);
    if (field == nullptr) return false;
    if (field->numberCount != N) {
        Misread(name, expected);
        return false;
    }
    for (size_t i = 0; i < N; ++i) out[i] = field->numbers[i];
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

// All four channels are required; a colour of three numbers is logged and not given a default
// alpha.
bool FieldReader::Read(std::string_view name, Color& value) const {
    float v[4];
    if (!ReadNumbers(name, v, "[r, g, b, a]")) return false;
    value = Color(v[0], v[1], v[2], v[3]);
    return true;
}

// Goes through the Vector3 overload, so the field has to be three Euler angles; four quaternion
// components are refused with the "[x, y, z]" text.
bool FieldReader::Read(std::string_view name, Quaternion& value) const {
    Vector3 euler;
    if (!Read(name, euler)) return false;
    value = Quaternion::Euler(euler);
    return true;
}

// Null without a log entry means the field is missing; a field that is present but does not
// resolve is logged.
GameObject* FieldReader::ObjectField(std::string_view name) const {
    const FieldValue* field = m_Fields.Find(name);
    return field == nullptr ? nullptr : ResolveObject(field->reference, name);
}

Object* FieldReader::AssetField(std::string_view name, const std::type_info& type) const {
    const FieldValue* field = m_Fields.Find(name);
    return field == nullptr ? nullptr : ResolveAsset(field->reference, name, type);
}

// Failed elements stay in the list as null, so indexes match the template's array. An empty result
// can mean a missing field, a logged wrong form or an empty array.
std::vector<GameObject*> FieldReader::ObjectListField(std::string_view name) const {
    std::vector<GameObject*> objects;
    if (const FieldValue* field = ListField(name)) {
        for (const FieldValue::Reference& element : field->elements) objects.push_back(ResolveObject(element, name));
    }
    return objects;
}

std::vector<Object*> FieldReader::AssetListField(std::string_view name, const std::type_info& type) const {
    std::vector<Object*> assets;
    if (const FieldValue* field = ListField(name)) {
        for (const FieldValue::Reference& element : field->elements) {
            assets.push_back(ResolveAsset(element, name, type));
        }
    }
    return assets;
}

const FieldValue* FieldReader::ListField(std::string_view name) const {
    const FieldValue* field = m_Fields.Find(name);
    if (field != nullptr && !field->isArray) {
        Misread(name, "array of references");
        return nullptr;
    }
    return field;
}

GameObject* FieldReader::ResolveObject(const FieldValue::Reference& reference, std::string_view name) const {
    if (!reference.object) {
        Misread(name, "reference {\"object\": path}");
        return nullptr;
    }
    if (reference.object->empty()) return &m_Root;
    // The lookup starts at the instance root, so it needs the children to exist already;
    // TemplateBuilder reads fields only after the whole tree is built.
    Transform* found = m_Root.transform()->Find(*reference.object);
    if (found == nullptr) {
        Misread(name, "path of an object of this instance");
        return nullptr;
    }
    return found->gameObject();
}

Object* FieldReader::ResolveAsset(const FieldValue::Reference& reference, std::string_view name,
                                  const std::type_info& type) const {
    if (!reference.asset) {
        Misread(name, "reference {\"asset\": name}");
        return nullptr;
    }
    // An empty resolver counts as finding nothing, since calling an empty std::function would
    // throw.
    Object* asset = m_Assets ? m_Assets(*reference.asset, type) : nullptr;
    if (asset == nullptr) Misread(name, "asset that a loaded bundle holds");
    return asset;
}

}  // namespace engine
