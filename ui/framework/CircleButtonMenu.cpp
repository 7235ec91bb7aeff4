/*
 * Keeps a list of items, a step counter and a wheel angle, and places the items round a circle
 * from them. Scripts grow the list with AddItem and change `_innerNo` through Next, Prev or
 * SelectedIndex; no item moves at that moment. Update turns the counter into a target angle, eases
 * `_angle` towards it and calls UpdatePos, which places the items and passes four of them to the
 * `onAddItem` callback. RefreshShow places at the current angle without easing and reports the
 * items one by one. While `isDraging` is set, Update leaves the angle alone.
 */
#include "ui/framework/CircleButtonMenu.h"

#include <cmath>
#include <string>

#include "core/log/Log.h"
#include "platform/engine/ComponentFactory.h"
#include "platform/engine/math/Mathf.h"
#include "platform/engine/template/ObjectTemplate.h"
#include "platform/hotfix/PatchRegistry.h"
#include "ui/framework/LuaCalls.h"
#include "ui/framework/WidgetsMethodNumbers.h"

namespace game {
namespace {

using Method = methods::CircleButtonMenu;

const bool kRegistered = [] {
    engine::ComponentFactory::Register<CircleButtonMenu>("CircleButtonMenu");
    return true;
}();

constexpr float kDegToRad = 0.017453292f;

}  // namespace

void CircleButtonMenu::ReadFields(const engine::FieldReader& fields) {
    fields.Read("_radius", _radius);
    fields.Read("_fixedDelay", _fixedDelay);
    fields.Read("springAmount", springAmount);
    fields.Read("MinDiffAngle", MinDiffAngle);
    fields.Read("offSet", offSet);
    // While `_prefab` is empty, AddItem logs an error instead of cloning.
    if (fields.Has("_prefab")) _prefab = fields.ObjectField("_prefab");
}

int32_t CircleButtonMenu::ItemCount() const {
    HOTFIX_HOOK(Method::ItemCount, int32_t, this);
    return static_cast<int32_t>(_items.size());
}

// The counter runs against the item order: with 8 items and `_innerNo` 5 the index is (8 - 5) % 8
// = 3. The remainder turns a counter of 0 into index 0 rather than 8.
int32_t CircleButtonMenu::SelectedIndex() const {
    HOTFIX_HOOK(Method::SelectedIndex, int32_t, this);
    const int32_t n = ItemCount();
    return n == 0 ? 0 : (n - _innerNo) % n;
}

// The value is a distance, not an index. With 8 items and item 3 selected (`_innerNo` 5), setting
// 2 gives (8 + 5 - 2) % 8 = 3, which selects item 5.
void CircleButtonMenu::SetSelectedIndex(int32_t value) {
    HOTFIX_HOOK(Method::SetSelectedIndex, void, this, value);
    const int32_t n = ItemCount();
    if (n == 0) return;
    _innerNo = (n + _innerNo - value) % n;
}

// Builds a new vector, so changing it leaves `_items` as it was. Entries can be null, which Place
// also allows for.
std::vector<engine::GameObject*> CircleButtonMenu::Items() const {
    std::vector<engine::GameObject*> items;
    for (const auto& item : _items) items.push_back(item.get());
    return items;
}

engine::GameObject* CircleButtonMenu::SelectedItem() const {
    HOTFIX_HOOK(Method::SelectedItem, engine::GameObject*, this);
    const int32_t index = SelectedIndex();
    // A counter moved while there were no items can point outside the list.
    if (index < 0 || index >= ItemCount()) return nullptr;
    return _items[index].get();
}

engine::Vector2 CircleButtonMenu::basePos() const {
    HOTFIX_HOOK(Method::basePos, engine::Vector2, this);
    const engine::Vector3 position = transform()->position();
    return {position.x, position.y};
}

float CircleButtonMenu::DiffAngleDeg() const {
    HOTFIX_HOOK(Method::DiffAngleDeg, float, this);
    // Start 3.0 and end -3.0 radians differ by about -343.8 degrees, which becomes 16.2, the short
    // way round. One correction is enough for two angles from GetAndle, as they lie at most a full
    // turn apart.
    float degrees = (endAngle - startAndle) * 57.29578f;
    if (degrees >= 180.0f) {
        degrees -= 360.0f;
    } else if (degrees <= -180.0f) {
        degrees += 360.0f;
    }
    return degrees;
}

void CircleButtonMenu::Next() {
    HOTFIX_HOOK(Method::Next, void, this);
    const int32_t n = ItemCount();
    // Lowering the counter raises the selected index. Adding n first keeps 0 from becoming -1:
    // with 8 items it goes to 7, which is index 1. Without items there is no modulus, so the
    // counter moves unwrapped.
    _innerNo = n == 0 ? _innerNo - 1 : (_innerNo + n - 1) % n;
}

void CircleButtonMenu::Prev() {
    HOTFIX_HOOK(Method::Prev, void, this);
    const int32_t n = ItemCount();
    _innerNo = n == 0 ? _innerNo + 1 : (_innerNo + 1) % n;
}

void CircleButtonMenu::AddItem(int32_t index) {
    HOTFIX_HOOK(Method::AddItem, void, this, index);
    if (index < 1) {
        Log::err("CircleButtonMenu.AddItem: item numbers start at 1, not " + std::to_string(index));
        return;
    }
    engine::GameObject* item = nullptr;
    // One call adds at most one item, whatever the index: with 2 items, AddItem(5) makes a third
    // item named "5". Asking for 1, 2, 3 in order keeps names and places in step.
    if (ItemCount() < index) {
        if (!_prefab) {
            Log::err("CircleButtonMenu.AddItem: the menu has no item template");
            return;
        }
        item = engine::ObjectTemplate::Clone(*_prefab, transform());
        if (item == nullptr) return;
        item->SetActive(true);
        item->transform()->SetLocalScale(engine::Vector3::one());
        // The new item stays at the menu's centre until Place runs. With the wheel at rest Update
        // returns early, so RefreshShow is what lays it out.
        item->transform()->SetLocalPosition(engine::Vector3::zero());
        item->SetName(std::to_string(index));
        _items.emplace_back(item);
    } else {
        item = _items[index - 1].get();
    }
    // This also brings back an existing item that SetVisbale has hidden.
    if (item != nullptr) item->SetActive(true);
}

void CircleButtonMenu::RefreshShow() {
    HOTFIX_HOOK(Method::RefreshShow, void, this);
    rightVec2 = viewEndVec2;
    InitPos(_angle);
}

void CircleButtonMenu::RefreshAllShownItemData(int32_t count) {
    HOTFIX_HOOK(Method::RefreshAllShownItemData, void, this, count);
    const int32_t n = ItemCount();
    if (n == 0) return;
    const int32_t first = SelectedIndex();
    for (int32_t step = 0; step < 4; ++step) {
        // The double remainder brings a negative `first` into range: with 4 items, -2 becomes 2.
        // With fewer than four items some are reported twice or more: 3 items from index 1 give 1,
        // 2, 0, 1. The index sent to the script is 0-based, unlike AddItem's.
        const int32_t index = ((first + step) % n + n) % n;
        CallLua(onAddItem, "CircleButtonMenu.onAddItem", index, _items[index].get(), count);
    }
}

void CircleButtonMenu::SetVisbale(bool visable, int32_t starIdx) {
    HOTFIX_HOOK(Method::SetVisbale, void, this, visable, starIdx);
    // Reaches the first three items at most. Hiding starts at 1, so item 0 keeps its state.
    for (int32_t index = visable ? 0 : 1; index < 3 && index < ItemCount(); ++index) {
        if (_items[index]) _items[index]->SetActive(visable);
    }
}

// This angle starts at the positive x axis and grows towards positive y, while Place starts at
// positive y and grows towards positive x, so the two need converting before they are mixed.
float CircleButtonMenu::GetAndle(engine::Vector2 p1, engine::Vector2 p2) const {
    HOTFIX_HOOK(Method::GetAndle, float, this, p1, p2);
    return engine::Mathf::Atan2(p1.y - p2.y, p1.x - p2.x);
}

void CircleButtonMenu::Focus(int32_t index) { HOTFIX_HOOK(Method::Focus, void, this, index); }
void CircleButtonMenu::RemoveItem(engine::GameObject* item) { HOTFIX_HOOK(Method::RemoveItem, void, this, item); }
void CircleButtonMenu::RemoveItemAt(int32_t index) { HOTFIX_HOOK(Method::RemoveItemAt, void, this, index); }
void CircleButtonMenu::OnSelect() { HOTFIX_HOOK(Method::OnSelect, void, this); }
void CircleButtonMenu::OnInSelect() { HOTFIX_HOOK(Method::OnInSelect, void, this); }
void CircleButtonMenu::OnBeginDrag() { HOTFIX_HOOK(Method::OnBeginDrag, void, this); }
void CircleButtonMenu::OnDrag() { HOTFIX_HOOK(Method::OnDrag, void, this); }
void CircleButtonMenu::OnEndDrag() { HOTFIX_HOOK(Method::OnEndDrag, void, this); }

void CircleButtonMenu::InitPos(float angle) {
    HOTFIX_HOOK(Method::InitPos, void, this, angle);
    Place(angle, true);
}

void CircleButtonMenu::UpdatePos(float angle) {
    HOTFIX_HOOK(Method::UpdatePos, void, this, angle);
    Place(angle, false);
    // The count carries the drag direction: 1 towards larger x, -1 otherwise, including when x has
    // not changed.
    RefreshAllShownItemData(dragEnd.x - dragStart.x > 0.0f ? 1 : -1);
}

void CircleButtonMenu::Place(float angle, bool reportEach) {
    const int32_t n = ItemCount();
    const engine::Vector3 scale = transform()->localScale();
    for (int32_t i = 0; i < n; ++i) {
        engine::GameObject* item = _items[i].get();
        if (item == nullptr) continue;
        float a = _fixedDelay * static_cast<float>(i) + angle;
        // Moves a negative angle up by the span of the whole list. That is a full turn, and so the
        // same spot, when n * `_fixedDelay` is 360, as with 16 items at 22.5.
        if (a < 0.0f) a += _fixedDelay * static_cast<float>(n);
        const float r = (a + offSet) * kDegToRad;
        // Sine gives x and cosine gives y, so 0 degrees is straight up and 90 degrees is at x =
        // `_radius`. Unequal x and y scales of the menu stretch the circle into an ellipse.
        item->transform()->SetLocalPosition(
            {engine::Mathf::Sin(r) * _radius * scale.x, engine::Mathf::Cos(r) * _radius * scale.y, 0.0f});
        if (reportEach) CallLua(onAddItem, "CircleButtonMenu.onAddItem", i, item, 0);
    }
}

void CircleButtonMenu::Start() {
    HOTFIX_HOOK(Method::Start, void, this);
    leftVec2 = viewStartVec2;
    // The template serves as a source for clones, so it is hidden itself.
    if (_prefab) _prefab->SetActive(false);
}

void CircleButtonMenu::Update() {
    HOTFIX_HOOK(Method::Update, void, this);
    if (isDraging) return;
    // At 22.5 degrees a step, counter 3 gives 67.5 and counter 0 becomes 360. With 16 items,
    // counter 3 selects item 13, whose angle is 292.5 + 67.5 = 360: the selected item comes to
    // rest at the top when `offSet` is 0.
    float target = _fixedDelay * static_cast<float>(_innerNo);
    if (target >= 360.0f) target -= 360.0f;
    if (target <= 0.0f) target += 360.0f;
    float current = _angle;
    // A full turn apart is the same position, so it counts as reached. Returning here also stops
    // the placing and the script calls while the wheel rests.
    if (current - target == 360.0f || current == target || target - current == 360.0f) return;
    // Crossing zero downwards, from 0 to 337.5: counting the current angle as 360 leaves 22.5
    // degrees to go, and the first step lands on 353.25.
    if (target > 270.0f && current < 90.0f) current += 360.0f;
    const float difference = std::fabs(target - current);
    float turned = target;
    // Closer than `MinDiffAngle` the wheel snaps to the target, which lets the equality test above
    // end the motion.
    if (difference >= MinDiffAngle) {
        // Crossing zero upwards, from 337.5 to 22.5: the difference is 315, so the goal is 382.5
        // and the first step gives 0.3 * 382.5 + 0.7 * 337.5 = 351. `_angle` can therefore pass
        // 360, which sine and cosine accept.
        const float goal = difference >= 180.0f ? target + 360.0f : target;
        turned = goal * springAmount + current * (1.0f - springAmount);
    }
    _angle = turned;
    UpdatePos(_angle);
}

}  // namespace game

