#pragma once

// The base of every static object on a galaxy room's map (ports, mines, planets, gates,
// scenery, suns, sun monsters) and of the universe-map nodes: its map coordinate and
// trigger radius, the one empty scene object that stands for it, the model loaded
// under that object, and its place in the proximity notice (ITrigger).
//
// Map objects are plain objects from the class pools; their managers take them out,
// fill them (the kind's Init), place them (SetParent) and give them back, which runs
// Clear. Clear destroys the model only: the empty scene object stays under its manager's
// parent and goes with it. Main thread only.

#include <cstdint>
#include <string>

#include "core/boot/IClear.h"
#include "galaxy/objects/ITrigger.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/tasks/Task.h"

namespace game {

class GalaxyObject : public IClear, public ITrigger {
public:
    GalaxyObject() = default;
    GalaxyObject(const GalaxyObject&) = delete;
    GalaxyObject& operator=(const GalaxyObject&) = delete;
    ~GalaxyObject() override;

    // (x, y) of Coord3D; writing stores (x, y, 0).
    engine::Vector2 Coord() const;
    void SetCoord(engine::Vector2 value);
    engine::Vector3 Coord3D() const;
    void SetCoord3D(engine::Vector3 value);
    // 0 for kinds that never trigger.
    float radius() const;
    void SetRadius(float value);
    // Null before the kind's Init and once the scene object is destroyed.
    engine::GameObject* gameObject() const;
    void SetGameObject(engine::GameObject* value);
    engine::GameObject* model() const { return m_model.get(); }
    bool isModelLoading() const { return m_isModelLoading; }

    std::int32_t Priority() const override;
    void ShowNotice(GalaxyPlayerManager& state, bool bShow) override;
    // Attaches the scene object under `parent` and puts it at Coord3D; null does nothing.
    virtual void SetParent(engine::GameObject* parent);
    // The layer of `node` and of every descendant; null does nothing.
    static void SetLayer(engine::Transform* node, std::int32_t layer);
    // Shows or hides the scene object when its own flag differs.
    void SetActive(bool active);
    // Destroys the model. A load still running for the object as it was is dropped
    // when it arrives.
    void Clear() override;

    // The asset row's path, loaded as Load(path); a missing row is logged and loads nothing.
    tasks::Task<> Load(std::int32_t resourceId);
    // Loads the model under the scene object; kinds start it without awaiting it.
    tasks::Task<> Load(std::string path);
    // The model is in place.
    virtual void OnLoadComplete();

protected:
    // The scale a kind gives its scene object once its model is loaded; placing keeps
    // it (a model can arrive before the object is placed), Clear returns it to 1.
    void SetLoadedScale(float scale);

private:
    engine::Vector3 m_Coord3D;
    float m_radius = 0.0f;
    engine::Ref<engine::GameObject> m_gameObject;
    engine::Ref<engine::GameObject> m_model;
    bool m_isModelLoading = false;
    float m_LoadedScale = 1.0f;
    // Raised by Clear, so a load started before it cannot deliver into the reused object.
    std::uint32_t m_LoadGeneration = 0;
};

}  // namespace game
