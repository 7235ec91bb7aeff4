/*
 * Flies copies of an item icon or of an effect from a start point to a target, then hides them and
 * keeps them for reuse. InitDropPanel has to have loaded the panel first; until then the show
 * methods put nothing on screen. A show takes objects from a pool, places them, starts their
 * tweens and leaves it to the end of the flight to hand them back, so a pooled object serves one
 * flight at a time. Icons are pooled by item id, effects in one common pool. ShowItem and
 * ShowDropItem look their target up in itemPosMap; the other shows get it from pos[2], CruisePos
 * or the caller.
 */
#include "ui/framework/ItemDropPanel.h"

#include <memory>
#include <utility>

#include "config/tables/CSVItemNewConfig.h"
#include "core/assets/AssetsManager.h"
#include "platform/engine/ComponentFactory.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/template/ObjectTemplate.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/hotfix/PatchRegistry.h"
#include "platform/lua/Lua.h"
#include "platform/tween/Tweeners.h"
#include "ui/framework/ScreenServiceMethodNumbers.h"
#include "ui/framework/UIBatteManager.h"
#include "ui/framework/UIRoot.h"

namespace UI {
namespace {

using Method = game::methods::ItemDropPanel;
using engine::Vector2;
using engine::Vector3;

// Registers the class by name during static initialisation, ahead of LoadPanel looking for the
// component on the loaded template.
const bool kRegistered = [] {
    engine::ComponentFactory::Register<ItemDropPanel>("ItemDropPanel");
    return true;
}();

// Scale zero is how a pooled object is hidden; nothing here deactivates it or takes it off the
// panel.
const Vector3 kHidden(0.0f, 0.0f, 0.0f);
const Vector3 kShown(1.0f, 1.0f, 1.0f);
const Vector3 kBurstStart(0.0f, 0.0f, 1.0f);
const Vector2 kNoCruiseButton(-1999.5f, -1999.28f);

// Seconds from the start of a show: the burst, then the flight to the target.
constexpr float kBurstTime = 0.8f;
constexpr float kScatterTime = 2.0f;
constexpr float kFlightStart = 0.8f;
constexpr float kFlightTime = 1.0f;
constexpr float kItemFlightStart = 1.3f;

// Which "posN" each key flies to (positive keys: item ids; negative: negated item types).
struct TargetKeys {
    int32_t pos;
    std::vector<int32_t> keys;
};
// Positions count from 1 like the child names, so {3, {5}} sends item 5 to "pos3", held in pos[2].
// Keep a key in one row only, since FillTargets lets a later row overwrite an earlier one. For a
// key in no row, TargetOf logs an error and returns null.
const TargetKeys kTargetKeys[] = {
    {1, {1}},
    {8, {2}},
    {2, {3}},
    {3, {5}},
    {9, {6}},
    {6, {11}},
    {4, {12, 13, 14, 16}},
    {7, {38, 39, -4, -7, -8}},
    {5, {8, 9, 10, 17, 201, 202, 203, 204, 205, 206, 207, 208, 209}},
};

// A random offset in [-x, x) by [-y, y) from the engine's generator.
Vector3 Scatter(int32_t x, int32_t y) {
    // Two statements fix the order of the draws, x before y; within one argument list that order
    // would be unspecified.
    const auto dx = static_cast<float>(engine::Random::Range(-x, x));
    const auto dy = static_cast<float>(engine::Random::Range(-y, y));
    return Vector3(dx, dy, 0.0f);
}

template <class T>
std::shared_ptr<T> StartingAt(std::shared_ptr<T> tween, float start, tween::Ease ease) {
    // With a start of 0 no delay is set and the tween begins with the show.
    if (start > 0.0f) tween->SetDelay(start);
    tween->SetEase(ease);
    return tween;
}

// The flight of an object already placed: to the world target from `start` seconds on;
// at its end the scatter still running is stopped (it would pull the object once reused)
// and `done` returns the object to its pool.
void FlyToTarget(engine::Transform& object, Vector3 target, float start, std::shared_ptr<tween::Tween> scatter,
                 std::function<void()> done) {
    StartingAt(tween::DOMove(object, target, kFlightTime), start, tween::Ease::OutCirc)
        ->OnComplete([scatter = std::move(scatter), done = std::move(done)] {
            // The kill comes before the object goes back to its pool, so the next show to take it
            // finds no old scatter moving it.
            if (scatter) scatter->Kill();
            done();
        });
}

}  // namespace

void ItemDropPanel::InitDropPanel() {
    HOTFIX_HOOK(Method::InitDropPanel, void, this);
    // A call during a load or after a successful one starts nothing. The flag goes up before the
    // coroutine is started, so it covers the whole wait.
    if (m_panel || m_Loading) return;
    m_Loading = true;
    tasks::Forget(LoadPanel());
}

tasks::Task<> ItemDropPanel::LoadPanel() {
    game::UIRoot* root = game::UIRoot::GetInstance();
    engine::Ref<engine::Transform> layer = root != nullptr ? root->transform()->Find("GuideLayer") : nullptr;
    engine::Ref<engine::GameObject> loaded;
    if (layer) {
        loaded = co_await game::UIBatteManager::Instantiate(panelPath, layer);
    } else {
        engine::Debug::LogError("ItemDropPanel: the UI root has no GuideLayer for " + panelPath);
    }
    // Cleared after a failed load too, so that a later InitDropPanel can try again.
    m_Loading = false;
    if (!loaded) co_return;
    auto* rect = dynamic_cast<engine::RectTransform*>(loaded->transform());
    if (rect == nullptr) {
        engine::Debug::LogError("ItemDropPanel: the panel template has no rectangle: " + panelPath);
        co_return;
    }
    m_rect = rect;
    rect->SetAnchoredPosition(Vector2(0.0f, 0.0f));
    m_itemImage = loaded->GetComponentInChildren<engine::Image>(true);
    // A missing child leaves a null entry and the load goes on; TargetOf reports it when an item
    // is to fly there.
    for (std::size_t i = 0; i < pos.size(); ++i) {
        pos[i] = dynamic_cast<engine::RectTransform*>(rect->Find("pos" + std::to_string(i + 1)));
    }
    particleSystem = dynamic_cast<engine::RectTransform*>(rect->Find("e_ui_egg_ticket"));
    FillTargets();
    // Set last, and tested by the show methods as the sign that loading succeeded. The rectangle,
    // targets and pools they work with are members of this object, not of the component found
    // here.
    m_panel = loaded->GetComponent<ItemDropPanel>();
    if (!m_panel) engine::Debug::LogError("ItemDropPanel: the panel template carries no ItemDropPanel: " + panelPath);
}

void ItemDropPanel::FillTargets() {
    itemPosMap.Clear();
    for (const TargetKeys& target : kTargetKeys) {
        // Copies the current pos entries, so this has to run after LoadPanel has filled them.
        for (int32_t key : target.keys) itemPosMap[key] = pos[static_cast<std::size_t>(target.pos - 1)];
    }
}

// Converts a screen point into the local space of m_rect, with z at 0. Pooled objects are cloned
// under m_rect, so the result can go straight into SetLocalPosition.
Vector3 ItemDropPanel::ScreenToPanel(float x, float y) {
    HOTFIX_HOOK(Method::ScreenToPanel, Vector3, this, x, y);
    game::UIRoot* root = game::UIRoot::GetInstance();
    Vector2 local;
    if (m_rect) {
        engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(
            *m_rect, Vector2(x, y), root != nullptr ? root->GetUICamera() : nullptr, local);
    }
    return Vector3(local.x, local.y, 0.0f);
}

// Looks up the target by key, while itemId only goes into the log. The two differ for ShowItem,
// which searches by negated item type.
const engine::RectTransform* ItemDropPanel::TargetOf(int32_t key, int32_t itemId) const {
    const engine::Ref<engine::RectTransform>* target = itemPosMap.Find(key);
    if (target == nullptr || !*target) {
        engine::Debug::LogError("掉落奖励的目标位置不存在:" + std::to_string(itemId));
        return nullptr;
    }
    return target->get();
}

// Reuses the icon that has been idle longest for this item, or clones the panel's image; null when
// there is nothing to clone. The icon comes back at full scale, which FlyIcons relies on because
// it sets no scale itself.
engine::Image* ItemDropPanel::GetItemFromPool(int32_t itemId) {
    HOTFIX_HOOK(Method::GetItemFromPool, engine::Image*, this, itemId);
    std::vector<engine::Ref<engine::Image>>& idle = m_itemPool[itemId];
    while (!idle.empty()) {
        engine::Ref<engine::Image> icon = idle.front();
        idle.erase(idle.begin());
        // A reference whose icon no longer exists is dropped and the next one tried.
        if (!icon) continue;
        icon->transform()->SetLocalScale(kShown);
        return icon.get();
    }
    if (!m_itemImage || !m_rect) return nullptr;
    engine::GameObject* copy = engine::ObjectTemplate::Clone(*m_itemImage->gameObject(), m_rect.get());
    engine::Image* icon = copy != nullptr ? copy->GetComponent<engine::Image>() : nullptr;
    if (icon == nullptr) return nullptr;
    icon->transform()->SetLocalScale(kShown);
    const auto row = game::CSV::CSVItemNewConfig::Get(itemId);
    if (row) {
        // Only a new copy loads its sprite; a reused one keeps it, as the pool holds one item id.
        // The icon is returned before the sprite arrives. Image and path are parameters rather
        // than captures, because the coroutine outlives the temporary lambda but keeps its own
        // copies of parameters. The image is tested again after the wait, as it may be gone by
        // then.
        tasks::Forget([](engine::Ref<engine::Image> image, std::string path) -> tasks::Task<> {
            engine::Ref<engine::Sprite> sprite =
                co_await game::AssetsManager::Instance().LoadAsset<engine::Sprite>(std::move(path), image.get(), 0);
            if (image && sprite) image->SetSprite(sprite.get());
        }(icon, row->sIconPath.value_or("")));
    }
    return icon;
}

engine::RectTransform* ItemDropPanel::GetEffectItemFromPool() {
    HOTFIX_HOOK(Method::GetEffectItemFromPool, engine::RectTransform*, this);
    while (!m_itemEffectPool.empty()) {
        engine::Ref<engine::RectTransform> effect = m_itemEffectPool.front();
        m_itemEffectPool.erase(m_itemEffectPool.begin());
        if (!effect) continue;
        effect->SetLocalScale(kShown);
        return effect.get();
    }
    if (!particleSystem || !m_rect) return nullptr;
    engine::GameObject* copy = engine::ObjectTemplate::Clone(*particleSystem->gameObject(), m_rect.get());
    auto* effect = copy != nullptr ? dynamic_cast<engine::RectTransform*>(copy->transform()) : nullptr;
    if (effect != nullptr) effect->SetLocalScale(kShown);
    return effect;
}

// Called when a flight ends. The id must be the one the icon was taken with, or a later show would
// get the wrong picture.
void ItemDropPanel::ReturnItem(int32_t itemId, engine::Ref<engine::Image> icon) {
    HOTFIX_HOOK(Method::ReturnItem, void, this, itemId);
    if (!icon) return;
    icon->transform()->SetLocalScale(kHidden);
    m_itemPool[itemId].push_back(std::move(icon));
}

void ItemDropPanel::ReturnEffect(engine::Ref<engine::RectTransform> effect) {
    HOTFIX_HOOK(Method::ReturnEffect, void, this);
    if (!effect) return;
    effect->SetLocalScale(kHidden);
    m_itemEffectPool.push_back(std::move(effect));
}

// Sends count effects to pos[2]. Each grows and scatters for 0.8 s, then flies for 1.0 s while its
// scale goes from endScale to 1, and is back in the pool at 1.8 s.
void ItemDropPanel::ShowEffectItem(float fromX, float fromY, int32_t count) {
    HOTFIX_HOOK(Method::ShowEffectItem, void, this, fromX, fromY, count);
    if (!m_panel || !pos[2] || count < 1) return;
    const Vector3 start = ScreenToPanel(fromX, fromY);
    const Vector3 target = pos[2]->position();
    for (int32_t i = 0; i < count; ++i) {
        engine::Ref<engine::RectTransform> effect = GetEffectItemFromPool();
        if (!effect) return;
        effect->SetLocalPosition(start);
        effect->SetLocalScale(kBurstStart);
        tween::DOScale(*effect, endScale, kBurstTime);
        auto scatter =
            StartingAt(tween::DOLocalMove(*effect, start + Scatter(150, 40), kBurstTime), 0.0f, tween::Ease::OutCirc);
        StartingAt(tween::DOScale(*effect, kShown, kFlightTime), kFlightStart, tween::Ease::OutCirc);
        FlyToTarget(*effect, target, kFlightStart, scatter, [this, effect] { ReturnEffect(effect); });
    }
}

void ItemDropPanel::ShowItem(float fromX, float fromY, int32_t itemId) {
    HOTFIX_HOOK(Method::ShowItem, void, this, fromX, fromY, itemId);
    const auto row = game::CSV::CSVItemNewConfig::Get(itemId);
    // The minus selects the table's item type keys: type 4 gives -4 and leads to "pos7". A missing
    // row gives 0, which is no key, so the item is logged and not shown.
    const engine::RectTransform* target = TargetOf(row ? -row->iItemType : 0, itemId);
    if (target == nullptr || !m_panel) return;
    engine::Ref<engine::Image> icon = GetItemFromPool(itemId);
    if (!icon) return;
    engine::Transform& moved = *icon->transform();
    moved.SetLocalPosition(ScreenToPanel(fromX, fromY));
    moved.SetLocalScale(kBurstStart);
    tween::DOScale(moved, endScale, kBurstTime);
    // Growth ends at 0.8 s, so the icon rests at endScale for 0.5 s before it shrinks and flies
    // from 1.3 s to 2.3 s. It has no scatter, hence the null below.
    StartingAt(tween::DOScale(moved, kShown, kFlightTime), kItemFlightStart, tween::Ease::OutCirc);
    FlyToTarget(moved, target->position(), kItemFlightStart, nullptr,
                [this, itemId, icon] { ReturnItem(itemId, icon); });
}

void ItemDropPanel::ShowDropItem(float fromX, float fromY, int32_t itemId, int32_t count) {
    HOTFIX_HOOK(Method::ShowDropItem, void, this, fromX, fromY, itemId, count);
    const engine::RectTransform* target = TargetOf(itemId, itemId);
    if (target == nullptr || !m_panel || count < 1) return;
    FlyIcons(itemId, count, ScreenToPanel(fromX, fromY), false, 300, 160, target->position(), 801);
}

// Needs no entry in the target table: whatever the item id, the icons fly to the world position
// CruisePos gives.
void ItemDropPanel::ShowMonsterDeathDropItem(float screenX, float screenY, int32_t itemId, int32_t count) {
    HOTFIX_HOOK(Method::ShowMonsterDeathDropItem, void, this, screenX, screenY, itemId, count);
    if (!m_panel || count < 1) return;
    const Vector2 button = CruisePos();
    FlyIcons(itemId, count, ScreenToPanel(screenX, screenY), false, 300, 160, Vector3(button.x, button.y, 0.0f), 399);
}

// Start and target are both world positions here, so the start skips ScreenToPanel. The closing 0
// leaves the sorting order alone.
void ItemDropPanel::ShowDropItemByWordPos(float fromX, float fromY, float toX, float toY, int32_t itemId,
                                          int32_t count) {
    HOTFIX_HOOK(Method::ShowDropItemByWordPos, void, this, fromX, fromY, toX, toY, itemId, count);
    if (!m_panel || count < 1) return;
    FlyIcons(itemId, count, Vector3(fromX, fromY, 0.0f), true, 240, 80, Vector3(toX, toY, 0.0f), 0);
}

// Common part of the three shows that fly several icons. The target is a world position, while
// start is world or panel-local as worldStart says. A sortingOrder of 0 keeps the order the icon's
// canvas already has, which for a pooled icon may come from an earlier show. The completion
// callback holds a plain this, so the panel has to outlive its flights.
void ItemDropPanel::FlyIcons(int32_t itemId, int32_t count, Vector3 start, bool worldStart, int32_t scatterX,
                             int32_t scatterY, Vector3 target, int32_t sortingOrder) {
    HOTFIX_HOOK(Method::FlyIcons, void, this, itemId, count, start, worldStart, scatterX, scatterY, target,
                sortingOrder);
    for (int32_t i = 0; i < count; ++i) {
        engine::Ref<engine::Image> icon = GetItemFromPool(itemId);
        if (!icon) return;
        engine::Transform& moved = *icon->transform();
        if (auto* canvas = icon->gameObject()->GetComponent<engine::Canvas>(); canvas != nullptr && sortingOrder != 0) {
            canvas->SetSortingOrder(sortingOrder);
        }
        std::shared_ptr<tween::Tween> scatter;
        // The scatter offset is added in the same space as the start, so its size counts in world
        // units in one branch and panel units in the other.
        if (worldStart) {
            moved.SetPosition(start);
            scatter = tween::DOMove(moved, start + Scatter(scatterX, scatterY), kScatterTime);
        } else {
            moved.SetLocalPosition(start);
            scatter = tween::DOLocalMove(moved, start + Scatter(scatterX, scatterY), kScatterTime);
        }
        scatter->SetEase(tween::Ease::OutCirc);
        FlyToTarget(moved, target, kFlightStart, scatter, [this, itemId, icon] { ReturnItem(itemId, icon); });
    }
}

Vector2 ItemDropPanel::CruisePos() {
    HOTFIX_HOOK(Method::CruisePos, Vector2, this);
    // A position near zero stands for "not looked up yet". The first result is then kept, and so
    // is a failed search: kNoCruiseButton has a squared length of about 8 million, far above the
    // limit, so the search by name is not repeated.
    if (btnCruisePos.sqrMagnitude() < 1e-10f) {
        engine::GameObject* button = engine::GameObject::Find("btn_CruiseReward");
        if (button != nullptr) {
            const Vector3 at = button->transform()->position();
            btnCruisePos = Vector2(at.x, at.y);
        } else {
            btnCruisePos = kNoCruiseButton;
        }
    }
    return btnCruisePos;
}

void ItemDropPanel::Clear() { HOTFIX_HOOK(Method::Clear, void, this); }

}  // namespace UI

