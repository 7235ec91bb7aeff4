#pragma once

// A player's head on a head item of a screen: either a plain sprite, or a head model and
// a frame model chosen by the ids of the head and frame tables. Model copies pile up in
// `gos` until UnloadAsset, which destroys them all. Loads still in flight when the head
// is gone, or whose holder was destroyed meanwhile, set nothing.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/engine/template/ObjectTemplate.h"
#include "platform/engine/ui/Image.h"
#include "platform/tasks/Task.h"

namespace UI {

class UIHead {
public:
    // Finds the head image, the two model holders and the frame image below the item.
    explicit UIHead(engine::Transform* item);
    ~UIHead() { *m_Alive = false; }
    UIHead(const UIHead&) = delete;
    UIHead& operator=(const UIHead&) = delete;

    // The sprite at the path as the head, the models' holders hidden.
    void SetHead(const std::string& spritePath);
    // The head model of the head row and the frame model of the frame row; the name is not used.
    void SetHead(int32_t headId, int32_t frameId, const std::string& playerName);
    void UnloadAsset();
    // Adds the amount to the sorting order of every particle renderer at or below the node.
    static void AddParticleSystemSorting(engine::Transform* transform, int32_t amount);

    const std::vector<engine::Ref<engine::GameObject>>& Copies() const { return gos; }

private:
    // The model of the asset row, loaded tied to the holder.
    tasks::Task<> LoadModel(std::shared_ptr<bool> alive, engine::Ref<engine::Transform> holder, int32_t assetId,
                            bool frame);
    tasks::Task<> LoadSprite(std::shared_ptr<bool> alive, std::string spritePath);
    void HeadArrived(engine::ObjectTemplate* model);
    void FrameArrived(engine::ObjectTemplate* model);
    // The copy of the model under the holder at the scale, joined to `gos`.
    engine::GameObject* Place(engine::ObjectTemplate* model, engine::Transform* holder, float scale);

    engine::Ref<engine::Image> img_head;
    engine::Ref<engine::Transform> head_point;
    engine::Ref<engine::Image> img_frame;
    engine::Ref<engine::Transform> frame_point;
    engine::Ref<engine::ObjectTemplate> asset1;
    engine::Ref<engine::ObjectTemplate> asset2;
    std::vector<engine::Ref<engine::GameObject>> gos;
    std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);
};

}  // namespace UI
