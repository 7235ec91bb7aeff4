#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/engine/math/Color.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/math/Vector4.h"

namespace engine {

class GameObject;
class Object;

// One serialised field of a template, decoded once in every form a component may ask
// for it (the component's type says which), so a build reads no JSON.
struct FieldValue {
    // What {"object": path} and {"asset": name} give; either may be missing.
    struct Reference {
        std::optional<std::string> object;
        std::optional<std::string> asset;
    };
    // The count when the value is no array of at most four numbers.
    static constexpr uint8_t kNoNumbers = 0xFF;

    FieldValue(std::string fieldName, const nlohmann::json& value);

    std::string name;
    bool isBoolean = false;
    bool isInteger = false;
    bool isNumber = false;
    bool isString = false;
    bool isArray = false;
    bool boolean = false;
    int64_t integer = 0;
    double number = 0;
    std::string text;
    uint8_t numberCount = kNoNumbers;
    float numbers[4] = {};
    Reference reference;
    std::vector<Reference> elements;
};

// The serialised fields of one component (a JSON object), decoded when its template is
// prepared. The JSON stays readable for components with fields of their own kinds; the
// caller keeps it alive as long as the set.
class FieldSet {
public:
    explicit FieldSet(const nlohmann::json& fields);

    const FieldValue* Find(std::string_view name) const;
    const nlohmann::json& json() const { return *m_Json; }

private:
    const nlohmann::json* m_Json;
    std::vector<FieldValue> m_Fields;
};

// The serialised fields of one component in an object template, as the component
// reads them after the whole instance is built. Values are JSON: numbers, booleans,
// texts, arrays of 2 to 4 numbers for vectors and colours (a rotation is its Euler
// angles), {"object": "Child/Path"} for an object of the same instance ("" is its
// root) and {"asset": "Assets/..."} for an asset of a loaded bundle. A field of the
// wrong form is written to the error log and leaves the value as it was.
class FieldReader {
public:
    using AssetResolver = std::function<Object*(const std::string& assetName, const std::type_info& type)>;

    // `where` names the component in error texts; the reader keeps references to all four.
    FieldReader(const FieldSet& fields, GameObject& root, const std::string& where, const AssetResolver& assets);

    bool Has(std::string_view name) const;

    bool Read(std::string_view name, bool& value) const;
    bool Read(std::string_view name, int32_t& value) const;
    bool Read(std::string_view name, int64_t& value) const;
    bool Read(std::string_view name, float& value) const;
    bool Read(std::string_view name, double& value) const;
    bool Read(std::string_view name, std::string& value) const;
    bool Read(std::string_view name, Vector2& value) const;
    bool Read(std::string_view name, Vector3& value) const;
    bool Read(std::string_view name, Vector4& value) const;
    bool Read(std::string_view name, Color& value) const;
    bool Read(std::string_view name, Quaternion& value) const;
    // An enumeration by its number.
    template <class Enum>
        requires std::is_enum_v<Enum>
    bool Read(std::string_view name, Enum& value) const {
        int64_t number = 0;
        if (!Read(name, number)) return false;
        value = static_cast<Enum>(number);
        return true;
    }

    // The referenced object of the same instance; null (logged) when the path
    // matches none.
    GameObject* ObjectField(std::string_view name) const;
    // The component of the referenced object.
    template <class T>
    T* ComponentField(std::string_view name) const;
    // The referenced asset when a loaded bundle holds it as a T; null (logged) otherwise.
    template <class T>
    T* AssetField(std::string_view name) const {
        return dynamic_cast<T*>(AssetField(name, typeid(T)));
    }
    Object* AssetField(std::string_view name, const std::type_info& type) const;

    // Arrays of such references, one entry per element: null (logged) for an
    // element that resolves to nothing, so the caller sees which ones failed.
    std::vector<GameObject*> ObjectListField(std::string_view name) const;
    template <class T>
    std::vector<T*> ComponentListField(std::string_view name) const;
    template <class T>
    std::vector<T*> AssetListField(std::string_view name) const {
        std::vector<T*> assets;
        for (Object* asset : AssetListField(name, typeid(T))) assets.push_back(dynamic_cast<T*>(asset));
        return assets;
    }
    std::vector<Object*> AssetListField(std::string_view name, const std::type_info& type) const;

    // The error text of a field of the wrong form, for `where`.
    static void LogMisread(std::string_view where, std::string_view name, std::string_view expected);

    // The fields object itself, for components with fields of their own kinds.
    const nlohmann::json& json() const { return m_Fields.json(); }

private:
    const FieldValue* ListField(std::string_view name) const;
    GameObject* ResolveObject(const FieldValue::Reference& reference, std::string_view name) const;
    Object* ResolveAsset(const FieldValue::Reference& reference, std::string_view name,
                         const std::type_info& type) const;
    void Misread(std::string_view name, std::string_view expected) const;
    template <size_t N>
    bool ReadNumbers(std::string_view name, float (&out)[N], std::string_view expected) const;

    const FieldSet& m_Fields;
    GameObject& m_Root;
    const std::string& m_Where;
    const AssetResolver& m_Assets;
};

// A component that takes its serialised fields from object templates. It reads
// them before its Awake when the instance is created active.
class ISerializedFields {
public:
    virtual ~ISerializedFields() = default;
    virtual void ReadFields(const FieldReader& fields) = 0;
};

}  // namespace engine

#include "platform/engine/GameObject.h"

namespace engine {

template <class T>
T* FieldReader::ComponentField(std::string_view name) const {
    GameObject* object = ObjectField(name);
    if (object == nullptr) return nullptr;
    T* component = object->GetComponent<T>();
    if (component == nullptr) Misread(name, "reference to an object with that component");
    return component;
}

template <class T>
std::vector<T*> FieldReader::ComponentListField(std::string_view name) const {
    std::vector<T*> components;
    for (GameObject* object : ObjectListField(name)) {
        T* component = object != nullptr ? object->GetComponent<T>() : nullptr;
        if (object != nullptr && component == nullptr) Misread(name, "reference to an object with that component");
        components.push_back(component);
    }
    return components;
}

}  // namespace engine