LUA_BINDING(ItemDropPanel) {
    using UI::ItemDropPanel;
    // Lua reaches the panel through Instance. ReturnItem and ReturnEffect are not bound, so an
    // object a script takes with one of the pool getters stays out of the pool.
    lua::Class<ItemDropPanel, engine::Behaviour>(state, "ItemDropPanel")
        .StaticProperty("Instance", [] { return &ItemDropPanel::Instance(); })
        .Method<&ItemDropPanel::InitDropPanel>("InitDropPanel")
        .Method<&ItemDropPanel::ShowEffectItem>("ShowEffectItem")
        .Method<&ItemDropPanel::ShowItem>("ShowItem")
        .Method<&ItemDropPanel::ShowDropItem>("ShowDropItem")
        .Method<&ItemDropPanel::ShowMonsterDeathDropItem>("ShowMonsterDeathDropItem")
        .Method<&ItemDropPanel::ShowDropItemByWordPos>("ShowDropItemByWordPos")
        .Method<&ItemDropPanel::GetItemFromPool>("GetItemFromPool")
        .Method<&ItemDropPanel::GetEffectItemFromPool>("GetEffectItemFromPool")
        .Method<&ItemDropPanel::Clear>("Clear")
        .Field("endScale", &ItemDropPanel::endScale)
        .Field("m_itemOneImage", &ItemDropPanel::m_itemOneImage);
}
