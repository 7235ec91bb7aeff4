#pragma once

#include "core/boot/IClear.h"
#include "core/boot/TSingleton.h"
#include "core/util/Dictionary.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

#include <cstdint>
#include <string>
#include <tuple>

namespace game {

// Lets scripts hold scene objects by their instance id. Operations on an id
// that is not registered do nothing (or answer none); an entry may outlive its
// object, and an operation that then reaches the object fails as a use of a
// destroyed object.
class GameObjectManager : public TSingleton<GameObjectManager>, public IClear {
public:
    std::int32_t AddGameObject(engine::GameObject* go);
    void RemoveGameObject(std::int32_t instanceID);
    engine::GameObject* GetGameObject(std::int32_t instanceID);
    void DestroyGameObject(std::int32_t id);
    void SetPosition(std::int32_t id, float x, float y, float z);
    void SetAngle(std::int32_t id, float x, float y, float z);
    void SetPosAndDir(std::int32_t id, float x, float y, float z, float angle);
    void SetLocalPositon(std::int32_t id, float x, float y, float z);
    void SetEulerAngleY(std::int32_t id, float angle);
    void SetLocalScale(std::int32_t id, float x, float y, float z);
    // Keeps the world placement; with isReset, then sits at the parent's origin
    // with unit scale and no rotation.
    void SetParent(std::int32_t id, engine::Transform* parent, bool isReset);
    void ResetLocalPosition(std::int32_t id);
    // (x, z) of the world position; (0, 0) for an id that is not registered.
    std::tuple<float, float> GetPositionXZ(std::int32_t id);
    // The component of that engine type name, added when missing.
    engine::Component* GetOrAddComponent(std::int32_t id, const std::string& type);
    // The layer of the object and all its descendants.
    void SetLayer(std::int32_t id, std::int32_t layer);
    // Empties the registry; no object is destroyed.
    void Clear() override;

    Dictionary<std::int32_t, engine::Ref<engine::GameObject>> gameObjectDict;

private:
    // The transform of a registered object, null when the id is not registered.
    engine::Transform* TransformOf(std::int32_t id);
};

}  // namespace game