// `_innerNo` is bound as a plain field, so a script can write it without the wrapping that Next
// and Prev do. Writing Angle stores the value and places nothing by itself. TotalAngle reads 360
// whatever `_totalAngle` holds.
LUA_BINDING(CircleButtonMenu) {
    using game::CircleButtonMenu;
    lua::Class<CircleButtonMenu, engine::Behaviour>(state, "CircleButtonMenu")
        .Field("_innerNo", &CircleButtonMenu::_innerNo)
        .Field("springAmount", &CircleButtonMenu::springAmount)
        .Field("MinDiffAngle", &CircleButtonMenu::MinDiffAngle)
        .Field("isDraging", &CircleButtonMenu::isDraging)
        .Field("onAddItem", &CircleButtonMenu::onAddItem)
        .Field("offSet", &CircleButtonMenu::offSet)
        .Field("dragStart", &CircleButtonMenu::dragStart)
        .Field("dragEnd", &CircleButtonMenu::dragEnd)
        .Field("startAndle", &CircleButtonMenu::startAndle)
        .Field("endAngle", &CircleButtonMenu::endAngle)
        .Property("SelectedIndex", &CircleButtonMenu::SelectedIndex, &CircleButtonMenu::SetSelectedIndex)
        .Property("ItemCount", &CircleButtonMenu::ItemCount)
        .Property("Radius", &CircleButtonMenu::Radius, &CircleButtonMenu::SetRadius)
        .Property("Angle", &CircleButtonMenu::Angle, &CircleButtonMenu::SetAngle)
        .Property("TotalAngle", &CircleButtonMenu::TotalAngle)
        .Property("FixedDelay", &CircleButtonMenu::FixedDelay)
        .Property("Items", &CircleButtonMenu::Items)
        .Property("SelectedItem", &CircleButtonMenu::SelectedItem)
        .Property("IsDraging", &CircleButtonMenu::IsDraging)
        .Property("basePos", &CircleButtonMenu::basePos)
        .Property("DiffAngleDeg", &CircleButtonMenu::DiffAngleDeg)
        .Method<&CircleButtonMenu::Next>("Next")
        .Method<&CircleButtonMenu::Prev>("Prev")
        .Method<&CircleButtonMenu::AddItem>("AddItem")
        .Method<&CircleButtonMenu::RefreshShow>("RefreshShow")
        .Method<&CircleButtonMenu::RefreshAllShownItemData>("RefreshAllShownItemData")
        .Method<&CircleButtonMenu::SetVisbale>("SetVisbale")
        .Method<&CircleButtonMenu::GetAndle>("GetAndle")
        .Method<&CircleButtonMenu::Focus>("Focus")
        .Method<&CircleButtonMenu::RemoveItem, &CircleButtonMenu::RemoveItemAt>("RemoveItem")
        .Method<&CircleButtonMenu::OnSelect>("OnSelect")
        .Method<&CircleButtonMenu::OnInSelect>("OnInSelect");
}
