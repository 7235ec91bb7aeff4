#pragma once

#include <cstdint>
#include <functional>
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

// The serialised fields of one component in an object template, as the component
// reads them after the whole instance is built. Values are JSON: numbers, booleans,
// texts, arrays of 2 to 4 numbers for vectors and colours (a rotation is its Euler
// angles), {"object": "Child/Path"} for an object of the same instance ("" is its
// root) and {"asset": "Assets/..."} for an asset of a loaded bundle. A field of the
// wrong form is written to the error log and leaves the value as it was.
class FieldReader {
public:
    using AssetResolver = std::function<Object*(const std::string& assetName, const std::type_info& type)>;

    FieldReader(const nlohmann::json& fields, GameObject& root, std::string where, const AssetResolver& assets);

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

    // The fields object itself, for components with fields of their own kinds.
    const nlohmann::json& json() const { return m_Fields; }

private:
    const nlohmann::json* Field(std::string_view name) const;
    const nlohmann::json* ListField(std::string_view name) const;
    GameObject* ResolveObject(const nlohmann::json& reference, std::string_view name) const;
    Object* ResolveAsset(const nlohmann::json& reference, std::string_view name, const std::type_info& type) const;
    void Misread(std::string_view name, std::string_view expected) const;
    template <size_t N>
    bool ReadNumbers(std::string_view name, float (&out)[N], std::string_view expected) const;

    const nlohmann::json& m_Fields;
    GameObject& m_Root;
    std::string m_Where;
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
