#pragma once

#include <cstdint>
#include <optional>

namespace game {

// What the scene logic reads of a battle's view root: the map of its scene controller.
// The view layer implements it on its view root.
class ISceneMapSource {
public:
    virtual ~ISceneMapSource() = default;
    // The scene controller's map id; nullopt while the view root has no scene controller.
    virtual std::optional<int32_t> SceneMapID() const = 0;
};

}  // namespace game
