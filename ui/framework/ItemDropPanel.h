#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/boot/IClear.h"
#include "core/boot/TSingletonComponent.h"
#include "core/util/Dictionary.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Ref.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/ui/Image.h"
#include "platform/tasks/Task.h"

namespace UI {

// Rewards flying to where they are counted: item icons (or an effect) appear at a point,
// burst outward with a little random scatter (the engine's random numbers, never the
// battle's stream) and fly to a target on the screen that depends on the item, where they
// go back to their pool. The panel template is loaded once, under the UI root's
// "GuideLayer", by the first InitDropPanel; until then the shows do nothing (the ones
// that look a target up log its absence). Icons are pooled per item id and effects in
// one pool; pools only grow, and an idle object stays active with scale 0. The battle's
// loot, the flotsam pick-up and the Lua screens call it.
class ItemDropPanel : public game::TSingletonComponent<ItemDropPanel>, public game::IClear {
public:
    engine::Ref<ItemDropPanel> m_panel;
    engine::Ref<engine::RectTransform> m_rect;
    // "pos1" … "pos9" of the panel, in that order.
    std::array<engine::Ref<engine::RectTransform>, 9> pos;
    // The effect template "e_ui_egg_ticket".
    engine::Ref<engine::RectTransform> particleSystem;
    engine::Vector3 endScale{8.0f, 8.0f, 1.0f};
    engine::Ref<engine::Image> m_itemImage;
    engine::Ref<engine::Image> m_itemOneImage;
    engine::Vector2 btnCruisePos;
    game::Dictionary<int32_t, std::vector<engine::Ref<engine::Image>>> m_itemPool;
    std::vector<engine::Ref<engine::RectTransform>> m_itemEffectPool;
    std::string panelPath = "UI/Prefabs/ItemDrop/ItemDropPanel.prefab";
    // Positive keys are item ids, negative keys the negated item type of ShowItem.
    game::Dictionary<int32_t, engine::Ref<engine::RectTransform>> itemPosMap;

    // Loads the panel once; a call while the load runs, or after it, does nothing.
    void InitDropPanel();
    void ShowEffectItem(float fromX, float fromY, int32_t count);
    void ShowItem(float fromX, float fromY, int32_t itemId);
    void ShowDropItem(float fromX, float fromY, int32_t itemId, int32_t count);
    void ShowMonsterDeathDropItem(float screenX, float screenY, int32_t itemId, int32_t count);
    void ShowDropItemByWordPos(float fromX, float fromY, float toX, float toY, int32_t itemId, int32_t count);
    engine::Image* GetItemFromPool(int32_t itemId);
    engine::RectTransform* GetEffectItemFromPool();
    void Clear() override;

    bool IsLoaded() const { return static_cast<bool>(m_panel); }

private:
    tasks::Task<> LoadPanel();
    void FillTargets();
    // A screen point in the panel's local space, through the UI camera.
    engine::Vector3 ScreenToPanel(float x, float y);
    engine::Vector2 CruisePos();
    void ReturnItem(int32_t itemId, engine::Ref<engine::Image> icon);
    void ReturnEffect(engine::Ref<engine::RectTransform> effect);
    // `count` icons from the local point (or the world point when `worldStart`) with the
    // scatter of the given half-ranges, then to the world target; `sortingOrder` applies
    // to icons with a canvas of their own (0 leaves it).
    void FlyIcons(int32_t itemId, int32_t count, engine::Vector3 start, bool worldStart, int32_t scatterX,
                  int32_t scatterY, engine::Vector3 target, int32_t sortingOrder);
    const engine::RectTransform* TargetOf(int32_t key, int32_t itemId) const;

    bool m_Loading = false;
};

}  // namespace UI
